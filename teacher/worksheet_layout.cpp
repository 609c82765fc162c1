/*
 * Turns the layout constants into the boxes the worksheet is drawn into, all in millimetres from
 * the page's top left. Place_Puzzles first fixes each puzzle's page and top. Every part inside a
 * frame is then derived from the frame box and a customer, place or fruit index, so moving a frame
 * moves all its parts. Answer pages work the same way from the box Answers_Note returns, whose
 * height sets how many rows Answer_Rows_Per_Page allows.
 */
#include "teacher/worksheet_layout.h"

#include <algorithm>

namespace {

constexpr double Content_Width = Page_Width - 2 * Margin;
constexpr double Content_Bottom = Page_Height - Margin;

// Puzzle pages begin under the title and the name, the first one under the
// instruction as well.
constexpr double First_Puzzle_Top = 46;
constexpr double Puzzle_Top = 35;
constexpr double Puzzle_Gap = 4;

// Inside a frame.
constexpr double Padding = 3;
constexpr double Inner_Left = Margin + 4;
constexpr double Inner_Right = Page_Width - Margin - 4;
constexpr double Heading_Height = 6;
constexpr double Row_Height = 15;
constexpr double Label_Width = 20;
constexpr double Tiles_Left = Inner_Left + Label_Width + 1;
constexpr double Tile_Pitch = Tile_Millimetres + 1.5;
constexpr double Words_Height = 4.5;
constexpr double Price_List_Height = 15.5;
constexpr double Price_Entry_Pitch = 49;
constexpr double Price_Box_Width = 22;
constexpr double Price_Box_Height = 6.5;
constexpr double Article_Height = 9;

constexpr double Answers_Note_Top = Margin + 11;
constexpr double Answers_Note_Least = 10;
constexpr double Answers_Gap = 2;
constexpr double Answer_Row_Height = 9.5;
constexpr double Answer_Label_Width = 27;
constexpr double Answer_Entry_Pitch = 51;

// Top of customer row `customer`. Called with the customer count, it gives the row just past the
// last basket, where the price list starts. Example: a frame at 46 and customer 2 give 46 + 3 + 6
// + 30 = 85.
double Row_Top(const Box& frame, int customer)
{
    return frame.top + Padding + Heading_Height + Row_Height * customer;
}

double Price_Entry_Left(int kind)
{
    return Tiles_Left + Price_Entry_Pitch * kind;
}

double Answer_Top(const Box& note, int row)
{
    return note.Bottom() + Answers_Gap + 1 + Answer_Row_Height * row;
}

} // namespace

Box Title_Box()
{
    return {Margin, Margin, Content_Width, 9};
}

Box Footer_Box()
{
    // Fills the strip from 282.5 down to 287, which is Printable_Inset above the page's bottom
    // edge.
    return {Margin, Content_Bottom + 0.5, Content_Width, Page_Height - Printable_Inset - Content_Bottom - 0.5};
}

Box Name_Box()
{
    return {Margin, Margin + 10, Content_Width, 7};
}

Box Instruction_Box()
{
    return {Margin, Margin + 18, Content_Width, 11};
}

std::vector<Placement> Place_Puzzles(const std::vector<int>& customers)
{
    std::vector<Placement> placements;
    Placement next{0, First_Puzzle_Top};
    for (int count : customers) {
        // A frame that would run past the content bottom goes to the top of the next page, unless
        // it already starts at Puzzle_Top, so a frame too tall for any page is still placed. With
        // three customers a frame is 75.5 tall: on the first page frames go at 46, 125.5 and 205,
        // and the fourth starts the next page at 35.
        if (Puzzle_Frame(next.top, count).Bottom() > Content_Bottom && next.top > Puzzle_Top)
            next = {next.page + 1, Puzzle_Top};
        placements.push_back(next);
        next.top = Puzzle_Frame(next.top, count).Bottom() + Puzzle_Gap;
    }
    return placements;
}

