/*
 * Tests the teacher's worksheet code in three parts: turning a level option string into a level
 * index and back, drawing a sheet's puzzles from a catalogue with a seeded Random_Generator, and
 * the boxes of the printed layout. Fixture builds a small catalogue whose lines differ in the
 * first customer's count of the first fruit. Counts_Of and Line_Marks read that count back, so
 * each drawn puzzle can be traced to its line. The layout tests check geometry only through Inside
 * and Apart, never through absolute positions.
 */
#include "teacher/worksheet_layout.h"
#include "teacher/worksheet_puzzles.h"

#include "core/random.h"
#include "data/error.h"
#include "tests/support/catalogue_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace {

// A line of twelve fields: level, kinds, the unread 0, then the counts.
Catalogue_Line Line(int number, std::initializer_list<int> fields)
{
    // The first field doubles as the line's level; the whole list, level included, goes to
    // Puzzle_Text to become the line's text.
    return {number, *fields.begin(), Puzzle_Text(fields)};
}

// Each customer's count of each kind, as the board shows them.
using Counts = std::vector<std::vector<long>>;
// Builds a kinds-by-kinds table: row c holds how many of each fruit customer c's basket holds, so
// a three-kind puzzle gives three rows of three counts.
Counts Counts_Of(const Puzzle& puzzle)
{
    Counts counts;
    for (int customer = 0; customer < puzzle.kinds; ++customer) {
        // A basket is a string of fruit characters; its count of a kind is how often that kind's
        // character in set_fruits appears in it. Baskets past the first kinds are not read.
        const std::string& basket = puzzle.baskets[static_cast<std::size_t>(customer)];
        std::vector<long> row;
        for (int kind = 0; kind < puzzle.kinds; ++kind)
            row.push_back(std::count(basket.begin(), basket.end(), puzzle.set_fruits[static_cast<std::size_t>(kind)]));
        counts.push_back(row);
    }
    return counts;
}

// The first customer's count of the first fruit tells these fixture lines apart.
std::vector<long> Line_Marks(const std::vector<Puzzle>& puzzles)
{
    std::vector<long> marks;
    for (const Puzzle& puzzle : puzzles)
        marks.push_back(Counts_Of(puzzle)[0][0]);
    return marks;
}

// Warm-up level 1 with three lines and play level 1 with five, each line's
// first count its place in the level; a line of four kinds on play level 2.
Catalogue Fixture()
{
    Catalogue catalogue;
    // The draw's error messages name this path, as the messages checked in
    // A_Level_The_Game_Cannot_Play_Is_Reported show.
    catalogue.path = "klasa.eq";
    for (int i = 1; i <= 3; ++i)
        catalogue.lines.push_back(Line(i, {0, 2, 0, i, 0, 0, 1, 1, 0, 0, 0, 0}));
    for (int i = 1; i <= 5; ++i)
        catalogue.lines.push_back(Line(3 + i, {7, 3, 0, i, 1, 0, 0, 1, 1, 1, 0, 1}));
    catalogue.lines.push_back(Line(9, {8, 4, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}));
    return catalogue;
}

TEST(Sheet_Level, Names_After_The_Games_Buttons)
{
    // Warm-up options map N to N-1 and play options map N to N+6, so rozgrywka:1 gives 7 and
    // rozgrywka:7 gives 13.
    const std::pair<const char*, int> good[] = {
        {"rozgrzewka:1", 0}, {"rozgrzewka:7", 6},  {"rozgrywka:1", 7},
        {"rozgrywka:6", 12}, {"rozgrywka:7", 13}, {"zagadki", Riddle_Level},
    };
    for (const auto& [text, level] : good)
        EXPECT_EQ(Read_Sheet_Level(text), level) << text;
    // Anything off the exact pattern is refused: numbers outside 1..7, unknown or miscased words,
    // missing or extra spaces, a number after the riddle option, and bare numbers.
    for (const char* text : {"rozgrzewka:0", "rozgrzewka:8", "rozgrywka:8", "gra:3", "3", "14", "", "rozgrywka:",
                             "rozgrywka:33", "Rozgrywka:3", "rozgrywka: 3", "rozgrywka:3 ", "zagadki:1", ":3"})
        EXPECT_EQ(Read_Sheet_Level(text), std::nullopt) << text;
    // Round trip: the option text made for each level must read back as that level.
    for (int level = 0; level < Level_Count; ++level)
        EXPECT_EQ(Read_Sheet_Level(Sheet_Level_Option(level)), level) << Sheet_Level_Option(level);
}

