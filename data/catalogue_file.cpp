/*
 * Reads the fixed-column puzzle catalogue in two stages and words its Polish error reports.
 * Read_Catalogue keeps each non-blank line whose level field parses, and it records the numbers of
 * the other lines for Unreadable_Report. A kept line is parsed in full by Read_Puzzle_Line only
 * when Puzzle_Of is asked for it, and Puzzle_Of throws with all of that line's problems. The
 * naming helpers turn level and field numbers into the words and column ranges that these messages
 * quote.
 */
#include "data/catalogue_file.h"

#include "data/error.h"
#include "data/integer_text.h"
#include "data/text_file.h"

#include <algorithm>

namespace {

bool Is_Blank(std::string_view line)
{
    // Spaces, tabs and a carriage return left by CRLF files all count as blank, and so does an
    // empty line.
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// "3", "3 i 9", "3, 5 i 9".
std::string Numbers_Text(const std::vector<int>& numbers)
{
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += i + 1 == numbers.size() ? " i " : ", ";
        text += std::to_string(numbers[i]);
    }
    return text;
}

// "wierszach 3, 5 i 9", or for many "12 wierszach (pierwsze to 2, 3, …)".
std::string Which_Lines(const std::vector<int>& lines)
{
    constexpr std::size_t Most_Listed = 10;
    if (lines.size() <= Most_Listed)
        return "wierszach " + Numbers_Text(lines);
    // Only the first ten numbers are named; the count placed before them tells how many lines
    // there are in all.
    std::vector<int> first(lines.begin(), lines.begin() + Most_Listed);
    std::string listed;
    for (int line : first)
        listed += (listed.empty() ? "" : ", ") + std::to_string(line);
    return std::to_string(lines.size()) + " wierszach (pierwsze to " + listed + ")";
}

int Pieces(const Basket_Counts& basket)
{
    int pieces = 0;
    for (int count : basket)
        pieces += std::max(count, 0); // the game lays out no piece for a negative count
    return pieces;
}

} // namespace

std::string Level_Name(int level)
{
    if (level == Riddle_Level)
        return "zagadki kupca";
    // Level 9 reads as "gra 3" and level 6 as "rozgrzewka 7"; 13 is tested first, since it is also
    // at least First_Play_Level.
    if (level >= First_Play_Level)
        return "gra " + std::to_string(level - First_Play_Level + 1);
    return "rozgrzewka " + std::to_string(level + 1);
}

std::string Player_Level_Name(int level)
{
    const std::string catalogue = " (w katalogu poziom " + std::to_string(level) + ")";
    if (level == Riddle_Level)
        return "poziomu 7 rozgrywki, zagadek kupca" + catalogue;
    if (level >= First_Play_Level)
        return "poziomu " + std::to_string(level - First_Play_Level + 1) + " rozgrywki" + catalogue;
    return "poziomu " + std::to_string(level + 1) + " rozgrzewki" + catalogue;
}

std::string Field_Columns(int field)
{
    // Field 3 starts at column 3 * 5 + 1 = 16 and ends at column 20.
    const int first = field * Field_Width + 1;
    return std::to_string(first) + "–" + std::to_string(first + Field_Width - 1);
}

std::string Field_Name(int field)
{
    if (field == Level_Field)
        return "poziom";
    if (field == Kinds_Field)
        return "liczba owoców";
    if (field == Unread_Field)
        return "pole nieczytane przez grę";
    // The count is the field's place among the nine counts: field 7 gives 4, so it is customer 4 /
    // 3 + 1 = 2 and fruit 4 % 3 + 1 = 2.
    const int count = field - Count_Field(0, 0);
    return "klient " + std::to_string(count / Most_Kinds + 1) + ", owoc " + std::to_string(count % Most_Kinds + 1);
}

std::string_view Field_Text(std::string_view line, int field)
{
    const std::size_t start = static_cast<std::size_t>(field * Field_Width);
    // A field that starts past the end of the line is empty; substr trims a field that the line
    // cuts short.
    if (start >= line.size())
        return {};
    return line.substr(start, Field_Width);
}