Box Puzzle_Frame(double top, int customers)
{
    // Three paddings, the heading, 15 a customer and the price list: 30.5 + 15 per customer.
    const double height = Padding + Heading_Height + Row_Height * customers + Padding + Price_List_Height + Padding;
    return {Margin, top, Content_Width, height};
}

Box Puzzle_Heading(const Box& frame)
{
    return {Inner_Left, frame.top + Padding, Inner_Right - Inner_Left, Heading_Height};
}

Box Customer_Label(const Box& frame, int customer)
{
    return {Inner_Left, Row_Top(frame, customer), Label_Width, Tile_Millimetres};
}

Box Basket_Tile(const Box& frame, int customer, int place)
{
    return {Tiles_Left + Tile_Pitch * place, Row_Top(frame, customer), Tile_Millimetres, Tile_Millimetres};
}

// Under the tiles and the total too: a whole line at the body size.
Box Basket_Words(const Box& frame, int customer)
{
    return {Tiles_Left, Row_Top(frame, customer) + Tile_Millimetres + 0.3, Inner_Right - Tiles_Left, Words_Height};
}

Box Basket_Total(const Box& frame, int customer)
{
    // Right of the eighth tile: 40 + 8 × 11.5 + 2 = 134, leaving 57 up to Inner_Right.
    const double left = Tiles_Left + 8 * Tile_Pitch + 2;
    return {left, Row_Top(frame, customer), Inner_Right - left, Tile_Millimetres};
}

double Price_List_Line(const Box& frame, int customers)
{
    return Row_Top(frame, customers) + Padding / 2 - 1;
}

Box Price_List_Label(const Box& frame, int customers)
{
    return {Inner_Left, Row_Top(frame, customers) + Padding, Label_Width, Tile_Millimetres};
}

Box Price_Tile(const Box& frame, int customers, int kind)
{
    return {Price_Entry_Left(kind), Row_Top(frame, customers) + Padding, Tile_Millimetres, Tile_Millimetres};
}

Box Price_Article(const Box& frame, int customers, int kind)
{
    const Box tile = Price_Tile(frame, customers, kind);
    // Sits beside its tile and is 4 narrower than the rest of the entry's pitch. For kind 0 it
    // runs from 52 to 87, two short of the next tile at 89.
    return {tile.Right() + 2, tile.top - 0.5, Price_Entry_Pitch - Tile_Millimetres - 4, Article_Height};
}

Box Price_Box(const Box& frame, int customers, int kind)
{
    const Box article = Price_Article(frame, customers, kind);
    return {article.left, article.Bottom() + 0.5, Price_Box_Width, Price_Box_Height};
}

Box Price_Unit(const Box& frame, int customers, int kind)
{
    const Box box = Price_Box(frame, customers, kind);
    return {box.Right() + 1.5, box.top, 8, Price_Box_Height};
}

Box Answers_Note(double text_height)
{
    return {Margin, Answers_Note_Top, Content_Width, std::max(text_height, Answers_Note_Least)};
}

int Answer_Rows_Per_Page(const Box& note)
{
    // Counts whole rows only, truncated. A note 10 tall ends at 36, so (282 − 36 − 2) / 9.5 = 25.7
    // gives 25 rows.
    return static_cast<int>((Content_Bottom - note.Bottom() - Answers_Gap) / Answer_Row_Height);
}

Box Answer_Label(const Box& note, int row)
{
    return {Margin, Answer_Top(note, row), Answer_Label_Width, Answer_Tile_Millimetres};
}

Box Answer_Tile(const Box& note, int row, int kind)
{
    return {Margin + Answer_Label_Width + Answer_Entry_Pitch * kind, Answer_Top(note, row), Answer_Tile_Millimetres,
            Answer_Tile_Millimetres};
}

Box Answer_Text(const Box& note, int row, int kind)
{
    const Box tile = Answer_Tile(note, row, kind);
    return {tile.Right() + 1.5, tile.top - 1, Answer_Entry_Pitch - Answer_Tile_Millimetres - 3, Answer_Row_Height - 0.5};
}
