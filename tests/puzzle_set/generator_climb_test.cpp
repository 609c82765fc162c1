// Generated sets climb by measures that owe nothing to the generator's own
// scoring: the work of textbook elimination with back substitution, the
// pieces of fruit a child has to count, and the shortest chain of basket
// comparisons a child makes, searched here plainly and apart from the
// generator's own search.
#include "puzzle_set/catalogue_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Ratio {
    std::int64_t top = 0;
    std::int64_t bottom = 1;
};

Ratio Made(std::int64_t top, std::int64_t bottom)
{
    if (bottom < 0) {
        top = -top;
        bottom = -bottom;
    }
    const std::int64_t common = std::gcd(std::llabs(top), bottom);
    return common > 1 ? Ratio{top / common, bottom / common} : Ratio{top, bottom};
}

// a - f * b
Ratio Less_Times(Ratio a, Ratio f, Ratio b)
{
    const Ratio product = Made(f.top * b.top, f.bottom * b.bottom);
    return Made(a.top * product.bottom - product.top * a.bottom, a.bottom * product.bottom);
}

// Forward elimination down the columns (the first basket with the fruit as
// pivot, as the baskets are listed), then back substitution: one step for each
// basket a fruit is taken from, for each price put into a basket above and
// for each division by a count other than 1.
double Elimination_Steps(const Catalogue_Entry& puzzle)
{
    const int n = puzzle.kinds;
    std::vector<std::vector<Ratio>> rows(n, std::vector<Ratio>(n));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            rows[r][c] = Ratio{puzzle.baskets[r][c], 1};
    int steps = 0;
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        while (pivot < n && rows[pivot][c].top == 0)
            ++pivot;
        if (pivot == n)
            return -1;
        std::swap(rows[c], rows[pivot]);
        for (int r = c + 1; r < n; ++r) {
            if (rows[r][c].top == 0)
                continue;
            const Ratio factor = Made(rows[r][c].top * rows[c][c].bottom, rows[r][c].bottom * rows[c][c].top);
            for (int k = c; k < n; ++k)
                rows[r][k] = Less_Times(rows[r][k], factor, rows[c][k]);
            ++steps;
        }
    }
    for (int r = n - 1; r >= 0; --r) {
        for (int k = r + 1; k < n; ++k)
            steps += rows[r][k].top != 0 ? 1 : 0;
        steps += rows[r][r].top != rows[r][r].bottom ? 1 : 0;
    }
    return steps;
}

using Child_Basket = std::vector<int>; // one count per fruit kind

struct Child_State {
    std::set<Child_Basket> baskets;
    int known = 0; // one bit per kind whose price is found

    bool operator<(const Child_State& other) const
    {
        return std::tie(known, baskets) < std::tie(other.known, other.baskets);
    }
};

int Pieces_Of(const Child_Basket& basket) { return std::accumulate(basket.begin(), basket.end(), 0); }

// Reads every price a basket of a single unknown piece gives: that fruit
// then leaves every basket. Reading at once never lengthens a chain, as
// every price is read once whenever it is read.
int Read_Prices(Child_State& state)
{
    int read = 0;
    for (bool found = true; found;) {
        found = false;
        for (const Child_Basket& basket : state.baskets) {
            if (Pieces_Of(basket) != 1)
                continue;
            const std::size_t kind = static_cast<std::size_t>(std::find(basket.begin(), basket.end(), 1) - basket.begin());
            state.known |= 1 << kind;
            std::set<Child_Basket> rest;
            for (Child_Basket other : state.baskets) {
                other[kind] = 0;
                if (Pieces_Of(other) > 0)
                    rest.insert(other);
            }
            state.baskets = rest;
            ++read;
            found = true;
            break;
        }
    }
    return read;
}