Line_Reading Read_Puzzle_Line(std::string_view line)
{
    Line_Reading reading;
    std::array<int, Field_Count> values{};
    if (line.size() < static_cast<std::size_t>(Line_Width))
        reading.problems.push_back("długość wiersza: " + std::to_string(line.size()) + ", a powinna być " +
                                   std::to_string(Line_Width));
    for (int field = 0; field < Field_Count; ++field) {
        std::string_view text = Field_Text(line, field);
        // The first short field ends the loop, because every later field starts further on and is
        // short or empty too.
        if (text.size() < static_cast<std::size_t>(Field_Width))
            break; // the length is reported already
        if (std::optional<int> value = Parse_Integer(text)) {
            values[static_cast<std::size_t>(field)] = *value;
            continue;
        }
        reading.problems.push_back("kolumny " + Field_Columns(field) + " (" + Field_Name(field) + "): „" +
                                   std::string(text) + "” nie jest liczbą całkowitą");
    }
    // If any field did not read there is no puzzle, so the checks below never run on half-filled
    // values.
    if (!reading.problems.empty())
        return reading;

    Catalogue_Puzzle puzzle;
    puzzle.level = values[Level_Field];
    puzzle.kinds = values[Kinds_Field];
    for (int customer = 0; customer < Most_Kinds; ++customer)
        for (int kind = 0; kind < Most_Kinds; ++kind)
            puzzle.counts[static_cast<std::size_t>(customer)][static_cast<std::size_t>(kind)] =
                values[static_cast<std::size_t>(Count_Field(customer, kind))];
    reading.puzzle = puzzle;

    // The number of kinds is checked before the baskets, because it sets how many customers are
    // looked at.
    if (puzzle.kinds < Least_Kinds || puzzle.kinds > Most_Kinds) {
        reading.problems.push_back("liczba owoców to " + std::to_string(puzzle.kinds) +
                                   ", a może być tylko 2 albo 3");
        return reading;
    }
    for (int customer = 0; customer < puzzle.kinds; ++customer) {
        const int pieces = Pieces(puzzle.counts[static_cast<std::size_t>(customer)]);
        // Only shown customers are checked: counts of 5, 4 and 0 make 9 pieces, which is over the
        // 8 places, so the line is refused.
        if (pieces > Basket_Places)
            reading.problems.push_back("klient " + std::to_string(customer + 1) + " kupił " + std::to_string(pieces) +
                                       " szt., a koszyk mieści " + std::to_string(Basket_Places));
    }
    return reading;
}

std::vector<Catalogue_Line> Catalogue::Level_Lines(int level) const
{
    std::vector<Catalogue_Line> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [level](const Catalogue_Line& line) { return line.level == level; });
    return found;
}

Catalogue Read_Catalogue(const std::string& path)
{
    Catalogue catalogue;
    catalogue.path = path;
    const std::vector<std::string> lines = Load_Text_Lines(path);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Blank lines are skipped but still counted, so the numbers match what an editor shows.
        const int number = static_cast<int>(i) + 1;
        if (Is_Blank(lines[i]))
            continue;
        // Only the level is read at this point; the rest of a line is checked by Puzzle_Of when
        // the line is played, so one bad puzzle does not stop the file from loading.
        std::string_view level_field = Field_Text(lines[i], Level_Field);
        if (std::optional<int> level = Parse_Integer(level_field)) {
            catalogue.lines.push_back({number, *level, lines[i]});
            continue;
        }
        // The field text is kept only for the first line left out, which the report quotes when it
        // is the only one.
        if (catalogue.unreadable.empty())
            catalogue.first_unreadable_field = std::string(level_field);
        catalogue.unreadable.push_back(number);
    }
    return catalogue;
}

std::string Unreadable_Report(const Catalogue& catalogue)
{
    const std::vector<int>& lines = catalogue.unreadable;
    if (lines.empty())
        return {};
    const std::string head = "Plik " + catalogue.path + ": w ";
    const std::string rule = "poziom w kolumnach " + Field_Columns(Level_Field) + " ";
    if (lines.size() == 1)
        return head + "wierszu " + std::to_string(lines[0]) + " " + rule + "(„" + catalogue.first_unreadable_field +
               "”) nie jest liczbą całkowitą; ten wiersz pominięto.";
    return head + Which_Lines(lines) + " " + rule + "nie jest liczbą całkowitą; te wiersze pominięto.";
}

Catalogue_Puzzle Puzzle_Of(const Catalogue& catalogue, const Catalogue_Line& line)
{
    Line_Reading reading = Read_Puzzle_Line(line.text);
    if (reading.problems.empty())
        return *reading.puzzle;
    std::string problems;
    // The problems are joined with semicolons, and the message ends with the full stop that the
    // clauses lack.
    for (const std::string& problem : reading.problems)
        problems += (problems.empty() ? "" : "; ") + problem;
    throw Kramikon_Error("Plik " + catalogue.path + ", wiersz " + std::to_string(line.number) +
                         ": gra nie może zagrać tej zagadki: " + problems + ".");
}
