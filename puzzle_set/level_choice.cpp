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

// Dense ranks from 0 of each value among `values`, equal values equal rank.
template <typename Value>
std::vector<int> Dense_Ranks(const std::vector<Value>& values)
{
    std::vector<Value> distinct = values;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<int> ranks;
    for (const Value& value : values)
        ranks.push_back(static_cast<int>(std::lower_bound(distinct.begin(), distinct.end(), value) - distinct.begin()));
    return ranks;
}

// Ranks the pool's work, chains and pieces from 0 for the least, equal equal.
void Rank_Pool(std::vector<Rated>& pool)
{
    std::vector<Paper> works;
    std::vector<int> chains;
    std::vector<int> pieces;
    for (const Rated& rated : pool) {
        works.push_back(rated.work);
        chains.push_back(rated.chain);
        pieces.push_back(rated.pieces);
    }
    const std::vector<int> work_ranks = Dense_Ranks(works);
    const std::vector<int> chain_ranks = Dense_Ranks(chains);
    const std::vector<int> pieces_ranks = Dense_Ranks(pieces);
    for (std::size_t i = 0; i < pool.size(); ++i) {
        pool[i].rank = work_ranks[i];
        pool[i].chain_rank = chain_ranks[i];
        pool[i].pieces_rank = pieces_ranks[i];
    }
}

// One measure a warm-up level climbs by, as a rank of the pool: its ranks
// in order, the least the next place may take and the highest rank of all.
struct Climb {
    int Rated::*rank;
    std::vector<int> ranks;
    int least = 0;
    int highest = 1;
};

Climb Climb_By(const std::vector<Rated>& pool, int Rated::*rank)
{
    Climb climb{rank, {}, 0, 1};
    for (const Rated& rated : pool)
        climb.ranks.push_back(rated.*rank);
    std::sort(climb.ranks.begin(), climb.ranks.end());
    climb.highest = std::max(1, climb.ranks.back());
    return climb;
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

// The most rank a place may take so that every place after it can still
// be filled with no lower: for each difficulty still to come, the rank its
// last place would get if it took the highest the pool has for it.
int Highest_Rank_Left(const std::vector<Rated>& pool, const std::vector<int>& places, std::size_t place,
                      int Rated::*rank)
{
    int highest = std::numeric_limits<int>::max();
    for (std::size_t first = place; first < places.size();) {
        const int difficulty = places[first];
        const std::size_t next = std::upper_bound(places.begin(), places.end(), difficulty) - places.begin();
        std::vector<int> ranks;
        for (const Rated& rated : pool)
            if (rated.difficulty == difficulty)
                ranks.push_back(rated.*rank);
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

// How far a puzzle is from a place's range and target of one measure, as a
// share of that measure's highest rank times `scale`.
constexpr std::size_t Measures = 3;
// Work and chain count double: the pieces' climb, weighed alike, took
// baskets well above the recipe's size.
constexpr std::array<int, Measures> Weights{2, 2, 1};
using Climbs = std::array<Climb, Measures>;
struct Offset {
    int outside = 0;
    int off_target = 0;
};

Offset Offset_Of(const Rated& rated, const Climb& climb, int most, int target, int scale)
{
    const int rank = rated.*climb.rank;
    const int outside = rank < climb.least ? climb.least - rank : std::max(0, rank - most);
    return {outside * scale, std::abs(rank - target) * scale};
}

// The common denominator of the measures' shares: for each, the product of
// the others' highest ranks.
std::array<int, Measures> Scales(const Climbs& climbs)
{
    std::array<int, Measures> scales{};
    for (std::size_t measure = 0; measure < Measures; ++measure) {
        scales[measure] = 1;
        for (std::size_t other = 0; other < Measures; ++other)
            if (other != measure)
                scales[measure] *= climbs[other].highest;
    }
    return scales;
}

// Of the pool's puzzles of `difficulty`, the one nearest each measure's range
// from its least to `most`, then nearest the targets, the measures weighed
// alike as shares of their highest ranks.
std::vector<Rated>::iterator Nearest(std::vector<Rated>& pool, int difficulty, const Climbs& climbs,
                                     const std::array<int, Measures>& most, const std::array<int, Measures>& target)
{
    const std::array<int, Measures> scales = Scales(climbs);
    const int usual = Usual_Pieces(pool);
    auto distance = [&](const Rated& rated) {
        Offset sum;
        for (std::size_t measure = 0; measure < Measures; ++measure) {
            const Offset offset =
                Offset_Of(rated, climbs[measure], most[measure], target[measure], Weights[measure] * scales[measure]);
            sum.outside += offset.outside;
            sum.off_target += offset.off_target;
        }
        const int off_usual = std::abs(rated.pieces - usual);
        return std::make_tuple(sum.outside, std::max(0, off_usual - 1), sum.off_target, off_usual);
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
    const int chain = Chain_Length(puzzle).value_or(puzzle.kinds + Most_Chain_Operations + 1);
    return {puzzle, difficulty, Paper_Work(puzzle), chain, Pieces(puzzle), 0, 0, 0, 0};
}

bool Easier(const Rated& a, const Rated& b)
{
    return std::tie(a.difficulty, a.place, a.work, a.chain, a.pieces) <
           std::tie(b.difficulty, b.place, b.work, b.chain, b.pieces);
}

std::vector<Rated> Climbing_Level(std::vector<Rated> pool, const Level_Recipe& recipe)
{
    Rank_Pool(pool);
    Climbs climbs{Climb_By(pool, &Rated::rank), Climb_By(pool, &Rated::chain_rank),
                  Climb_By(pool, &Rated::pieces_rank)};
    const std::vector<int> places = Places(recipe);
    std::vector<Rated> chosen;
    for (std::size_t place = 0; place < places.size(); ++place) {
        std::array<int, Measures> most{};
        std::array<int, Measures> target{};
        for (std::size_t measure = 0; measure < Measures; ++measure) {
            const Climb& climb = climbs[measure];
            most[measure] = std::max(climb.least, Highest_Rank_Left(pool, places, place, climb.rank));
            const int share = climb.ranks[(2 * place + 1) * climb.ranks.size() / (2 * places.size())];
            target[measure] = std::clamp(share, climb.least, most[measure]);
        }
        auto nearest = Nearest(pool, places[place], climbs, most, target);
        for (Climb& climb : climbs)
            climb.least = std::max(climb.least, (*nearest).*climb.rank);
        nearest->place = static_cast<int>(place);
        chosen.push_back(*nearest);
        pool.erase(nearest);
    }
    return chosen;
}

Middle Middle_Of(const std::vector<Rated>& level)
{
    std::vector<int> steps;
    std::vector<int> chains;
    std::vector<int> pieces;
    for (const Rated& rated : level) {
        steps.push_back(rated.work.steps);
        chains.push_back(rated.chain);
        pieces.push_back(rated.pieces);
    }
    return {Median(steps), Median(chains), Median(pieces)};
}

std::vector<Rated> Level_Above(std::vector<Rated> pool, const Level_Recipe& recipe, Middle below)
{
    const int pieces = std::max(below.pieces + 1, Usual_Pieces(pool));
    auto distance = [below, pieces](const Rated& rated) {
        const int steps = rated.work.steps;
        return std::make_tuple(steps <= below.steps ? below.steps + 1 - steps : 0, std::abs(steps - below.steps - 1),
                               rated.chain <= below.chain ? below.chain + 1 - rated.chain : 0,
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
