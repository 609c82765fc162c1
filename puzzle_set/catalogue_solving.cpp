// How many steps a child needs for a puzzle, and how hard it is: the
// measure that content authors read in catalogue_check's table.
#include "puzzle_set/catalogue_rules.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <unordered_set>

namespace {

constexpr int Most_Added_Pieces = 2 * Basket_Places;
// Three customers' baskets and one more per operation.
constexpr std::size_t Most_Rows = 3 + Most_Operations;

// The baskets of one state of the search, kept in place: the search makes
// hundreds of thousands of states for a large set, and a heap block each
// made checking one slow.
class Row_List {
public:
    Basket* begin() { return items_.data(); }
    Basket* end() { return items_.data() + size_; }
    const Basket* begin() const { return items_.data(); }
    const Basket* end() const { return items_.data() + size_; }
    std::size_t size() const { return size_; }
    const Basket& operator[](std::size_t index) const { return items_[index]; }
    void push_back(const Basket& basket) { items_[size_++] = basket; }
    // Drops everything from `from` to the end, as after remove_if or unique.
    void erase(Basket* from, Basket* /*end*/) { size_ = static_cast<std::size_t>(from - items_.data()); }
    bool operator==(const Row_List& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    std::array<Basket, Most_Rows> items_{};
    std::size_t size_ = 0;
};

struct Work {
    Row_List rows;      // what is still unknown in each basket, sorted
    unsigned known = 0; // one bit per fruit kind whose price is found

    bool operator==(const Work& other) const { return known == other.known && rows == other.rows; }
};

// The search meets tens of thousands of states in a hard puzzle: a hash
// table finds the ones seen before several times faster than a tree of
// comparisons, which made checking a large set slow.
struct Work_Hash {
    std::size_t operator()(const Work& work) const
    {
        std::size_t hash = work.known;
        for (const Basket& basket : work.rows)
            for (int count : basket)
                hash = hash * 31 + static_cast<std::size_t>(count);
        return hash;
    }
};

int Kinds_In(const Basket& basket)
{
    return static_cast<int>(std::count_if(basket.begin(), basket.end(), [](int n) { return n != 0; }));
}

// Reads every price a basket gives on its own and takes it off all baskets.
void Settle(Work& work)
{
    for (;;) {
        auto single = std::find_if(work.rows.begin(), work.rows.end(),
                                   [](const Basket& basket) { return Kinds_In(basket) == 1; });
        if (single == work.rows.end())
            break;
        int kind = static_cast<int>(std::find_if(single->begin(), single->end(), [](int n) { return n != 0; })
                                    - single->begin());
        work.known |= 1u << kind;
        for (Basket& basket : work.rows)
            basket[kind] = 0;
        work.rows.erase(std::remove_if(work.rows.begin(), work.rows.end(),
                                       [](const Basket& basket) { return Kinds_In(basket) == 0; }),
                        work.rows.end());
    }
    std::sort(work.rows.begin(), work.rows.end());
    work.rows.erase(std::unique(work.rows.begin(), work.rows.end()), work.rows.end());
}

void Add_Quotient(const Basket& basket, std::vector<Basket>& out)
{
    int divisor = std::gcd(std::gcd(basket[0], basket[1]), basket[2]);
    if (divisor <= 1)
        return;
    out.push_back({basket[0] / divisor, basket[1] / divisor, basket[2] / divisor});
}

void Add_Sum(const Basket& a, const Basket& b, std::vector<Basket>& out)
{
    Basket sum{a[0] + b[0], a[1] + b[1], a[2] + b[2]};
    if (sum[0] + sum[1] + sum[2] <= Most_Added_Pieces)
        out.push_back(sum);
}

// `a` less `b` as many times as it goes (b is never empty, so this ends).
void Add_Differences(const Basket& a, const Basket& b, std::vector<Basket>& out)
{
    for (Basket rest{a[0] - b[0], a[1] - b[1], a[2] - b[2]}; rest[0] >= 0 && rest[1] >= 0 && rest[2] >= 0;
         rest = {rest[0] - b[0], rest[1] - b[1], rest[2] - b[2]})
        if (Kinds_In(rest) > 0)
            out.push_back(rest);
}

void Next_Baskets(const Row_List& rows, std::vector<Basket>& out)
{
    out.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Add_Quotient(rows[i], out);
        for (std::size_t j = i; j < rows.size(); ++j)
            Add_Sum(rows[i], rows[j], out);
        for (std::size_t j = 0; j < rows.size(); ++j)
            if (j != i)
                Add_Differences(rows[i], rows[j], out);
    }
}

} // namespace

