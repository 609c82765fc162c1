#include "puzzle_set/catalogue_generator.h"

#include "data/error.h"
#include "puzzle_set/level_recipes.h"
#include "puzzle_set/paper_work.h"
#include "puzzle_set/seeded_random.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <tuple>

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

int Pieces(const Catalogue_Entry& puzzle)
{
    int pieces = 0;
    for (const Basket& basket : puzzle.baskets)
        pieces += std::accumulate(basket.begin(), basket.end(), 0);
    return pieces;
}

struct Rated {
    Catalogue_Entry item;
    int difficulty = 0;
    Paper work;
    int rank = 0;   // of work among the level's pool, from 0
    int pieces = 0; // in all the baskets
};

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
        pool.push_back({puzzle, *difficulty, Paper_Work(puzzle), 0, Pieces(puzzle)});
    }
    return pool;
}

bool Easier(const Rated& a, const Rated& b)
{
    return std::tie(a.difficulty, a.work, a.pieces) < std::tie(b.difficulty, b.work, b.pieces);
}

// Ranks the pool's work from 0 for the least, equal work equal rank.
void Rank_Work(std::vector<Rated>& pool)
{
    std::vector<Paper> works;
    for (const Rated& rated : pool)
        works.push_back(rated.work);
    std::sort(works.begin(), works.end());
    works.erase(std::unique(works.begin(), works.end()), works.end());
    for (Rated& rated : pool)
        rated.rank = static_cast<int>(std::lower_bound(works.begin(), works.end(), rated.work) - works.begin());
}

// The level's places, one difficulty each, easiest first.
std::vector<int> Places(const Level_Recipe& recipe)
{
    std::vector<int> places;
    for (const Difficulty_Share& share : recipe.shares)
        places.insert(places.end(), static_cast<std::size_t>(share.puzzles), share.difficulty);
    std::sort(places.begin(), places.end());
    return places;
}

// The most work rank a place may take so that every place after it can still
// be filled with no less: for each difficulty still to come, the rank its
// last place would get if it took the most work the pool has for it.
int Highest_Rank_Left(const std::vector<Rated>& pool, const std::vector<int>& places, std::size_t place)
{
    int highest = std::numeric_limits<int>::max();
    for (std::size_t first = place; first < places.size();) {
        const int difficulty = places[first];
        const std::size_t next = std::upper_bound(places.begin(), places.end(), difficulty) - places.begin();
        std::vector<int> ranks;
        for (const Rated& rated : pool)
            if (rated.difficulty == difficulty)
                ranks.push_back(rated.rank);
        std::sort(ranks.rbegin(), ranks.rend());
        const std::size_t needed = next - first;
        if (ranks.size() >= needed)
            highest = std::min(highest, ranks[needed - 1]);
        first = next;
    }
    return highest;
}

int Median(std::vector<int> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The baskets' size the pool has most of, which the choice keeps to where
// work ties, so that the level's baskets stay as big as the recipe makes them.
int Usual_Pieces(const std::vector<Rated>& pool)
{
    std::vector<int> pieces;
    for (const Rated& rated : pool)
        pieces.push_back(rated.pieces);
    return Median(pieces);
}

// Of the pool's puzzles of `difficulty`, the one of work rank from `least`
// to `most` nearest `target`; failing that, the nearest to that range.
std::vector<Rated>::iterator Nearest(std::vector<Rated>& pool, int difficulty, int least, int most, int target)
{
    const int usual = Usual_Pieces(pool);
    auto distance = [=](const Rated& rated) {
        const int outside = rated.rank < least ? least - rated.rank : std::max(0, rated.rank - most);
        return std::make_tuple(outside, std::abs(rated.rank - target), std::abs(rated.pieces - usual));
    };
    auto nearest = pool.end();
    for (auto candidate = pool.begin(); candidate != pool.end(); ++candidate)
        if (candidate->difficulty == difficulty && (nearest == pool.end() || distance(*candidate) < distance(*nearest)))
            nearest = candidate;
    return nearest;
}

// A warm-up level, played in catalogue order: each place takes the puzzle of
// its difficulty with no less work than the place before (and no more than
// the places after can match), nearest the same share of the way through
// the pool's work, so that the work climbs along the level with the
// difficulty instead of at random within each.
std::vector<Rated> Climbing_Level(std::vector<Rated> pool, const Level_Recipe& recipe)
{
    Rank_Work(pool);
    std::vector<int> ranks;
    for (const Rated& rated : pool)
        ranks.push_back(rated.rank);
    std::sort(ranks.begin(), ranks.end());
    const std::vector<int> places = Places(recipe);
    std::vector<Rated> chosen;
    int least = 0;
    for (std::size_t place = 0; place < places.size(); ++place) {
        const int target = ranks[(2 * place + 1) * ranks.size() / (2 * places.size())];
        const int most = std::max(least, Highest_Rank_Left(pool, places, place));
        auto nearest = Nearest(pool, places[place], least, most, std::clamp(target, least, most));
        least = std::max(least, nearest->rank);
        chosen.push_back(*nearest);
        pool.erase(nearest);
    }
    return chosen;
}

// The middle of a play level: its median elimination steps and pieces.
struct Middle {
    int steps = 0;
    int pieces = 0;
};

Middle Middle_Of(const std::vector<Rated>& level)
{
    std::vector<int> steps;
    std::vector<int> pieces;
    for (const Rated& rated : level) {
        steps.push_back(rated.work.steps);
        pieces.push_back(rated.pieces);
    }
    return {Median(steps), Median(pieces)};
}

// A play level, whose puzzles come at random: each of its puzzles with more
// elimination steps than the middle of the level below, as few more as the
// pool has, so that the levels above still find more; and more pieces, as
// many as the pool usually has.
std::vector<Rated> Level_Above(std::vector<Rated> pool, const Level_Recipe& recipe, Middle below)
{
    const int pieces = std::max(below.pieces + 1, Usual_Pieces(pool));
    auto distance = [below, pieces](const Rated& rated) {
        const int steps = rated.work.steps;
        return std::make_tuple(steps <= below.steps ? below.steps + 1 - steps : 0, std::abs(steps - below.steps - 1),
                               rated.pieces <= below.pieces ? below.pieces + 1 - rated.pieces : 0,
                               std::abs(rated.pieces - pieces));
    };
    std::vector<Rated> chosen;
    for (int difficulty : Places(recipe)) {
        auto nearest = pool.end();
        for (auto candidate = pool.begin(); candidate != pool.end(); ++candidate)
            if (candidate->difficulty == difficulty &&
                (nearest == pool.end() || distance(*candidate) < distance(*nearest)))
                nearest = candidate;
        chosen.push_back(*nearest);
        pool.erase(nearest);
    }
    return chosen;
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
