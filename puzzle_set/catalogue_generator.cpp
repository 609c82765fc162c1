#include "puzzle_set/catalogue_generator.h"

#include "data/error.h"
#include "puzzle_set/level_recipes.h"
#include "puzzle_set/seeded_random.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <optional>
#include <set>

namespace {

// Only keeps a recipe that cannot be met from running for ever. Over 1,000
// seeds no level took more than 13,576 draws (play 6, some 7,500 on average);
// the wait for each missing puzzle is geometric, so a good recipe needing 150
// times as many is beyond any real chance.
constexpr long Most_Draws = 2'000'000;

// A basket's counts are drawn up to a ceiling drawn first, so that puzzles of
// small counts come up about as often as those of big ones.
Catalogue_Entry Draw_Puzzle(const Level_Recipe& recipe, Seeded_Random& random)
{
    Catalogue_Entry puzzle;
    puzzle.Kinds = recipe.Kinds;
    const int ceiling = recipe.Least_Ceiling + random.Below(recipe.Largest_Count - recipe.Least_Ceiling + 1);
    for (int customer = 0; customer < recipe.Kinds; ++customer)
        for (int kind = 0; kind < recipe.Kinds; ++kind)
            puzzle.Baskets[customer][kind] = random.Below(ceiling + 1);
    return puzzle;
}

bool Playable(const Catalogue_Entry& puzzle)
{
    for (int customer = 0; customer < puzzle.Kinds; ++customer) {
        const Basket& basket = puzzle.Baskets[customer];
        const int pieces = std::accumulate(basket.begin(), basket.end(), 0);
        if (pieces == 0 || pieces > Basket_Places)
            return false;
    }
    return Determinant(puzzle) != 0;
}

struct Rated {
    Catalogue_Entry Item;
    int Difficulty = 0;
};

// A level's puzzles still to find, by difficulty.
class Wanted {
public:
    explicit Wanted(const Level_Recipe& recipe) : recipe_(recipe)
    {
        for (const Difficulty_Share& share : recipe.Shares)
            missing_[share.Difficulty] += share.Puzzles;
    }

    bool Done() const { return Puzzle_Count(recipe_) == found_; }

    // The most operations that, with `points` besides, give a difficulty
    // still missing; no value when none does, so the search can be skipped.
    std::optional<int> Most_Operations_For(int points) const
    {
        std::optional<int> most;
        for (int operations = recipe_.Least_Operations; operations <= recipe_.Most_Operations; ++operations)
            if (Missing(points + Points_Per_Operation * operations))
                most = operations;
        return most;
    }

    bool Missing(int difficulty) const
    {
        auto share = missing_.find(difficulty);
        return share != missing_.end() && share->second > 0;
    }

    void Take(int difficulty)
    {
        --missing_[difficulty];
        ++found_;
    }

private:
    const Level_Recipe& recipe_;
    std::map<int, int> missing_;
    int found_ = 0;
};

// The puzzle's difficulty when the level still wants a puzzle of it.
// The search is bounded by what is still wanted: searches of five operations
// that find nothing are what make the riddles slow.
std::optional<int> Wanted_Difficulty(const Catalogue_Entry& puzzle, const Level_Recipe& recipe, const Wanted& wanted)
{
    const int points = Points_Besides_Operations(puzzle);
    std::optional<int> most = wanted.Most_Operations_For(points);
    if (!most)
        return std::nullopt;
    std::optional<int> steps = Solving_Steps(puzzle, *most);
    if (!steps || *steps - puzzle.Kinds < recipe.Least_Operations)
        return std::nullopt;
    const int difficulty = points + Points_Per_Operation * (*steps - puzzle.Kinds);
    if (!wanted.Missing(difficulty))
        return std::nullopt;
    return difficulty;
}

std::vector<Rated> Fill_Level(int level, const Level_Recipe& recipe, Seeded_Random& random)
{
    Wanted wanted(recipe);
    std::set<std::array<Basket, 3>> taken;
    std::vector<Rated> drawn;
    for (long draws = 0; !wanted.Done(); ++draws) {
        if (draws == Most_Draws)
            throw Kramikon_Error("Nie udało się ułożyć zagadek poziomu " + Level_Name(level) +
                                 "; spróbuj innego ziarna.");
        Catalogue_Entry puzzle = Draw_Puzzle(recipe, random);
        puzzle.Level = level;
        if (!Playable(puzzle) || !Fits_Baskets(puzzle, recipe) || taken.count(Canonical_Baskets(puzzle)) > 0)
            continue;
        std::optional<int> difficulty = Wanted_Difficulty(puzzle, recipe, wanted);
        if (!difficulty)
            continue;
        wanted.Take(*difficulty);
        taken.insert(Canonical_Baskets(puzzle));
        drawn.push_back({puzzle, *difficulty});
    }
    // Warm-up levels are played in this order; play levels read better so too.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Rated& a, const Rated& b) { return a.Difficulty < b.Difficulty; });
    return drawn;
}

} // namespace

std::vector<Catalogue_Entry> Generate_Catalogue(std::uint64_t seed)
{
    Seeded_Random random(seed);
    std::vector<Catalogue_Entry> catalogue;
    for (int level = 0; level < Level_Count; ++level)
        for (const Rated& drawn : Fill_Level(level, Level_Recipes()[level], random)) {
            catalogue.push_back(drawn.Item);
            catalogue.back().Line = static_cast<int>(catalogue.size());
        }
    return catalogue;
}

std::string Catalogue_Text_Line(const Catalogue_Entry& puzzle)
{
    std::array<int, Field_Count> fields{};
    fields[Level_Field] = puzzle.Level;
    fields[Kinds_Field] = puzzle.Kinds;
    // A two-fruit line keeps 0 for the third fruit and the third customer.
    for (int customer = 0; customer < puzzle.Kinds; ++customer)
        for (int kind = 0; kind < puzzle.Kinds; ++kind)
            fields[Count_Field(customer, kind)] = puzzle.Baskets[customer][kind];
    std::string line;
    char field[Field_Width + 8];
    for (int value : fields) {
        std::snprintf(field, sizeof field, "%*d", Field_Width, value);
        line += field;
    }
    return line;
}
