#include "puzzle_set/catalogue_generator.h"

#include "data/error.h"
#include "puzzle_set/level_choice.h"
#include "puzzle_set/level_recipes.h"
#include "puzzle_set/paper_work.h"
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

// Each difficulty is drawn this many times over, for the level to choose
// from; after Pool_Draws draws a level that has what it needs stops
// drawing, so a rare difficulty costs no more than before.
constexpr int Pool_Factor = 8;
constexpr long Pool_Draws = 60'000;

// A basket's counts are drawn up to a ceiling drawn first, so that puzzles of
// small counts come up about as often as those of big ones.
Catalogue_Entry Draw_Puzzle(const Level_Recipe& recipe, Seeded_Random& random)
{
    Catalogue_Entry puzzle;
    puzzle.kinds = recipe.kinds;
    const int ceiling = recipe.least_ceiling + random.Below(recipe.largest_count - recipe.least_ceiling + 1);
    for (int customer = 0; customer < recipe.kinds; ++customer)
        for (int kind = 0; kind < recipe.kinds; ++kind)
            puzzle.baskets[customer][kind] = random.Below(ceiling + 1);
    return puzzle;
}

bool Playable(const Catalogue_Entry& puzzle)
{
    for (int customer = 0; customer < puzzle.kinds; ++customer) {
        const Basket& basket = puzzle.baskets[customer];
        const int pieces = std::accumulate(basket.begin(), basket.end(), 0);
        if (pieces == 0 || pieces > Basket_Places)
            return false;
    }
    return Determinant(puzzle) != 0;
}


// A level's puzzles still to draw, by difficulty: a pool several times what
// the level needs, so that the level can be made of those that climb.
class Wanted {
public:
    explicit Wanted(const Level_Recipe& recipe) : recipe_(recipe)
    {
        for (const Difficulty_Share& share : recipe.shares) {
            needed_[share.difficulty] += share.puzzles;
            missing_[share.difficulty] += share.puzzles * Pool_Factor;
        }
    }

    // Every difficulty has its pool.
    bool Done() const
    {
        return std::all_of(missing_.begin(), missing_.end(), [](const auto& share) { return share.second <= 0; });
    }

    // Every difficulty has at least the puzzles the level needs.
    bool Enough() const
    {
        return std::all_of(needed_.begin(), needed_.end(),
                           [this](const auto& share) { return Drawn(share.first) >= share.second; });
    }

    // The most operations that, with `points` besides, give a difficulty
    // still missing; no value when none does, so the search can be skipped.
    std::optional<int> Most_Operations_For(int points) const
    {
        std::optional<int> most;
        for (int operations = recipe_.least_operations; operations <= recipe_.most_operations; ++operations)
            if (Missing(points + Points_Per_Operation * operations))
                most = operations;
        return most;
    }

    bool Missing(int difficulty) const
    {
        auto share = missing_.find(difficulty);
        return share != missing_.end() && share->second > 0;
    }

    void Take(int difficulty) { --missing_[difficulty]; }

private:
    int Drawn(int difficulty) const
    {
        return needed_.at(difficulty) * Pool_Factor - missing_.at(difficulty);
    }

    const Level_Recipe& recipe_;
    std::map<int, int> needed_;
    std::map<int, int> missing_;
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
    if (!steps || *steps - puzzle.kinds < recipe.least_operations)
        return std::nullopt;
    const int difficulty = points + Points_Per_Operation * (*steps - puzzle.kinds);
    if (!wanted.Missing(difficulty))
        return std::nullopt;
    return difficulty;
}

std::vector<Rated> Draw_Pool(int level, const Level_Recipe& recipe, Seeded_Random& random)
{
    Wanted wanted(recipe);
    std::set<std::array<Basket, 3>> taken;
    std::vector<Rated> pool;
    for (long draws = 0; !wanted.Done(); ++draws) {
        if (draws >= Pool_Draws && wanted.Enough())
            break;
        if (draws == Most_Draws)
            throw Kramikon_Error("Nie udało się ułożyć zagadek poziomu " + Level_Name(level) +
                                 "; spróbuj innego ziarna.");
        Catalogue_Entry puzzle = Draw_Puzzle(recipe, random);
        puzzle.level = level;
        if (!Playable(puzzle) || !Fits_Baskets(puzzle, recipe) || taken.count(Canonical_Baskets(puzzle)) > 0)
            continue;
        std::optional<int> difficulty = Wanted_Difficulty(puzzle, recipe, wanted);
        if (!difficulty)
            continue;
        wanted.Take(*difficulty);
        taken.insert(Canonical_Baskets(puzzle));
        puzzle = Easiest_Arrangement(puzzle);
        pool.push_back(Rate(puzzle, *difficulty));
    }
    return pool;
}

} // namespace

std::vector<Catalogue_Entry> Generate_Catalogue(std::uint64_t seed)
{
    Seeded_Random random(seed);
    std::vector<Catalogue_Entry> catalogue;
    Middle below;
    for (int level = 0; level < Level_Count; ++level) {
        const Level_Recipe& recipe = Level_Recipes()[level];
        std::vector<Rated> pool = Draw_Pool(level, recipe, random);
        std::vector<Rated> chosen = Is_Timed_Level(level) ? Level_Above(std::move(pool), recipe, below)
                                                          : Climbing_Level(std::move(pool), recipe);
        if (Is_Timed_Level(level))
            below = Middle_Of(chosen);
        // Warm-up levels are played in this order; play levels read better so too.
        std::sort(chosen.begin(), chosen.end(), Easier);
        for (const Rated& rated : chosen) {
            catalogue.push_back(rated.item);
            catalogue.back().line = static_cast<int>(catalogue.size());
        }
    }
    return catalogue;
}

std::string Catalogue_Text_Line(const Catalogue_Entry& puzzle)
{
    std::array<int, Field_Count> fields{};
    fields[Level_Field] = puzzle.level;
    fields[Kinds_Field] = puzzle.kinds;
    // A two-fruit line keeps 0 for the third fruit and the third customer.
    for (int customer = 0; customer < puzzle.kinds; ++customer)
        for (int kind = 0; kind < puzzle.kinds; ++kind)
            fields[Count_Field(customer, kind)] = puzzle.baskets[customer][kind];
    std::string line;
    char field[Field_Width + 8];
    for (int value : fields) {
        std::snprintf(field, sizeof field, "%*d", Field_Width, value);
        line += field;
    }
    return line;
}
