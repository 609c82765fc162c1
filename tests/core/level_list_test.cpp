/*
 * Checks how a level's puzzle list is gathered from the catalogue: which lines belong to it and in
 * what order, the generator's choice of the first line for timed levels, and how bad lines are
 * reported. Each test writes its catalogue before Start, then reads the result through Level_List,
 * Selected_Line and the board the stall builds.
 */
#include "tests/core/stall_fixture.h"

#include <set>

namespace {

class Level_List : public Stall_Test {
protected:
    // Catalogue lines at levels 0, 7, 0, 3, 7, 7, told apart by their first count.
    const std::string catalogue = Puzzle_Text({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n" +
                                  Puzzle_Text({7, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n" +
                                  Puzzle_Text({0, 2, 0, 2, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n" +
                                  Puzzle_Text({3, 3, 0, 1, 1, 1, 1, 1, 0, 0, 1, 2}) + "\n" +
                                  Puzzle_Text({7, 2, 0, 3, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n" +
                                  Puzzle_Text({7, 2, 0, 4, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n";

    std::string First_Count(int index) const
    {
        // Column 15 begins the fourth five-wide field, the count that tells these lines apart.
        return stall->Level_List()[static_cast<std::size_t>(index)].text.substr(15, 5);
    }
};

TEST_F(Level_List, Holds_The_Lines_Of_The_Level_In_Catalogue_Order)
{
    folder.Write("Base/A.eq", catalogue);
    Start();
    Start_Game(Mode::Warm_Up, 0);
    // Warm-up button 0 plays level 0, whose two lines keep their file order.
    ASSERT_EQ(stall->Level_List().size(), 2u);
    EXPECT_EQ(First_Count(0), "    1");
    EXPECT_EQ(First_Count(1), "    2");
    EXPECT_EQ(stall->Selected_Line(), 0);
    EXPECT_EQ(stall->Game().list_size, 2);
    EXPECT_FALSE(stall->Game().random_order);

    // Play button 0 gathers the three level-7 lines, the third being the one whose fourth field is
    // 4.
    Start_Game(Mode::Play, 0);
    ASSERT_EQ(stall->Level_List().size(), 3u);
    EXPECT_EQ(First_Count(2), "    4");
    EXPECT_TRUE(stall->Game().random_order);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Level_List, Keeps_The_File_Order_Where_No_Sort_Would_Give_It)
{
    // A warm-up level of three lines: three kinds, then two kinds with 2 and
    // with 1 of the first fruit. Sorted by text, kinds or counts they would
    // come the other way round.
    folder.Write("Base/A.eq", Puzzle_Text({0, 3, 0, 1, 1, 1, 1, 1, 0, 0, 1, 2}) + "\n" +
                                  Puzzle_Text({0, 2, 0, 2, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n" +
                                  Puzzle_Text({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n");
    Start();
    Start_Game(Mode::Warm_Up, 0);
    ASSERT_EQ(stall->Level_List().size(), 3u);
    // Each entry's number follows its position, from 1 to 3.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(stall->Level_List()[static_cast<std::size_t>(i)].number, i + 1);
    // And the warm-up plays them in that order: told apart by their kinds and
    // the pieces in the first basket.
    struct Played {
        int kinds;
        std::size_t first_basket;
    };
    // The first basket's size is the sum of fields 3 to 5 of the line, counting from 0: 1 + 1 + 1,
    // then 2, then 1.
    const Played played[] = {{3, 3}, {2, 2}, {2, 1}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(stall->Selected_Line(), i);
        EXPECT_EQ(stall->Board().kinds, played[i].kinds);
        EXPECT_EQ(stall->Board().baskets[0].size(), played[i].first_basket);
        if (i < 2)
            Solve_And_Go_On();
    }
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Level_List, A_Timed_Level_Starts_On_A_Line_Drawn_From_The_Generator)
{
    folder.Write("Base/A.eq", catalogue);
    Start();
    Do([this] { stall->Choose_Mode(Mode::Play); });
    std::set<int> chosen;
    // Each seed starts the game afresh. A generator with the same seed must draw the same line out
    // of three, and over 50 seeds every line is drawn at least once.
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        random.Randomize(seed);
        Do([this] { stall->Toggle_Start(); });
        Random_Generator same(seed);
        EXPECT_EQ(stall->Selected_Line(), same.Random(3));
        chosen.insert(stall->Selected_Line());
        // Stopped again, so the next Toggle_Start begins a new game.
        Do([this] { stall->Toggle_Start(); });
    }
    EXPECT_EQ(chosen, (std::set<int>{0, 1, 2}));
}

TEST_F(Level_List, A_Bad_Line_Blocks_Only_Its_Own_Level)
{
    // The second line is level 3 with an x in its fifth field, the third line's level cannot be
    // read, and a blank line follows.
    folder.Write("Base/A.eq", Puzzle_Text({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n" +
                                  "    3    2    0    1    x    0    1    1    0    0    0    0\n" +
                                  "  abc    2    0    1    0    0    1    1    0    0    0    0\n\n" +
                                  Puzzle_Text({7, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n");
    Start();
    // The line whose level cannot be read is reported once, at start.
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find("w wierszu 3 poziom"), std::string::npos) << host.errors[0];
    // Levels 0 and 7 still start and add no error.
    Start_Game(Mode::Warm_Up, 0);
    EXPECT_EQ(stall->Game().state, Game_State::Untimed);
    Start_Game(Mode::Play, 0);
    EXPECT_EQ(stall->Game().state, Game_State::Timed);
    EXPECT_EQ(host.errors.size(), 1u);
    // A line whose other fields are broken fails when its level is played.
    Start_Game(Mode::Warm_Up, 3);
    ASSERT_EQ(host.errors.size(), 2u);
    EXPECT_NE(host.errors[1].find("wiersz 2: gra nie może zagrać tej zagadki: kolumny 21–25"), std::string::npos)
        << host.errors[1];
    EXPECT_EQ(stall->Game().state, Game_State::Idle);
}

TEST_F(Level_List, Starting_A_Level_Without_Puzzles_Names_It_As_The_Player_Chose_It)
{
    folder.Write("Base/A.eq", catalogue);
    Start();
    // Warm-up button 5 means level 5, which has no lines in this catalogue.
    Start_Game(Mode::Warm_Up, 5);
    ASSERT_EQ(host.errors.size(), 1u);
    // The message gives the button counted from one as well as the catalogue level.
    EXPECT_EQ(host.errors[0], "W pliku " + folder.Path() +
                                  "Base/A.eq nie ma żadnej zagadki poziomu 6 rozgrzewki (w katalogu poziom 5).");
    EXPECT_TRUE(stall->Level_List().empty());
    EXPECT_EQ(stall->Game().list_size, 0);
    EXPECT_EQ(stall->Game().state, Game_State::Idle);
    EXPECT_FALSE(stall->Game_On());
    // Later ticks do not repeat the error.
    Tick(3);
    EXPECT_EQ(host.errors.size(), 1u);
}

} // namespace
