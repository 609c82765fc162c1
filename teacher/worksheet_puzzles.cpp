/*
 * Maps the level names a teacher types to catalogue levels and back, and draws a sheet's puzzles
 * from a catalogue. Draw_Sheet_Puzzles takes the level's lines in rounds, shuffled through
 * Round_Of for play levels. It then builds each drawn line into a Puzzle with the same generator.
 */
#include "teacher/worksheet_puzzles.h"

#include "core/random.h"
#include "data/error.h"

#include <utility>

namespace {

const char Warm_Up_Word[] = "rozgrzewka";
const char Play_Word[] = "rozgrywka";
const char Riddles_Word[] = "zagadki";

// The names a teacher may give the modes, in lower case. Another language's
// names join these lists; the sheet itself names levels by the first.
struct Mode_Word {
    const char* word;
    int first_level;
};
const Mode_Word Mode_Words[] = {{Warm_Up_Word, 0}, {Play_Word, First_Play_Level}};
const char* const Riddle_Words[] = {Riddles_Word};

// One round of the level's lines: in file order, or shuffled for the levels
// the game plays in random order.
std::vector<Catalogue_Line> Round_Of(std::vector<Catalogue_Line> lines, int level, Random_Generator& random)
{
    if (level < First_Play_Level)
        return lines;
    // Shuffles from the back, Fisher–Yates style: each step swaps place i − 1 with an index the
    // generator draws for bound i, so every line stays in the round exactly once.
    for (std::size_t i = lines.size(); i > 1; --i)
        std::swap(lines[i - 1], lines[static_cast<std::size_t>(random.Random(static_cast<std::int32_t>(i)))]);
    return lines;
}

} // namespace

std::optional<int> Read_Sheet_Level(const std::string& text)
{
    for (const char* word : Riddle_Words)
        if (text == word)
            return Riddle_Level;
    const std::size_t colon = text.find(':');
    // Exactly one character must follow the colon, so "rozgrywka:10" or "rozgrywka:" give no
    // value.
    if (colon == std::string::npos || text.size() != colon + 2)
        return std::nullopt;
    const char button = text[colon + 1];
    if (button < '1' || button > '0' + Level_Buttons)
        return std::nullopt;
    const std::string mode = text.substr(0, colon);
    for (const Mode_Word& named : Mode_Words)
        if (mode == named.word)
            return named.first_level + (button - '1');
    return std::nullopt;
}

std::string Sheet_Level_Title(int level)
{
    // Riddles are tested first, so they get their own title rather than one from the branches
    // below.
    if (level == Riddle_Level)
        return "zagadki kupca (" + std::string(Play_Word) + ", poziom 7)";
    if (level >= First_Play_Level)
        return std::string(Play_Word) + ", poziom " + std::to_string(level - First_Play_Level + 1);
    return std::string(Warm_Up_Word) + ", poziom " + std::to_string(level + 1);
}

std::string Sheet_Level_Option(int level)
{
    if (level >= First_Play_Level)
        return std::string(Play_Word) + ":" + std::to_string(level - First_Play_Level + 1);
    return std::string(Warm_Up_Word) + ":" + std::to_string(level + 1);
}

std::vector<Puzzle> Draw_Sheet_Puzzles(const Catalogue& catalogue, int level, int count, Random_Generator& random)
{
    const std::vector<Catalogue_Line> lines = catalogue.Level_Lines(level);
    // Checked before the loop, which could otherwise never reach `count`.
    if (lines.empty())
        throw Kramikon_Error("W pliku " + catalogue.path + " nie ma żadnej zagadki " + Player_Level_Name(level) + ".");
    std::vector<Catalogue_Line> drawn;
    // Appends whole rounds until there are enough, then cuts the tail. Three lines and a count of
    // 7 give rounds totalling 3, 6 and 9 lines, trimmed to 7.
    while (static_cast<int>(drawn.size()) < count) {
        const std::vector<Catalogue_Line> round = Round_Of(lines, level, random);
        drawn.insert(drawn.end(), round.begin(), round.end());
    }
    drawn.resize(static_cast<std::size_t>(count));
    std::vector<Puzzle> puzzles;
    for (const Catalogue_Line& line : drawn)
        puzzles.push_back(Build_Puzzle(Puzzle_Of(catalogue, line), Construction_Settings{}, random));
    return puzzles;
}
