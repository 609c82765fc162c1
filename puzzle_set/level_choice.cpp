#include "puzzle_set/level_choice.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <tuple>

namespace {

int Pieces(const Catalogue_Entry& puzzle)
{
    int pieces = 0;
    for (const Basket& basket : puzzle.baskets)
        pieces += std::accumulate(basket.begin(), basket.end(), 0);
    return pieces;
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

} // namespace

Rated Rate(const Catalogue_Entry& puzzle, int difficulty)
{
    return {puzzle, difficulty, Paper_Work(puzzle), 0, Pieces(puzzle)};
}

bool Easier(const Rated& a, const Rated& b)
{
    return std::tie(a.difficulty, a.work, a.pieces) < std::tie(b.difficulty, b.work, b.pieces);
}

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