TEST(Sheet_Puzzles, Warm_Up_Lines_In_File_Order_Play_Lines_Each_Once_A_Round)
{
    const Catalogue catalogue = Fixture();
    Random_Generator random(1);
    // Warm-up draws take the level's lines in file order and wrap around, so seven puzzles from
    // three lines give the marks 1,2,3,1,2,3,1.
    EXPECT_EQ(Line_Marks(Draw_Sheet_Puzzles(catalogue, 0, 7, random)), (std::vector<long>{1, 2, 3, 1, 2, 3, 1}));

    std::set<std::vector<long>> orders;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Random_Generator play(seed);
        const std::vector<long> marks = Line_Marks(Draw_Sheet_Puzzles(catalogue, 7, 10, play));
        // Each run of five puzzles must use each of the five level-7 lines once, so both halves of
        // the ten drawn are the multiset {1,2,3,4,5}.
        const std::multiset<long> first(marks.begin(), marks.begin() + 5), second(marks.begin() + 5, marks.end());
        EXPECT_EQ(first, (std::multiset<long>{1, 2, 3, 4, 5}));
        EXPECT_EQ(second, first);
        // Keeping each seed's first round lets the check below see whether the order changes with
        // the seed.
        orders.insert(std::vector<long>(marks.begin(), marks.begin() + 5));
    }
    // Drawn, not the file's order every time.
    EXPECT_GT(orders.size(), 1u);
    // The line is drawn whole: its counts, not only its first one.
    Random_Generator again(4);
    // With seed 4, each of the five drawn puzzles must carry the fixture's level-7 table in full,
    // only the corner count, its mark, differing between lines.
    for (const Puzzle& puzzle : Draw_Sheet_Puzzles(catalogue, 7, 5, again)) {
        const long mark = Counts_Of(puzzle)[0][0];
        EXPECT_EQ(Counts_Of(puzzle), (Counts{{mark, 1, 0}, {0, 1, 1}, {1, 0, 1}}));
    }
}

TEST(Sheet_Puzzles, A_Seed_Gives_The_Same_Sheet_And_Seeds_Differ)
{
    const Catalogue catalogue = Fixture();
    // Records each puzzle's fruit characters with its mark, so two sheets compare equal only when
    // both the lines and the fruits drawn for them match.
    auto draw = [&](std::uint32_t seed) {
        Random_Generator random(seed);
        std::vector<std::pair<std::string, std::vector<long>>> sheet;
        for (const Puzzle& puzzle : Draw_Sheet_Puzzles(catalogue, 7, 5, random))
            sheet.push_back({puzzle.set_fruits, Line_Marks({puzzle})});
        return sheet;
    };
    EXPECT_EQ(draw(77), draw(77));
    // Only these two seeds are compared; the test does not require every pair of seeds to differ.
    EXPECT_NE(draw(77), draw(78));
}

TEST(Sheet_Puzzles, A_Level_The_Game_Cannot_Play_Is_Reported)
{
    const Catalogue catalogue = Fixture();
    // The riddle level has no lines in the fixture, and level 8's only line declares four kinds;
    // each must throw Kramikon_Error rather than return puzzles.
    const std::pair<int, const char*> cases[] = {
        {Riddle_Level, "W pliku klasa.eq nie ma żadnej zagadki poziomu 7 rozgrywki, zagadek kupca"},
        {8, "Plik klasa.eq, wiersz 9: gra nie może zagrać tej zagadki: liczba owoców to 4"},
    };
    for (const auto& [level, message] : cases) {
        Random_Generator random(1);
        try {
            Draw_Sheet_Puzzles(catalogue, level, 1, random);
            ADD_FAILURE() << "level " << level << " drawn";
        } catch (const Kramikon_Error& error) {
            // rfind(message, 0) returns 0 only when the error text starts with message, so further
            // text after it is allowed.
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
        }
    }
}

