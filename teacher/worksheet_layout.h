#pragma once

#include <vector>

// Where everything lies on the worksheet's A4 pages, in millimetres from the
// page's top left corner. Each puzzle sits in a frame: its heading, one row a
// customer (the label, up to eight fruit tiles, what the basket holds in
// words, the total), then the empty price list to write in.

struct Box {
    double left = 0, top = 0, width = 0, height = 0;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
};

constexpr double Page_Width = 210;
constexpr double Page_Height = 297;
constexpr double Margin = 15;
// What every printer prints: content stays this far inside the page's edges.
constexpr double Printable_Inset = 10;
// A fruit tile on a puzzle, about the size of the game's at 96 ppi.
constexpr double Tile_Millimetres = 10;
constexpr double Answer_Tile_Millimetres = 7;

// --- Every page ---
Box Title_Box();
Box Footer_Box();
// A puzzle page: the pupil's name and class; the first one also says what to do.
Box Name_Box();
Box Instruction_Box();

// --- The puzzles ---
struct Placement {
    int page = 0; // 0-based, among the puzzle pages
    double top = 0;
};
// Puzzles of these many customers each, flowed down the puzzle pages in order.
std::vector<Placement> Place_Puzzles(const std::vector<int>& customers);

Box Puzzle_Frame(double top, int customers);
Box Puzzle_Heading(const Box& frame);
Box Customer_Label(const Box& frame, int customer);
Box Basket_Tile(const Box& frame, int customer, int place);
Box Basket_Words(const Box& frame, int customer);
Box Basket_Total(const Box& frame, int customer);
// Under the baskets: the label, then for each fruit its tile, its article
// ("Za ananasa", with room for two lines), an empty box and "zł".
double Price_List_Line(const Box& frame, int customers);
Box Price_List_Label(const Box& frame, int customers);
Box Price_Tile(const Box& frame, int customers, int kind);
Box Price_Article(const Box& frame, int customers, int kind);
Box Price_Box(const Box& frame, int customers, int kind);
Box Price_Unit(const Box& frame, int customers, int kind);

// --- The teacher's answers, a row a puzzle, under a note as tall as its text ---
Box Answers_Note(double text_height);
// How many rows fit on an answer page under `note`.
int Answer_Rows_Per_Page(const Box& note);
Box Answer_Label(const Box& note, int row);
Box Answer_Tile(const Box& note, int row, int kind);
// Room for two lines of the body size, so an article wraps rather than shrinks.
Box Answer_Text(const Box& note, int row, int kind);
