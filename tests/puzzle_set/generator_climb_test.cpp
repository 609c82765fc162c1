// Generated sets climb by measures that owe nothing to the generator's own
// scoring: the work of textbook elimination with back substitution, and the
// pieces of fruit a child has to count.
#include "puzzle_set/catalogue_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numeric>
#include <string>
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

struct Measure {
    const char* name;
    double (*of)(const Catalogue_Entry&);
};

const Measure Measures[] = {
    {"elimination and back substitution", Elimination_Steps},
    {"pieces in the baskets", Pieces},
};

TEST(Generated_Sets_Climb, Warm_Up_Order_And_Play_Levels_By_Independent_Measures)
{
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const std::vector<Catalogue_Entry> set = Generate_Catalogue(seed);
        for (const Measure& measure : Measures) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " + measure.name);
            std::map<int, std::vector<double>> levels;
            for (const Catalogue_Entry& puzzle : set)
                levels[puzzle.level].push_back(measure.of(puzzle));
            for (int level = 0; level < First_Play_Level; ++level)
                EXPECT_GE(Rank_Correlation_With_Order(levels[level]), 0.5) << Level_Name(level);
            for (int level = First_Play_Level + 1; level < Riddle_Level; ++level)
                EXPECT_GT(Median(levels[level]), Median(levels[level - 1])) << Level_Name(level);
        }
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

} // namespace
