// How many steps a child needs for a puzzle, and how hard it is: the
// measure that content authors read in catalogue_check's table.
#include "puzzle_set/catalogue_rules.h"

#include "puzzle_set/basket_search.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

// The operations the difficulty counts: any sum of up to 16 pieces, a basket
// taken as often as it goes, a price read from any basket of one kind.
constexpr Basket_Moves Difficulty_Moves{true, 0, 0, false};

// A child's comparisons: two baskets added, one taken from another up to
// three times, a basket halved or split in three as its counts allow, and a
// price read only from a single piece, so that a basket of several pieces
// of one kind costs its division.
constexpr Basket_Moves Chain_Moves{false, 3, 1, true};

int Kinds_In(const Basket& basket)
{
    return static_cast<int>(std::count_if(basket.begin(), basket.end(), [](int n) { return n != 0; }));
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
    const std::optional<int> operations =
        Fewest_Operations(puzzle, Difficulty_Moves, std::min(most_operations, Most_Operations));
    if (!operations)
        return std::nullopt;
    return puzzle.kinds + *operations;
}

std::optional<int> Chain_Length(const Catalogue_Entry& puzzle, int most_operations)
{
    const std::optional<int> operations =
        Fewest_Operations(puzzle, Chain_Moves, std::min(most_operations, Most_Chain_Operations));
    if (!operations)
        return std::nullopt;
    return puzzle.kinds + *operations;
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
