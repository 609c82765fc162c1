// Rules over whole levels: one puzzle per line however its customers and
// fruit columns are ordered, warm-up levels in rising order, play levels
// climbing with their points.
#include "puzzle_set/catalogue_rules.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>

namespace {

// Each puzzle's difficulty is worked out once: it is a search, and the
// order rules read it up to three times.
struct Level_Lines {
    std::vector<const Catalogue_Entry*> puzzles; // in catalogue order
    std::vector<int> difficulties;               // of puzzles, one each
    long difficulty_sum = 0;
};

std::string Decimal(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string result = text;
    std::replace(result.begin(), result.end(), '.', ',');
    return result;
}

std::string Lines_Of(const Level_Lines& level)
{
    return "wiersze " + std::to_string(level.puzzles.front()->line) + "–" + std::to_string(level.puzzles.back()->line);
}

double Mean(const Level_Lines& level)
{
    return static_cast<double>(level.difficulty_sum) / static_cast<double>(level.puzzles.size());
}

void Check_Rising(int level, const Level_Lines& lines, std::vector<Finding>& findings)
{
    for (std::size_t i = 1; i < lines.puzzles.size(); ++i) {
        const Catalogue_Entry& before = *lines.puzzles[i - 1];
        const Catalogue_Entry& puzzle = *lines.puzzles[i];
        const int was = lines.difficulties[i - 1];
        const int is = lines.difficulties[i];
        if (is >= was)
            continue;
        findings.push_back({puzzle.line,
                            Level_Name(level) + ": ta zagadka (trudność " + std::to_string(is)
                                + ") jest łatwiejsza niż poprzednia z wiersza " + std::to_string(before.line)
                                + " (trudność " + std::to_string(was)
                                + "); rozgrzewka idzie w kolejności katalogu, więc trudność nie może maleć",
                            false});
    }
}

// Means compared as exact fractions, so that rounding never hides a drop.
void Check_Climbing(int level, const Level_Lines& below, const Level_Lines& lines, std::vector<Finding>& findings)
{
    if (below.puzzles.empty() || lines.puzzles.empty())
        return;
    long here = lines.difficulty_sum * static_cast<long>(below.puzzles.size());
    long there = below.difficulty_sum * static_cast<long>(lines.puzzles.size());
    if (here >= there)
        return;
    findings.push_back({lines.puzzles.front()->line,
                        Level_Name(level) + " (" + Lines_Of(lines) + ") ma średnią trudność " + Decimal(Mean(lines))
                            + ", a " + Level_Name(level - 1) + " (" + Lines_Of(below) + ") " + Decimal(Mean(below))
                            + "; każdy poziom gry musi być co najmniej tak trudny jak poprzedni",
                        false});
}

} // namespace

std::array<Basket, 3> Canonical_Baskets(const Catalogue_Entry& puzzle)
{
    std::array<int, 3> columns{0, 1, 2};
    std::array<Basket, 3> best{};
    bool first = true;
    do {
        std::array<Basket, 3> rows{};
        for (int customer = 0; customer < puzzle.kinds; ++customer)
            for (int kind = 0; kind < puzzle.kinds; ++kind)
                rows[customer][kind] = puzzle.baskets[customer][columns[kind]];
        std::sort(rows.begin(), rows.end()); // an unshown row stays empty
        if (first || rows < best)
            best = rows;
        first = false;
    } while (std::next_permutation(columns.begin(), columns.begin() + puzzle.kinds));
    return best;
}

std::vector<Finding> Check_Level_Order(const std::vector<Catalogue_Entry>& puzzles)
{
    std::array<Level_Lines, Level_Count> levels;
    // A puzzle may come back on other levels, its customers or fruits swapped:
    // its difficulty is the same, and worked out once.
    std::map<std::pair<int, std::array<Basket, 3>>, int> known;
    for (const Catalogue_Entry& puzzle : puzzles) {
        if (puzzle.level < 0 || puzzle.level >= Level_Count)
            continue;
        Level_Lines& level = levels[puzzle.level];
        auto [found, fresh] = known.try_emplace({puzzle.kinds, Canonical_Baskets(puzzle)}, 0);
        if (fresh)
            found->second = Difficulty(puzzle);
        const int difficulty = found->second;
        level.puzzles.push_back(&puzzle);
        level.difficulties.push_back(difficulty);
        level.difficulty_sum += difficulty;
    }
    std::vector<Finding> findings;
    for (int level = 0; level < First_Play_Level; ++level)
        Check_Rising(level, levels[level], findings);
    for (int level = First_Play_Level + 1; level < Level_Count; ++level)
        Check_Climbing(level, levels[level - 1], levels[level], findings);
    return findings;
}
