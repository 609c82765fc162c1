/*
 * Tests the stall's start-up and its idle controls. It checks the state after a clean start and
 * that each bad data file gets one error while start-up goes on. It checks the threshold fallback
 * that keeps the riddle level shut, the errors naming a missing catalogue, and the use of
 * whichever catalogue and level files the folders name. It also checks how the mode and level
 * buttons set the played level and scoring, the sound toggle and the logo's exit marker. Each case
 * starts through the fixture's Start().
 */
#include "tests/core/stall_fixture.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

namespace {

using Start_Up = Stall_Test;

TEST_F(Start_Up, Opens_Idle_On_Warm_Up_Level_1_With_The_Start_Cue)
{
    Start();
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(stall->Game().state, Game_State::Idle);
    EXPECT_EQ(stall->Game().Level_Played(), 0);
    // A list size of -1 means no puzzle list has been drawn yet.
    EXPECT_EQ(stall->Game().list_size, -1);
    EXPECT_EQ(stall->Chosen_Mode(), Mode::Warm_Up);
    EXPECT_FALSE(stall->Game_On());
    EXPECT_FALSE(stall->Scores_Shown());
    EXPECT_EQ(stall->Result(), Result_Line::Question);
    EXPECT_EQ(stall->Merchant_Threshold(), 20);
    EXPECT_TRUE(stall->Sound_On());
    // A clean start plays only cue 0.
    EXPECT_EQ(host.Cues(), std::vector<int>{0});
}

TEST_F(Start_Up, Each_Bad_Data_File_Gets_Its_Own_Error_And_The_Rest_Of_Start_Up_Runs)
{
    struct Case {
        const char* what;
        const char* remove;
        const char* descriptions;
        std::vector<std::string> named; // one error per entry, in this order
        bool threshold_read;
    };
    // Removing the whole Base folder loses both files, so two errors come in file order. Only
    // cases that leave B.eq readable keep the threshold of 20.
    const Case cases[] = {
        {"no Base folder", "Base", nullptr, {"Base/A.eq", "Base/B.eq"}, false},
        {"no catalogue", "Base/A.eq", nullptr, {"Base/A.eq"}, true},
        {"no level descriptions", "Base/B.eq", nullptr, {"Base/B.eq"}, false},
        {"empty level descriptions", nullptr, "", {"Base/B.eq"}, false},
        {"threshold not an integer", nullptr, "sto\nopis\n", {"„sto”"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host = Fake_Host();
        folder.Write("Base/A.eq", Small_Catalogue());
        // A null text writes the usual threshold file.
        folder.Write("Base/B.eq", c.descriptions != nullptr ? c.descriptions : "   20\n");
        if (c.remove != nullptr)
            folder.Remove(c.remove);
        Start();

        ASSERT_EQ(host.errors.size(), c.named.size());
        for (std::size_t i = 0; i < c.named.size(); ++i) {
            EXPECT_NE(host.errors[i].find(c.named[i]), std::string::npos) << host.errors[i];
            // Every error message ends with a full stop.
            EXPECT_EQ(host.errors[i].back(), '.');
        }
        // Without a threshold no score makes the player a merchant.
        EXPECT_EQ(stall->Merchant_Threshold(), c.threshold_read ? 20 : std::numeric_limits<std::int32_t>::max());
        EXPECT_TRUE(stall->Sound_On());
        EXPECT_EQ(host.Cues(), std::vector<int>{0});
        // B.eq is restored and a removed Base folder is created again, so the next case starts
        // from the usual files.
        folder.Write("Base/B.eq", "   20\n");
        if (std::string(c.what) == "no Base folder")
            std::filesystem::create_directory(folder.Path() + "Base");
    }
}

TEST_F(Start_Up, Without_A_Threshold_No_Score_Opens_The_Riddle_Level)
{
    folder.Remove("Base/B.eq");
    Start();
    ASSERT_EQ(host.errors.size(), 1u);
    // Button 5 in play mode is worth 32 points a puzzle, so three solved puzzles make 96. That
    // stays below the int32 maximum used as the fallback, so the player is not a merchant and the
    // riddle level will not start.
    Start_Game(Mode::Play, 5);
    for (int puzzle = 0; puzzle < 3; ++puzzle)
        Solve_And_Go_On();
    EXPECT_EQ(stall->Score().best, 96);
    EXPECT_FALSE(stall->Merchant());
    Start_Game(Mode::Play, 6);
    EXPECT_FALSE(stall->Start_Allowed());
    EXPECT_EQ(stall->Game().state, Game_State::Idle);
}

TEST_F(Start_Up, Without_A_Catalogue_Every_Game_Names_The_Missing_File)
{
    folder.Remove("Base/A.eq");
    Start();
    Start_Game(Mode::Warm_Up, 0);
    ASSERT_EQ(host.errors.size(), 2u);
    // The message names the catalogue's full path, the level as the player chose it and its
    // catalogue level 0.
    EXPECT_EQ(host.errors[1], "W pliku " + folder.Path() +
                                  "Base/A.eq nie ma żadnej zagadki poziomu 1 rozgrzewki (w katalogu poziom 0).");
    EXPECT_FALSE(stall->Game_On());
}

TEST_F(Start_Up, Plays_The_Puzzle_Files_The_Folders_Name_And_Reports_Them_By_That_Name)
{
    // A class's set: one warm-up puzzle of three fruits, a threshold of 5.
    folder.Write("Work/class_A.eq", Puzzle_Text({0, 3, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}) + "\n");
    folder.Write("Work/class_B.eq", "    5\n");
    // The folders are redirected before Start, because Start reads whichever catalogue and level
    // file they name.
    folders.catalogue = folder.Path() + "Work/class_A.eq";
    folders.level_file = folder.Path() + "Work/class_B.eq";
    Start();
    ASSERT_TRUE(host.errors.empty()) << host.errors[0];
    EXPECT_EQ(stall->Merchant_Threshold(), 5);
    Start_Game(Mode::Warm_Up, 0);
    EXPECT_EQ(stall->Board().kinds, 3);
    EXPECT_EQ(stall->Game().list_size, 1);

    // The second round uses an unreadable level field and an empty threshold file; each error must
    // carry its own file's full path.
    folder.Write("Work/class_A.eq", "  zly\n");
    folder.Write("Work/class_B.eq", "");
    host = Fake_Host();
    Start();
    ASSERT_EQ(host.errors.size(), 2u);
    EXPECT_NE(host.errors[0].find(folder.Path() + "Work/class_A.eq"), std::string::npos) << host.errors[0];
    EXPECT_NE(host.errors[1].find(folder.Path() + "Work/class_B.eq"), std::string::npos) << host.errors[1];
}

TEST_F(Start_Up, Mode_And_Level_Choose_The_Level_And_Whether_It_Scores)
{
    Start();
    struct Step {
        const char* what;
        std::optional<Mode> mode;
        int button; // -1: the mode is chosen
        int s_level;
        bool scores;
    };
    // The played level is the mode's base plus the button, with base 0 for warm-up and 7 for play.
    // So play with button 5 is 12 and play with button 6 is 13. Only play levels below the riddle
    // level show scores.
    const Step steps[] = {
        {"level 6", std::nullopt, 5, 5, false},         {"play mode", Mode::Play, -1, 12, true},
        {"riddles", std::nullopt, 6, 13, false},        {"play level 1", std::nullopt, 0, 7, true},
        {"warm-up mode", Mode::Warm_Up, -1, 0, false}, {"warm-up level 7", std::nullopt, 6, 6, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.mode)
            Do([&] { stall->Choose_Mode(*step.mode); });
        else
            Do([&] { stall->Choose_Level(step.button); });
        EXPECT_EQ(stall->Game().Level_Played(), step.s_level);
        EXPECT_EQ(stall->Scores_Shown(), step.scores);
        EXPECT_EQ(stall->Game().state, Game_State::Idle);
    }
    EXPECT_EQ(stall->Game().mode_base, 0);
    EXPECT_EQ(stall->Game().button, 6);
    // Cue 3 comes from choosing play and cue 4 from choosing warm-up; the level choices add no
    // cue.
    EXPECT_EQ(host.Cues(), (std::vector<int>{0, 3, 4}));
}

TEST_F(Start_Up, Sound_Toggle_Silences_And_Restores_Cues)
{
    Start();
    Do([this] { stall->Toggle_Sound(); });
    EXPECT_TRUE(stall->Sound_Muted());
    EXPECT_FALSE(stall->Sound_On());
    // While muted, choosing a mode adds no cue.
    Do([this] { stall->Choose_Mode(Mode::Play); });
    EXPECT_EQ(host.Cues(), std::vector<int>{0});
    Do([this] { stall->Toggle_Sound(); });
    EXPECT_TRUE(stall->Sound_On());
    Do([this] { stall->Choose_Mode(Mode::Warm_Up); });
    EXPECT_EQ(host.Cues(), (std::vector<int>{0, 4}));
}

TEST_F(Start_Up, Logo_Closes_The_Game_Only_With_The_Exit_Marker)
{
    Start();
    Do([this] { stall->Logo_Clicked(); });
    EXPECT_EQ(host.closes, 0);
    // The Work/A.txt file is the exit marker; once it exists, a logo click closes the game.
    folder.Write("Work/A.txt", "");
    Do([this] { stall->Logo_Clicked(); });
    EXPECT_EQ(host.closes, 1);
}

} // namespace
