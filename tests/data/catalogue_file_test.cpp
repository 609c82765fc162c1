/*
 * Tests reading puzzle lines, catalogue files and the merchant threshold file. A puzzle line is
 * fixed-width, with 5 columns per field: the level, the kinds, an unread field, then three counts
 * for each customer. The tests cover the fields of a valid line and the problems, named by column,
 * that stop a line from being played. They also cover odd lines that are still accepted, how a
 * catalogue groups lines by level and reports unreadable ones together, errors that name file and
 * line, level names and the threshold's first-line format.
 */
#include "data/catalogue_file.h"
#include "data/error.h"
#include "data/level_file.h"
#include "tests/support/catalogue_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

// Scratch_File writes a temporary file on construction and removes it on destruction. The path
// comes from the run's seed and the test name, so two files alive at once in one test would share
// a path.
class Scratch_File {
public:
    explicit Scratch_File(const std::string& text)
    {
        // Binary mode writes line endings such as "\r\n" exactly as given, so the reader sees them
        // raw.
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~Scratch_File() { std::filesystem::remove(path_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_ = (std::filesystem::temp_directory_path() /
                         ("kramikon_catalogue_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                          "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                            .string();
};

TEST(Puzzle_Line, Reads_Level_Kinds_And_Every_Count)
{
    // The third field is never read, whatever it holds.
    Line_Reading reading = Read_Puzzle_Line(Puzzle_Text({0, 2, 1, 1, 1, 0, 2, 1, 0, 0, 0, 0}));
    ASSERT_TRUE(reading.problems.empty()) << reading.problems[0];
    ASSERT_TRUE(reading.puzzle);
    EXPECT_EQ(reading.puzzle->level, 0);
    EXPECT_EQ(reading.puzzle->kinds, 2);
    EXPECT_EQ(reading.puzzle->counts[0], (Basket_Counts{1, 1, 0}));
    EXPECT_EQ(reading.puzzle->counts[1], (Basket_Counts{2, 1, 0}));
}

TEST(Puzzle_Line, Names_What_Keeps_The_Game_From_Playing_It)
{
    struct Case {
        const char* what;
        std::string line;
        std::vector<std::string> problems; // a fragment of each, in order
    };
    std::string two_bad = Puzzle_Text({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0});
    // Offset 8 for 2 characters is columns 9–10 inside the kinds field (6–10), and offset 20 for 5
    // is columns 21–25, the field of customer 1, fruit 2.
    two_bad.replace(8, 2, "a2").replace(20, 5, "    x");
    const Case cases[] = {
        {"kinds and a count not integers", two_bad,
         {"kolumny 6–10 (liczba owoców): „   a2” nie jest liczbą całkowitą",
          "kolumny 21–25 (klient 1, owoc 2): „    x”"}},
        {"four kinds", Puzzle_Text({0, 4, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}), {"liczba owoców to 4, a może być tylko 2 albo 3"}},
        {"a shown basket of nine", Puzzle_Text({0, 2, 0, 5, 4, 0, 1, 1, 0, 0, 0, 0}), {"klient 1 kupił 9 szt., a koszyk mieści 8"}},
        {"a line cut short", Puzzle_Text({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}).substr(0, 57), {"długość wiersza: 57"}},
        {"an unshown customer that does not read", Puzzle_Text({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0}) + "    -",
         {"kolumny 56–60 (klient 3, owoc 3)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Line_Reading reading = Read_Puzzle_Line(c.line);
        ASSERT_EQ(reading.problems.size(), c.problems.size());
        for (std::size_t i = 0; i < c.problems.size(); ++i)
            EXPECT_NE(reading.problems[i].find(c.problems[i]), std::string::npos) << reading.problems[i];
    }
}

// None of these lines produce a problem: 5 + 3 = 8 fits the basket, customer 3 and fruit 3 are not
// shown in a two-kind puzzle, and a negative count lays out nothing.
TEST(Puzzle_Line, Plays_What_The_Board_Can_Show_Whatever_A_Hidden_Customer_Holds)
{
    struct Case {
        const char* what;
        std::string line;
    };
    const Case cases[] = {
        {"eight pieces", Puzzle_Text({0, 2, 0, 5, 3, 0, 1, 1, 0, 0, 0, 0})},
        {"a third customer of a two-kind puzzle with a huge basket", Puzzle_Text({7, 2, 0, 1, 0, 0, 1, 1, 0, 99999, 0, 0})},
        {"a negative count lays out nothing", Puzzle_Text({0, 2, 0, 8, -2, 0, 1, 1, 0, 0, 0, 0})},
        {"hexadecimal fields", "   $7    2  0x0    1    0    0    1    1    0    0    0    0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Line_Reading reading = Read_Puzzle_Line(c.line);
        EXPECT_TRUE(reading.problems.empty()) << reading.problems[0];
        EXPECT_TRUE(reading.puzzle);
    }
}

TEST(Catalogue_File, Keeps_The_Lines_With_A_Level_And_Reports_The_Others)
{
    // The file's lines are a level 0 puzzle, a blank line, "  abc", a level 7 puzzle, a blank line
    // with a tab and CR, and a three-kind level 0 puzzle. Blank lines are neither kept nor
    // reported, which is why the kept warm-up lines are numbered 1 and 6.
    Scratch_File file(Puzzle_Text({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n\n" + "  abc\n" +
                      Puzzle_Text({7, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\r\n \t\r\n" +
                      Puzzle_Text({0, 3, 0, 1, 1, 1, 1, 1, 0, 0, 1, 2}) + "\n");
    Catalogue catalogue = Read_Catalogue(file.Path());
    ASSERT_EQ(catalogue.lines.size(), 3u);
    std::vector<Catalogue_Line> warm_up = catalogue.Level_Lines(0);
    ASSERT_EQ(warm_up.size(), 2u);
    EXPECT_EQ(warm_up[0].number, 1);
    EXPECT_EQ(warm_up[1].number, 6);
    EXPECT_EQ(catalogue.Level_Lines(7).size(), 1u);
    EXPECT_TRUE(catalogue.Level_Lines(3).empty());
    EXPECT_EQ(Unreadable_Report(catalogue), "Plik " + file.Path() +
                                                ": w wierszu 3 poziom w kolumnach 1–5 („  abc”) nie jest liczbą "
                                                "całkowitą; ten wiersz pominięto.");
}

TEST(Catalogue_File, Many_Lines_Without_A_Level_Share_One_Report)
{
    std::string text = Puzzle_Text({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n";
    // The bad lines are 2 through 13; the report counts all 12 but lists only the first ten.
    for (int i = 0; i < 12; ++i)
        text += "zła linia " + std::to_string(i) + "\n";
    Scratch_File file(text);
    EXPECT_EQ(Unreadable_Report(Read_Catalogue(file.Path())),
              "Plik " + file.Path() + ": w 12 wierszach (pierwsze to 2, 3, 4, 5, 6, 7, 8, 9, 10, 11) poziom w "
                                      "kolumnach 1–5 nie jest liczbą całkowitą; te wiersze pominięto.");
}

TEST(Catalogue_File, A_Line_The_Game_Cannot_Play_Is_Named_With_Its_File_And_Number)
{
    Scratch_File file(Puzzle_Text({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n" + Puzzle_Text({3, 4, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}));
    Catalogue catalogue = Read_Catalogue(file.Path());
    EXPECT_EQ(Puzzle_Of(catalogue, catalogue.lines[0]).kinds, 2);
    try {
        Puzzle_Of(catalogue, catalogue.lines[1]);
        ADD_FAILURE() << "a line of four kinds was played";
    } catch (const Kramikon_Error& error) {
        EXPECT_EQ(std::string(error.what()), "Plik " + file.Path() +
                                                 ", wiersz 2: gra nie może zagrać tej zagadki: liczba owoców to 4, "
                                                 "a może być tylko 2 albo 3.");
    }
}

TEST(Level_Names, Name_The_Level_As_The_Player_Chooses_It)
{
    // Catalogue levels 0–6 are warm-up levels 1–7 and 7–13 are play levels 1–7, so 9 - 7 + 1 = 3.
    // Level 13 is also the merchant's riddles.
    EXPECT_EQ(Player_Level_Name(6), "poziomu 7 rozgrzewki (w katalogu poziom 6)");
    EXPECT_EQ(Player_Level_Name(9), "poziomu 3 rozgrywki (w katalogu poziom 9)");
    EXPECT_EQ(Player_Level_Name(13), "poziomu 7 rozgrywki, zagadek kupca (w katalogu poziom 13)");
}

TEST(Level_File, The_Merchant_Threshold_Is_Its_First_Line)
{
    struct Case {
        const char* what;
        const char* text;
        std::optional<int> threshold;
        const char* named;
    };
    // Leading blanks are allowed but a trailing blank makes the line unreadable. An empty file is
    // an error as well. In the failing cases the error text must contain the named fragment.
    const Case cases[] = {
        {"leading blanks", "   120\nopis\n", 120, ""},
        {"empty file", "", std::nullopt, "jest pusty"},
        {"not an integer", "sto\nopis\n", std::nullopt, "„sto”"},
        {"a trailing blank", "  150 \n", std::nullopt, "„  150 ”"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scratch_File file(c.text);
        try {
            EXPECT_EQ(Read_Merchant_Threshold(file.Path()), c.threshold);
        } catch (const Kramikon_Error& error) {
            EXPECT_FALSE(c.threshold);
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

} // namespace