int Determinant(const Catalogue_Entry& puzzle)
{
    const std::array<Basket, 3>& m = puzzle.baskets;
    if (puzzle.kinds == 2)
        return m[0][0] * m[1][1] - m[0][1] * m[1][0];
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
           + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

std::optional<int> Solving_Steps(const Catalogue_Entry& puzzle, int most_operations)
{
    if (!Counts_In_Range(puzzle))
        return std::nullopt;
    most_operations = std::min(most_operations, Most_Operations);
    const unsigned all = (1u << puzzle.kinds) - 1;
    Work start;
    for (int customer = 0; customer < puzzle.kinds; ++customer) {
        Basket basket{};
        std::copy_n(puzzle.baskets[customer].begin(), puzzle.kinds, basket.begin());
        if (Kinds_In(basket) > 0)
            start.rows.push_back(basket);
    }
    Settle(start);
    if (start.known == all)
        return puzzle.kinds;

    std::unordered_set<Work, Work_Hash> seen{start};
    std::vector<Work> frontier{start};
    std::vector<Basket> candidates;
    for (int operations = 1; operations <= most_operations; ++operations) {
        std::vector<Work> next;
        for (const Work& work : frontier) {
            Next_Baskets(work.rows, candidates);
            for (const Basket& basket : candidates) {
                if (std::find(work.rows.begin(), work.rows.end(), basket) != work.rows.end())
                    continue;
                Work after = work;
                after.rows.push_back(basket);
                Settle(after);
                if (after.known == all)
                    return puzzle.kinds + operations;
                // Past the last operation allowed only a finished search counts.
                if (operations < most_operations && seen.insert(after).second)
                    next.push_back(std::move(after));
            }
        }
        frontier = std::move(next);
    }
    return std::nullopt;
}

int Difficulty(const Catalogue_Entry& puzzle)
{
    std::optional<int> steps = Solving_Steps(puzzle);
    int operations = steps ? *steps - puzzle.kinds : Most_Operations + 1;
    return Points_Besides_Operations(puzzle) + Points_Per_Operation * operations;
}

int Points_Besides_Operations(const Catalogue_Entry& puzzle)
{
    bool single_kind = false;
    int most_of_a_kind = 0;
    int most_pieces = 0;
    for (int customer = 0; customer < puzzle.kinds; ++customer) {
        const Basket& basket = puzzle.baskets[customer];
        single_kind = single_kind || Kinds_In(basket) == 1;
        most_of_a_kind = std::max(most_of_a_kind, *std::max_element(basket.begin(), basket.end()));
        most_pieces = std::max(most_pieces, std::accumulate(basket.begin(), basket.end(), 0));
    }
    return puzzle.kinds + (single_kind ? 0 : 1) + (most_of_a_kind >= 2 ? 1 : 0) + (most_pieces >= 5 ? 1 : 0);
}

std::array<Level_Summary, Level_Count> Summarise(const std::vector<Catalogue_Entry>& puzzles)
{
    std::array<Level_Summary, Level_Count> summaries{};
    std::array<int, Level_Count> solved{};
    std::array<int, Level_Count> baskets{};
    for (const Catalogue_Entry& puzzle : puzzles) {
        if (puzzle.level < 0 || puzzle.level >= Level_Count)
            continue;
        Level_Summary& summary = summaries[puzzle.level];
        int difficulty = Difficulty(puzzle);
        summary.least_difficulty = summary.puzzles == 0 ? difficulty : std::min(summary.least_difficulty, difficulty);
        summary.most_difficulty = std::max(summary.most_difficulty, difficulty);
        summary.mean_difficulty += difficulty;
        ++summary.puzzles;
        summary.mean_determinant += std::abs(Determinant(puzzle));
        for (int customer = 0; customer < puzzle.kinds; ++customer)
            summary.mean_basket += std::accumulate(puzzle.baskets[customer].begin(), puzzle.baskets[customer].end(), 0);
        baskets[puzzle.level] += puzzle.kinds;
        std::optional<int> steps = Solving_Steps(puzzle);
        if (!steps) {
            ++summary.without_path;
            continue;
        }
        ++solved[puzzle.level];
        summary.mean_steps += *steps;
        summary.most_steps = std::max(summary.most_steps, *steps);
    }
    for (int level = 0; level < Level_Count; ++level) {
        Level_Summary& summary = summaries[level];
        if (summary.puzzles > 0) {
            summary.mean_difficulty /= summary.puzzles;
            summary.mean_determinant /= summary.puzzles;
            summary.mean_basket /= baskets[level];
        }
        if (solved[level] > 0)
            summary.mean_steps /= solved[level];
    }
    return summaries;
}