// Every basket a child makes in one comparison: a basket divided by a number
// dividing all its counts, one basket taken from another once, twice or
// three times, two different baskets added while they hold at most 16 pieces.
std::vector<Child_Basket> Child_Comparisons(const Child_State& state)
{
    std::vector<Child_Basket> made;
    for (const Child_Basket& a : state.baskets) {
        for (int divisor = 2; divisor <= Pieces_Of(a); ++divisor) {
            Child_Basket part = a;
            bool divides = true;
            for (int& count : part) {
                divides = divides && count % divisor == 0;
                count /= divisor;
            }
            if (divides)
                made.push_back(part);
        }
        for (const Child_Basket& b : state.baskets) {
            if (a == b)
                continue;
            for (int times = 1; times <= 3; ++times) {
                Child_Basket rest = a;
                bool fits = true;
                for (std::size_t kind = 0; kind < rest.size(); ++kind) {
                    rest[kind] -= times * b[kind];
                    fits = fits && rest[kind] >= 0;
                }
                if (fits && Pieces_Of(rest) > 0)
                    made.push_back(rest);
            }
            if (a < b && Pieces_Of(a) + Pieces_Of(b) <= 2 * Basket_Places) {
                Child_Basket sum = a;
                for (std::size_t kind = 0; kind < sum.size(); ++kind)
                    sum[kind] += b[kind];
                made.push_back(sum);
            }
        }
    }
    return made;
}

// Breadth first over the comparisons; the chain's length counts each
// comparison and each price read. One more than the longest chain searched
// when there is none as short.
double Child_Chain(const Catalogue_Entry& puzzle)
{
    const int all = (1 << puzzle.kinds) - 1;
    const int longest = puzzle.kinds + Most_Chain_Operations;
    Child_State start;
    for (int r = 0; r < puzzle.kinds; ++r)
        start.baskets.insert(Child_Basket(puzzle.baskets[r].begin(), puzzle.baskets[r].begin() + puzzle.kinds));
    Read_Prices(start);
    if (start.known == all)
        return puzzle.kinds;
    std::set<Child_State> seen{start};
    std::vector<Child_State> layer{start};
    for (int comparisons = 1; comparisons <= Most_Chain_Operations; ++comparisons) {
        std::vector<Child_State> next;
        for (const Child_State& state : layer)
            for (const Child_Basket& basket : Child_Comparisons(state)) {
                if (state.baskets.count(basket) > 0)
                    continue;
                Child_State after = state;
                after.baskets.insert(basket);
                Read_Prices(after);
                if (after.known == all)
                    return puzzle.kinds + comparisons;
                if (seen.insert(after).second)
                    next.push_back(after);
            }
        layer = std::move(next);
    }
    return longest + 1;
}

double Pieces(const Catalogue_Entry& puzzle)
{
    int pieces = 0;
    for (int r = 0; r < puzzle.kinds; ++r)
        for (int c = 0; c < puzzle.kinds; ++c)
            pieces += puzzle.baskets[r][c];
    return pieces;
}

std::vector<double> Ranks(const std::vector<double>& values)
{
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]])
            ++j;
        for (std::size_t k = i; k <= j; ++k)
            ranks[order[k]] = (static_cast<double>(i + j) / 2) + 1;
        i = j + 1;
    }
    return ranks;
}

// Spearman's rank correlation of the values with their order; 0 when the
// values are all equal, which says nothing about a climb.
double Rank_Correlation_With_Order(const std::vector<double>& values)
{
    std::vector<double> positions(values.size());
    std::iota(positions.begin(), positions.end(), 0.0);
    const std::vector<double> x = Ranks(positions);
    const std::vector<double> y = Ranks(values);
    const double mean = (static_cast<double>(values.size()) + 1) / 2;
    double both = 0, xx = 0, yy = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        both += (x[i] - mean) * (y[i] - mean);
        xx += (x[i] - mean) * (x[i] - mean);
        yy += (y[i] - mean) * (y[i] - mean);
    }
    return yy == 0 ? 0 : both / std::sqrt(xx * yy);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The generator's chain search, which the climb is measured by; the plain
// search above checks it on every puzzle of one set, as it is slow.
double Library_Chain(const Catalogue_Entry& puzzle)
{
    const std::optional<int> chain = Chain_Length(puzzle);
    return chain ? *chain : puzzle.kinds + Most_Chain_Operations + 1;
}

// The chain's steps are few and whole (three to nine for three fruits over
// four play levels): its play medians are held to never fall, the others'
// to rise.
struct Measure {
    const char* name;
    double (*of)(const Catalogue_Entry&);
    bool medians_rise;
};

