/*
 * Tests how the store list is filled when a level loads from a catalogue file. They cover which
 * lines it holds and in what order, the random pick on play levels, and how blank and unreadable
 * lines are skipped and reported. Each test writes Base/A.eq, starts the form and loads levels
 * through the fixture's Load.
 */
#include "tests/core/form_fixture.h"

#include "core/random.h"

#include <set>

namespace {

class Level_Lists : public Form_Test {
protected:
    // Catalogue lines at levels 0, 0, 7, 7, 7 (told apart by their kinds
    // and first count) with a line of level 3 in between.
    std::string catalogue = Catalogue_Line({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n" +
                            Catalogue_Line({7, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n" +
                            Catalogue_Line({0, 2, 0, 2, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n" +
                            Catalogue_Line({3, 3, 0, 1, 1, 1, 1, 1, 0, 0, 1, 2}) + "\n" +
                            Catalogue_Line({7, 2, 0, 3, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n" +
                            Catalogue_Line({7, 2, 0, 4, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n";

    void Load(int s_level)
    {
        form->Game.S_Level = s_level;
        form->Dispatch([this] { form->Load_Level(); });
    }
};

TEST_F(Level_Lists, Hold_The_Lines_Of_The_Level_In_Catalogue_Order)
{
    folder.Write("Base/A.eq", catalogue);
    Start();
    Load(0);
    ASSERT_EQ(form->lb_Store->Count(), 2);
    // Columns 16–20 hold the fourth field, the one that tells the level's lines apart: here 1 then
    // 2, the file's order.
    EXPECT_EQ(form->lb_Store->Line(0).substr(15, 5), "    1");
    EXPECT_EQ(form->lb_Store->Line(1).substr(15, 5), "    2");
    EXPECT_EQ(form->lb_Store->Item_Index(), 0);
    EXPECT_EQ(form->Game.G_Count, 2);
    EXPECT_FALSE(form->Game.G_Random);

    // Reseeding with 7 after the load and drawing Random(3) repeats the generator's draw. The
    // selected index is therefore expected to be the one Load_Level picked among the three lines.
    Randomize(7);
    Load(7);
    ASSERT_EQ(form->lb_Store->Count(), 3);
    EXPECT_EQ(form->lb_Store->Line(2).substr(15, 5), "    4");
    EXPECT_EQ(form->Game.G_Count, 3);
    EXPECT_TRUE(form->Game.G_Random);
    Randomize(7);
    EXPECT_EQ(form->lb_Store->Item_Index(), Random(3));
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Level_Lists, Random_Choice_Reaches_Every_Line_Of_A_Timed_Level)
{
    folder.Write("Base/A.eq", catalogue);
    Start();
    std::set<int> chosen;
    // Between them, fifty seeds must select each of the three level-7 lines at least once.
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        Randomize(seed);
        Load(7);
        chosen.insert(form->lb_Store->Item_Index());
    }
    EXPECT_EQ(chosen, (std::set<int>{0, 1, 2}));
}

TEST_F(Level_Lists, Blank_Lines_Are_Not_Puzzles)
{
    // A trailing empty line is what editing the file by hand most often leaves.
    folder.Write("Base/A.eq", Catalogue_Line({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n\n" +
                                  Catalogue_Line({7, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n    \n \t\r\n" +
                                  Catalogue_Line({0, 2, 0, 2, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n\n");
    Start();
    Load(0);
    // Blank lines and lines of spaces, a tab or a carriage return are dropped, leaving two level-0
    // lines and one level-7 line.
    EXPECT_EQ(form->lb_Store->Count(), 2);
    EXPECT_EQ(form->lb_Store->Item_Index(), 0);
    Load(7);
    EXPECT_EQ(form->lb_Store->Count(), 1);
    EXPECT_EQ(form->Game.G_Count, 1);
    EXPECT_TRUE(host.errors.empty()) << host.errors[0];
}

TEST_F(Level_Lists, A_Bad_Line_Blocks_Only_Its_Own_Level)
{
    folder.Write("Base/A.eq", Catalogue_Line({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n" +
                                  "    3    2    0    1    x    0    1    1    0    0    0    0\n" +
                                  "  abc    2    0    1    0    0    1    1    0    0    0    0\n" +
                                  Catalogue_Line({7, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n");
    Start();
    // The line whose level cannot be read is reported once, at start.
    ASSERT_EQ(host.errors.size(), 1u);
    // Rows are counted from 1 over the whole file, so the level "  abc" is on row 3.
    EXPECT_EQ(host.errors[0], "Plik " + folder.Path() +
                                  "Base/A.eq: w wierszu 3 poziom w kolumnach 1–5 („  abc”) nie jest liczbą "
                                  "całkowitą; ten wiersz pominięto.");
    Load(0);
    EXPECT_EQ(form->lb_Store->Count(), 1);
    Load(7);
    EXPECT_EQ(form->lb_Store->Count(), 1);
    // Level 0 still starts untimed and adds no error.
    Start_Game(false, 0);
    EXPECT_EQ(form->Game.State, State_Code::Untimed);
    EXPECT_EQ(host.errors.size(), 1u);
    // A line whose other fields are broken fails when its level is played.
    Start_Game(false, 3);
    ASSERT_EQ(host.errors.size(), 2u);
    // Row 2 has "x" in its fifth field, columns 21–25. Its level 3 was read, so the line is only
    // refused when level 3 starts.
    EXPECT_NE(host.errors[1].find("wiersz 2, kolumny 21–25"), std::string::npos) << host.errors[1];
}

TEST_F(Level_Lists, Many_Lines_Without_A_Level_Share_One_Report)
{
    std::string catalogue = Catalogue_Line({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n";
    for (int i = 0; i < 12; ++i)
        catalogue += "zła linia " + std::to_string(i) + "\n";
    folder.Write("Base/A.eq", catalogue);
    Start();
    ASSERT_EQ(host.errors.size(), 1u);
    // Twelve bad lines, on rows 2 to 13, share one message that names only the first ten rows.
    EXPECT_EQ(host.errors[0], "Plik " + folder.Path() +
                                  "Base/A.eq: w 12 wierszach (pierwsze to 2, 3, 4, 5, 6, 7, 8, 9, 10, 11) poziom w "
                                  "kolumnach 1–5 nie jest liczbą całkowitą; te wiersze pominięto.");
    Load(0);
    EXPECT_EQ(form->lb_Store->Count(), 1);
    EXPECT_EQ(host.errors.size(), 1u);
}

TEST_F(Level_Lists, A_Level_Without_Lines_Gives_An_Empty_List)
{
    folder.Write("Base/A.eq", catalogue);
    Start();
    Load(5);
    // An empty level is no error: the list has no selection (-1) and the game count is 0.
    EXPECT_EQ(form->lb_Store->Count(), 0);
    EXPECT_EQ(form->lb_Store->Item_Index(), -1);
    EXPECT_EQ(form->Game.G_Count, 0);
    EXPECT_TRUE(host.errors.empty());
}

} // namespace
