#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The puzzle catalogue (A.eq), read here for the game and for the content
// tools alike. One puzzle a line: twelve fields of five columns, each an
// integer right-aligned with blanks: the level, the number of fruit kinds
// (also the number of customers shown), a field nobody reads, then three
// counts for each of the customers 1, 2 and 3. A line fixes only the counts;
// the fruits and their prices are drawn anew each time it is played.

// Levels as the catalogue numbers them: seven warm-up levels, six timed play
// levels and the merchant's riddles, which the seventh play button opens.
constexpr int Level_Count = 14;
constexpr int Level_Buttons = 7; // per mode
constexpr int First_Play_Level = 7;
constexpr int Riddle_Level = 13;

// A basket has this many places on the board.
constexpr int Basket_Places = 8;
// Fruit kinds in a puzzle, which is also the number of customers shown.
constexpr int Least_Kinds = 2;
constexpr int Most_Kinds = 3;

constexpr int Field_Width = 5;
constexpr int Field_Count = 12;
constexpr int Line_Width = Field_Width * Field_Count;
constexpr int Level_Field = 0;
constexpr int Kinds_Field = 1;
constexpr int Unread_Field = 2;
// The field of the count of fruit `kind` in `customer`'s basket, both 0-based.
constexpr int Count_Field(int customer, int kind) { return 3 + 3 * customer + kind; }

// The levels played against the clock, with points.
constexpr bool Is_Timed_Level(int level) { return level >= First_Play_Level && level < Riddle_Level; }

// A level as authors read it in a table: "rozgrzewka 1", "gra 3", "zagadki kupca".
std::string Level_Name(int level);
// A level as the player chooses it, with the catalogue's number for whoever
// edits the file: "poziomu 7 rozgrzewki (w katalogu poziom 6)".
std::string Player_Level_Name(int level);

// "16–20": the columns of a field, 1-based.
std::string Field_Columns(int field);
// "poziom", "liczba owoców", "klient 2, owoc 3".
std::string Field_Name(int field);
// The field's text; shorter, or empty, where the line ends before it does.
std::string_view Field_Text(std::string_view line, int field);

using Basket_Counts = std::array<int, Most_Kinds>; // pieces of fruit kinds 1, 2, 3

struct Catalogue_Puzzle {
    int level = 0;
    int kinds = 0;
    std::array<Basket_Counts, Most_Kinds> counts{}; // one per customer, shown or not
};

// A line read as the game plays it. The problems are what keeps the game from
// playing it, each a Polish clause without a final full stop: every field
// that is not an integer (all twelve are read), a number of kinds other than
// 2 or 3, a shown basket of more pieces than it has places. The puzzle is
// there whenever every field reads, problems or not.
struct Line_Reading {
    std::optional<Catalogue_Puzzle> puzzle;
    std::vector<std::string> problems;
};
Line_Reading Read_Puzzle_Line(std::string_view line);

// A line of the catalogue whose level reads.
struct Catalogue_Line {
    int number = 0; // 1-based, as an editor counts lines
    int level = 0;
    std::string text;
};

// The catalogue file as the game holds it: its lines with a level, in file
// order. Blank lines are no puzzles; lines whose level does not read are
// left out and listed, so that the other levels still play.
struct Catalogue {
    std::string path;
    std::vector<Catalogue_Line> lines;
    std::vector<int> unreadable;        // numbers of the lines left out
    std::string first_unreadable_field; // the level field of the first of them

    // The lines of `level`, in file order.
    std::vector<Catalogue_Line> Level_Lines(int level) const;
};

// Throws Kramikon_Error when the file cannot be read.
Catalogue Read_Catalogue(const std::string& path);
// The report on the lines left out; empty when there are none.
std::string Unreadable_Report(const Catalogue& catalogue);
// The puzzle of a line; throws Kramikon_Error naming the file, the line and
// every problem when the game cannot play it.
Catalogue_Puzzle Puzzle_Of(const Catalogue& catalogue, const Catalogue_Line& line);