const Measure Measures[] = {
    {"elimination and back substitution", Elimination_Steps, true},
    {"pieces in the baskets", Pieces, true},
    {"a child's chain of comparisons", Library_Chain, false},
};

TEST(Generated_Sets_Climb, Warm_Up_Order_And_Play_Levels_By_Independent_Measures)
{
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const std::vector<Catalogue_Entry> set = Generate_Catalogue(seed);
        for (const Measure& measure : Measures) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " + measure.name);
            std::map<int, std::vector<double>> levels;
            for (const Catalogue_Entry& puzzle : set) {
                if (puzzle.level < Riddle_Level)
                    levels[puzzle.level].push_back(measure.of(puzzle));
            }
            for (int level = 0; level < First_Play_Level; ++level)
                EXPECT_GE(Rank_Correlation_With_Order(levels[level]), 0.5) << Level_Name(level);
            for (int level = First_Play_Level + 1; level < Riddle_Level; ++level) {
                const double here = Median(levels[level]);
                const double below = Median(levels[level - 1]);
                EXPECT_TRUE(measure.medians_rise ? here > below : here >= below)
                    << Level_Name(level) << ": median " << here << ", the level below " << below;
            }
        }
    }
}

TEST(Generated_Sets_Climb, Chain_Search_Agrees_With_The_Plain_One)
{
    for (const Catalogue_Entry& puzzle : Generate_Catalogue(1)) {
        if (puzzle.level >= Riddle_Level)
            continue;
        EXPECT_EQ(Library_Chain(puzzle), Child_Chain(puzzle)) << "line " << puzzle.line;
    }
}

TEST(Generated_Sets_Climb, Rank_Correlation_Reads_Order)
{
    struct Case {
        std::vector<double> values;
        double expected;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, 1.0},
        {{4, 3, 2, 1}, -1.0},
        {{3, 3, 3}, 0.0},
        {{1, 1, 2, 2}, 0.8944},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Rank_Correlation_With_Order(c.values), c.expected, 1e-4);
}

TEST(Generated_Sets_Climb, Elimination_Counts_The_Textbook_Steps)
{
    // 1 apple + 1 pear, 2 apples + 1 pear: one basket cleared, one price put
    // back, one division by -1.
    Catalogue_Entry two{};
    two.kinds = 2;
    two.baskets = {{{1, 1, 0}, {2, 1, 0}, {0, 0, 0}}};
    EXPECT_EQ(Elimination_Steps(two), 3);
    // Each customer one kind: nothing to do but read.
    Catalogue_Entry read{};
    read.kinds = 3;
    read.baskets = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    EXPECT_EQ(Elimination_Steps(read), 0);
}

TEST(Generated_Sets_Climb, Child_Chain_Counts_Comparisons_And_Readings)
{
    struct Case {
        const char* what;
        std::array<Basket, 3> baskets;
        int kinds;
        double steps;
    };
    const Case cases[] = {
        {"one apple, then one apple and a pear: two readings", {{{1, 0, 0}, {1, 1, 0}, {}}}, 2, 2},
        {"two apples: halved before the reading", {{{2, 0, 0}, {1, 1, 0}, {}}}, 2, 3},
        {"one pear more: a difference, two readings", {{{1, 1, 0}, {1, 2, 0}, {}}}, 2, 3},
        {"the first twice from the second, then two readings", {{{1, 2, 0}, {2, 5, 0}, {}}}, 2, 3},
        {"three pairs: two added, the third taken, halved", {{{1, 1, 0}, {0, 1, 1}, {1, 0, 1}}}, 3, 6},
        {"the same mix twice: no chain", {{{1, 1, 0}, {2, 2, 0}, {}}}, 2, 2 + Most_Chain_Operations + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Catalogue_Entry puzzle{};
        puzzle.kinds = c.kinds;
        puzzle.baskets = c.baskets;
        EXPECT_EQ(Child_Chain(puzzle), c.steps);
        const std::optional<int> chain = Chain_Length(puzzle);
        EXPECT_EQ(chain ? *chain : c.kinds + Most_Chain_Operations + 1, c.steps);
    }
}

} // namespace
