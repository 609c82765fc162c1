// The shipped levels as recipes; the themes are those of the README's table.
#include "puzzle_set/level_recipes.h"

#include <algorithm>
#include <numeric>

namespace {

int Kinds_In(const Catalogue_Entry& puzzle, int customer)
{
    const Basket& basket = puzzle.baskets[customer];
    return static_cast<int>(std::count_if(basket.begin(), basket.begin() + puzzle.kinds, [](int n) { return n != 0; }));
}

int Kinds_Differing(const Catalogue_Entry& puzzle, int a, int b)
{
    int differing = 0;
    for (int kind = 0; kind < puzzle.kinds; ++kind)
        differing += puzzle.baskets[a][kind] != puzzle.baskets[b][kind] ? 1 : 0;
    return differing;
}

bool Holds(const Basket& bigger, const Basket& smaller)
{
    for (int kind = 0; kind < Most_Kinds; ++kind)
        if (bigger[kind] < smaller[kind])
            return false;
    return true;
}

bool Has_Single_Kind_Customer(const Catalogue_Entry& puzzle)
{
    for (int customer = 0; customer < puzzle.kinds; ++customer)
        if (Kinds_In(puzzle, customer) == 1)
            return true;
    return false;
}

bool Has_Customers_One_Fruit_Apart(const Catalogue_Entry& puzzle)
{
    for (int a = 0; a < puzzle.kinds; ++a)
        for (int b = a + 1; b < puzzle.kinds; ++b)
            if (Kinds_Differing(puzzle, a, b) == 1)
                return true;
    return false;
}

bool Has_Basket_Holding_Another(const Catalogue_Entry& puzzle)
{
    for (int a = 0; a < puzzle.kinds; ++a)
        for (int b = 0; b < puzzle.kinds; ++b)
            if (a != b && Holds(puzzle.baskets[a], puzzle.baskets[b]))
                return true;
    return false;
}

bool Meets(Rule rule, bool present)
{
    return rule == Rule::Any || present == (rule == Rule::Required);
}

bool Meets(Nesting nesting, const Catalogue_Entry& puzzle)
{
    return nesting == Nesting::Any || Has_Basket_Holding_Another(puzzle) == (nesting == Nesting::Holds);
}

} // namespace

const std::array<Level_Recipe, Level_Count>& Level_Recipes()
{
    // Kinds, least ceiling and largest count, single kind, one fruit apart,
    // nesting, operations, then the shares, near the shipped level's so that
    // the means climb as there. Play 3 and 4 take more of their harder
    // puzzles than shipped, so that every play level's middle difficulty is
    // above the one below (5, 7, 8, 9, 10, 12); warm-up 4 leaves out the
    // shipped level's one puzzle of difficulty 10, the only basket pair of
    // that difficulty, which needs less elimination than nearly every puzzle
    // of difficulty 8 and 9 that would come before it. The least ceilings
    // give the harder play levels and the riddles baskets about as big as the
    // shipped ones.
    static const std::array<Level_Recipe, Level_Count> recipes{{
        // Warm-up 1: two fruits, one customer bought a single kind.
        {2, 1, 5, Rule::Required, Rule::Any, Nesting::Any, 0, 0, {{2, 2}, {3, 5}, {4, 4}}},
        // Warm-up 2: one basket is the other plus some pieces of one fruit.
        {2, 1, 5, Rule::Forbidden, Rule::Required, Nesting::Any, 1, 1, {{6, 4}, {7, 6}}},
        // Warm-up 3: take the smaller basket from the bigger, once or more.
        {2, 1, 6, Rule::Forbidden, Rule::Forbidden, Nesting::Holds, 1, 2, {{7, 5}, {9, 5}}},
        // Warm-up 4: add, double and divide whole baskets.
        {2, 1, 6, Rule::Forbidden, Rule::Any, Nesting::Crossed, 2, 3, {{8, 3}, {9, 3}, {11, 4}}},
        // Warm-up 5: three fruits, start from the customer with a single kind.
        {3, 1, 5, Rule::Required, Rule::Any, Nesting::Any, 0, 0, {{3, 4}, {4, 3}, {5, 3}}},
        // Warm-up 6: three fruits, two baskets differ by one fruit.
        {3, 1, 5, Rule::Any, Rule::Required, Nesting::Any, 1, 2, {{6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 2}}},
        // Warm-up 7: three fruits, add and take whole baskets.
        {3, 1, 5, Rule::Forbidden, Rule::Any, Nesting::Any, 2, 2, {{8, 1}, {9, 5}, {10, 4}}},
        // Play 1: two fruits, at most one operation.
        {2, 1, 6, Rule::Any, Rule::Any, Nesting::Any, 0, 1, {{3, 6}, {4, 6}, {6, 2}, {7, 10}}},
        // Play 2: two fruits, one or two operations.
        {2, 1, 7, Rule::Any, Rule::Any, Nesting::Any, 1, 2, {{6, 1}, {7, 17}, {9, 6}}},
        // Play 3: three fruits, one price read at once, then one or two operations.
        {3, 4, 7, Rule::Required, Rule::Any, Nesting::Any, 1, 2, {{7, 10}, {8, 4}, {9, 10}}},
        // Play 4: three fruits, every customer two kinds or more, one or two operations.
        {3, 4, 6, Rule::Forbidden, Rule::Any, Nesting::Any, 1, 2, {{7, 1}, {8, 9}, {9, 4}, {10, 10}}},
        // Play 5: three fruits, two operations.
        {3, 5, 7, Rule::Any, Rule::Any, Nesting::Any, 2, 2, {{10, 24}}},
        // Play 6: three fruits, bigger baskets, three operations.
        {3, 7, 7, Rule::Any, Rule::Any, Nesting::Any, 3, 3, {{12, 24}}},
        // The riddles: four or five operations and no shortcut.
        {3, 5, 6, Rule::Forbidden, Rule::Forbidden, Nesting::Any, 4, 5, {{14, 8}, {16, 4}}},
    }};
    return recipes;
}

int Puzzle_Count(const Level_Recipe& recipe)
{
    return std::accumulate(recipe.shares.begin(), recipe.shares.end(), 0,
                           [](int sum, const Difficulty_Share& share) { return sum + share.puzzles; });
}

bool Fits_Baskets(const Catalogue_Entry& puzzle, const Level_Recipe& recipe)
{
    if (puzzle.kinds != recipe.kinds)
        return false;
    for (int customer = 0; customer < puzzle.kinds; ++customer)
        for (int kind = 0; kind < puzzle.kinds; ++kind)
            if (puzzle.baskets[customer][kind] > recipe.largest_count)
                return false;
    return Meets(recipe.single_kind, Has_Single_Kind_Customer(puzzle)) &&
           Meets(recipe.one_fruit_apart, Has_Customers_One_Fruit_Apart(puzzle)) &&
           Meets(recipe.baskets, puzzle);
}
