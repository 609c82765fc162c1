/*
 * Counts what a child writes to solve a puzzle's baskets by elimination with exact fractions, and
 * searches the orders of customers and fruit columns for the one that needs the least. Paper_Work
 * takes the columns in turn: Pivot_Row finds a row with some of that fruit, it is swapped into
 * place, divided so its count becomes 1 unless it already is, then subtracted from every other row
 * that has that fruit. Each division or clearing adds one step, plus the numbers it rewrites.
 * Easiest_Arrangement runs Paper_Work on each arrangement and compares them by steps, then
 * numbers.
 */
#include "puzzle_set/paper_work.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>

namespace {

// Exact, as a child's fractions are; the counts are at most 8, so the
// numbers of three eliminations stay far inside 64 bits.
class Fraction {
public:
    // Each fraction is reduced as it is built, with the sign on the numerator: 0/5 becomes 0/1,
    // 4/4 becomes 1/1 and 6/-4 becomes -3/2, so Is_Zero and Is_One need only compare its two
    // parts.
    Fraction(std::int64_t numerator = 0, std::int64_t denominator = 1)
        : numerator_(numerator), denominator_(denominator)
    {
        Reduce();
    }

    bool Is_Zero() const { return numerator_ == 0; }
    bool Is_One() const { return numerator_ == denominator_; }

    Fraction operator-(const Fraction& other) const
    {
        return {numerator_ * other.denominator_ - other.numerator_ * denominator_, denominator_ * other.denominator_};
    }
    Fraction operator*(const Fraction& other) const
    {
        return {numerator_ * other.numerator_, denominator_ * other.denominator_};
    }
    Fraction operator/(const Fraction& other) const
    {
        return {numerator_ * other.denominator_, denominator_ * other.numerator_};
    }

private:
    void Reduce()
    {
        if (denominator_ < 0) {
            numerator_ = -numerator_;
            denominator_ = -denominator_;
        }
        const std::int64_t divisor = std::gcd(std::llabs(numerator_), denominator_);
        if (divisor > 1) {
            numerator_ /= divisor;
            denominator_ /= divisor;
        }
    }

    std::int64_t numerator_;
    std::int64_t denominator_;
};

using Row = std::array<Fraction, Most_Kinds>;

// The first basket not used yet that has any of `kind`, as the baskets
// stand on the board.
int Pivot_Row(const std::array<Row, Most_Kinds>& rows, int kinds, int kind)
{
    // Starts at row `kind` because the rows above already hold the pivots of earlier columns; -1
    // when every remaining row has none of this fruit.
    for (int row = kind; row < kinds; ++row)
        if (!rows[row][kind].Is_Zero())
            return row;
    return -1;
}

// The nonzero counts from column `from` on are the numbers a division or clearing by this row
// rewrites; earlier columns of the row are 0 by then, and the pivot column turns into 1 or 0, so
// neither is counted.
int Numbers_Changed(const Row& row, int from, int kinds)
{
    int changed = 0;
    for (int column = from; column < kinds; ++column)
        changed += row[column].Is_Zero() ? 0 : 1;
    return changed;
}

} // namespace

Paper Paper_Work(const Catalogue_Entry& puzzle)
{
    const int kinds = puzzle.kinds;
    std::array<Row, Most_Kinds> rows{};
    for (int customer = 0; customer < kinds; ++customer)
        for (int kind = 0; kind < kinds; ++kind)
            rows[customer][kind] = Fraction(puzzle.baskets[customer][kind]);
    Paper paper;
    // For baskets {2,1} and {1,3}: row 0 is divided (2 numbers) and cleared from row 1 (2
    // numbers), leaving {0,5/2}; row 1 is divided (1 number) and cleared from row 0 (1 number),
    // giving 4 steps and 6 numbers.
    for (int kind = 0; kind < kinds; ++kind) {
        const int pivot = Pivot_Row(rows, kinds, kind);
        if (pivot < 0)
            break; // no single answer: the generator never keeps such a puzzle
        std::swap(rows[kind], rows[pivot]);
        Row& chosen = rows[kind];
        if (!chosen[kind].Is_One()) {
            const Fraction divisor = chosen[kind];
            paper.numbers += Numbers_Changed(chosen, kind + 1, kinds) + 1; // the total too
            for (Fraction& count : chosen)
                count = count / divisor;
            ++paper.steps;
        }
        // Rows above the pivot are cleared too, so each column ends as a single 1 among zeros.
        for (int other = 0; other < kinds; ++other) {
            if (other == kind || rows[other][kind].Is_Zero())
                continue;
            const Fraction times = rows[other][kind];
            paper.numbers += Numbers_Changed(chosen, kind + 1, kinds) + 1;
            for (int column = 0; column < kinds; ++column)
                rows[other][column] = rows[other][column] - times * chosen[column];
            ++paper.steps;
        }
    }
    return paper;
}

Catalogue_Entry Easiest_Arrangement(const Catalogue_Entry& puzzle)
{
    std::array<int, Most_Kinds> customers{0, 1, 2};
    Catalogue_Entry easiest = puzzle;
    // The given order is also the first permutation tried, and only a strictly smaller Paper
    // replaces it, so a tie keeps the earliest order; only the first puzzle.kinds entries are
    // permuted, 2×2 orders for two fruits, 6×6 for three.
    Paper least = Paper_Work(puzzle);
    do {
        std::array<int, Most_Kinds> kinds{0, 1, 2};
        do {
            Catalogue_Entry arranged = puzzle;
            for (int customer = 0; customer < puzzle.kinds; ++customer)
                for (int kind = 0; kind < puzzle.kinds; ++kind)
                    arranged.baskets[customer][kind] = puzzle.baskets[customers[customer]][kinds[kind]];
            const Paper work = Paper_Work(arranged);
            if (work < least) {
                least = work;
                easiest = arranged;
            }
        } while (std::next_permutation(kinds.begin(), kinds.begin() + puzzle.kinds));
    } while (std::next_permutation(customers.begin(), customers.begin() + puzzle.kinds));
    return easiest;
}