// Edges are inclusive: a box flush with the outer box's edge still counts as inside.
bool Inside(const Box& inner, const Box& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

// True when the boxes are separated along either axis; boxes that only share an edge count as
// apart.
bool Apart(const Box& one, const Box& other)
{
    return one.Right() <= other.left || other.Right() <= one.left || one.Bottom() <= other.top ||
           other.Bottom() <= one.top;
}

// Every element of a puzzle in its frame, none on another; the frames on the
// printable page, under the page's head, none on another.
TEST(Worksheet_Layout, Puzzles_Stay_In_Their_Frames_And_On_The_Page)
{
    // The page box is the page minus Margin on every side, and every frame must fit in it.
    const Box page{Margin, Margin, Page_Width - 2 * Margin, Page_Height - 2 * Margin};
    // Full sheets of three-customer and of two-customer puzzles, a mixed sheet of eight, and a
    // single puzzle.
    const std::vector<std::vector<int>> sheets = {
        std::vector<int>(Most_Sheet_Puzzles, 3), std::vector<int>(Most_Sheet_Puzzles, 2), {2, 3, 3, 2, 2, 3, 2, 3}, {3}};
    for (const std::vector<int>& customers : sheets) {
        const std::vector<Placement> placements = Place_Puzzles(customers);
        ASSERT_EQ(placements.size(), customers.size());
        for (std::size_t i = 0; i < customers.size(); ++i) {
            SCOPED_TRACE(i);
            const int count = customers[i];
            // A frame depends only on its top and customer count; the page it is on comes from the
            // placement.
            const Box frame = Puzzle_Frame(placements[i].top, count);
            EXPECT_TRUE(Inside(frame, page));
            // Frames on the first page must clear the instruction box, and those on later pages
            // the name box.
            const Box head = placements[i].page == 0 ? Instruction_Box() : Name_Box();
            EXPECT_GE(frame.top, head.Bottom());
            if (i > 0) {
                // Pages must not go backwards, and a frame may overlap its predecessor only on a
                // different page; only neighbouring frames are compared.
                EXPECT_GE(placements[i].page, placements[i - 1].page);
                const Box before = Puzzle_Frame(placements[i - 1].top, customers[i - 1]);
                EXPECT_TRUE(placements[i - 1].page != placements[i].page || Apart(frame, before));
            }

            // count serves as both the number of customers and the number of kinds, so each puzzle
            // here is square.
            std::vector<Box> boxes = {Puzzle_Heading(frame), Price_List_Label(frame, count)};
            for (int c = 0; c < count; ++c) {
                boxes.insert(boxes.end(), {Customer_Label(frame, c), Basket_Words(frame, c), Basket_Total(frame, c)});
                for (int place = 0; place < Basket_Places; ++place)
                    boxes.push_back(Basket_Tile(frame, c, place));
            }
            for (int kind = 0; kind < count; ++kind)
                boxes.insert(boxes.end(), {Price_Tile(frame, count, kind), Price_Article(frame, count, kind),
                                           Price_Box(frame, count, kind), Price_Unit(frame, count, kind)});
            // Every element must fit its frame and every pair must be apart, an all-pairs check.
            for (std::size_t a = 0; a < boxes.size(); ++a) {
                EXPECT_TRUE(Inside(boxes[a], frame)) << "box " << a;
                for (std::size_t b = a + 1; b < boxes.size(); ++b)
                    EXPECT_TRUE(Apart(boxes[a], boxes[b])) << "boxes " << a << " and " << b;
            }
        }
    }
}

TEST(Worksheet_Layout, Six_Puzzles_On_Two_Pages_And_Every_Answer_On_One)
{
    // Six three-customer puzzles cannot share one page, so the last lands on page index 1.
    EXPECT_EQ(Place_Puzzles(std::vector<int>(6, 3)).back().page, 1);
    // A note of six lines at the body size: a command with long file names.
    const Box note = Answers_Note(6 * 4.3);
    // At least Most_Sheet_Puzzles answer rows must fit under this note, so any sheet's answers fit
    // on one page.
    ASSERT_GE(Answer_Rows_Per_Page(note), Most_Sheet_Puzzles);
    // The printable box is inset by Printable_Inset, not by the layout's Margin.
    const Box printable{Printable_Inset, Printable_Inset, Page_Width - 2 * Printable_Inset,
                        Page_Height - 2 * Printable_Inset};
    for (int row = 0; row < Most_Sheet_Puzzles; ++row) {
        SCOPED_TRACE(row);
        // Each row's label and texts sit below the note; each text stays on the printable area,
        // clear of the text above it in the same column and of its own tile.
        const Box label = Answer_Label(note, row);
        EXPECT_GE(label.top, note.Bottom());
        for (int kind = 0; kind < Most_Kinds; ++kind) {
            const Box text = Answer_Text(note, row, kind);
            EXPECT_TRUE(Inside(text, printable));
            EXPECT_GE(text.top, note.Bottom());
            if (row > 0) {
                EXPECT_TRUE(Apart(text, Answer_Text(note, row - 1, kind)));
            }
            EXPECT_TRUE(Apart(text, Answer_Tile(note, row, kind)));
        }
    }
    // The footer and title must also stay on the printable area.
    EXPECT_TRUE(Inside(Footer_Box(), printable));
    EXPECT_TRUE(Inside(Title_Box(), printable));
}

} // namespace
