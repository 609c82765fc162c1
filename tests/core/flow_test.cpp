/*
 * Drives whole games through Stall_Test: warm-up and timed levels up to the message panel, the
 * clock and progress bar, reseeding from the host clock, points and merchant status, the riddle
 * level, the panel's choices, and how a puzzle that cannot be built stops the game. Each test
 * starts the stall, begins a game with Start_Game, and moves it on with Solve_And_Go_On and Tick.
 * Results are read back through the stall's getters and through the cues, errors and closes the
 * host recorded.
 */
#include "tests/core/stall_fixture.h"

#include <functional>
#include <vector>

namespace {

using Flow = Stall_Test;

TEST_F(Flow, A_Warm_Up_Level_Ends_With_The_Message_Panel)
{
    Start();
    Start_Game(Mode::Warm_Up, 2);
    EXPECT_TRUE(stall->Game_On());
    EXPECT_EQ(stall->Selected_Line(), 0);
    Tick();
    EXPECT_EQ(stall->Progress(), 900);

    Solve_And_Go_On();
    EXPECT_EQ(stall->Game().state, Game_State::Untimed);
    EXPECT_EQ(stall->Selected_Line(), 1);
    EXPECT_EQ(stall->Board().kinds, 3);
    Tick();
    EXPECT_EQ(stall->Progress(), 1800);

    Solve_And_Go_On();
    EXPECT_EQ(stall->Message_Shown(), Message::Level_Done);
    EXPECT_EQ(stall->Game().state, Game_State::Next_Due);
    // In Next_Due, ticks leave the panel up; nothing moves on until a choice is made.
    Tick(5);
    EXPECT_EQ(stall->Message_Shown(), Message::Level_Done);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Flow, The_Warm_Up_Bar_Shows_How_Far_Through_The_List)
{
    std::string catalogue;
    for (int i = 0; i < 5; ++i)
        catalogue += Puzzle_Text({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n";
    folder.Write("Base/A.eq", catalogue);
    Start();
    Start_Game(Mode::Warm_Up, 0);
    Tick();
    EXPECT_EQ(stall->Progress(), 360);
    for (int puzzle = 2; puzzle <= 5; ++puzzle)
        Solve_And_Go_On();
    EXPECT_EQ(stall->Selected_Line(), 4);
    Tick();
    EXPECT_EQ(stall->Progress(), 1800);
}

TEST_F(Flow, A_Timed_Game_Ends_After_1801_Ticks_With_The_Prices_Shown)
{
    Start();
    Start_Game(Mode::Play, 0);
    ASSERT_EQ(stall->Game().state, Game_State::Timed);
    EXPECT_TRUE(stall->Game().random_order);
    // One row found, one left wrong, with the keypad open on it.
    Enter(0, Right_Digit(0));
    // Any digit but the right one, 2 if the right digit is 1 and 1 otherwise, so the row is left
    // wrong.
    Enter(1, Right_Digit(1) == 1 ? 2 : 1);
    ASSERT_TRUE(stall->Row(1).wrong);
    // The keypad stays open on the wrong row, so the test can check that time over closes it.
    Do([this] { stall->Open_Row(1); });

    // Ticks 1 to 1799 keep the game timed. The 1800th ends the time with the bar full, and the
    // 1801st goes to Idle with the bar at 0.
    Tick(1799);
    EXPECT_EQ(stall->Game().state, Game_State::Timed);
    Tick();
    EXPECT_EQ(stall->Game().state, Game_State::Time_Over);
    EXPECT_EQ(stall->Progress(), 1800);
    Tick();
    EXPECT_EQ(stall->Game().state, Game_State::Idle);
    EXPECT_EQ(stall->Progress(), 0);
    EXPECT_FALSE(stall->Keypad_Row());
    EXPECT_EQ(stall->Message_Shown(), Message::Time_Over);
    EXPECT_EQ(stall->Result(), Result_Line::Prices_Shown);
    // Time over writes each row's real price into entered and clears wrong, but found stays only
    // on the row the player solved.
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(stall->Row(row).entered, stall->Board().prices[static_cast<std::size_t>(row)]);
        EXPECT_FALSE(stall->Row(row).wrong);
        EXPECT_EQ(stall->Row(row).found, row == 0);
    }
    EXPECT_TRUE(stall->Game_On());
}

TEST_F(Flow, The_Clock_Stands_Still_While_A_Solved_Puzzle_Waits)
{
    Start();
    Start_Game(Mode::Play, 0);
    Tick(10);
    Solve_Puzzle();
    Tick(50);
    // Solved after 10 ticks, so the 50 ticks spent waiting do not count.
    EXPECT_EQ(stall->Progress(), 10);
    Do([this] { stall->Go_On(); });
    // The tick after Go_On brings back the Timed state without moving the bar, so three more ticks
    // make 10 + 3 = 13.
    Tick();
    EXPECT_EQ(stall->Game().state, Game_State::Timed);
    Tick(3);
    EXPECT_EQ(stall->Progress(), 13);
}

TEST_F(Flow, Timed_Puzzles_Come_At_Random_After_A_Reseed_From_The_Clock)
{
    std::string catalogue;
    for (int i = 0; i < 6; ++i)
        catalogue += Puzzle_Text({7, 2, 0, i + 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n";
    folder.Write("Base/A.eq", catalogue);
    Start();
    Start_Game(Mode::Play, 0);
    // Set after the game starts, so only the reseed for the next puzzle uses 99.
    host.seed = 99;
    Solve_And_Go_On();
    // A generator seeded with 99 draws the same index out of six, which matches only if the stall
    // reseeds from Clock_Seed before drawing.
    Random_Generator same(99);
    EXPECT_EQ(stall->Selected_Line(), same.Random(6));
    EXPECT_EQ(stall->Game().state, Game_State::Timed);
}

TEST_F(Flow, Points_Double_From_Level_To_Level)
{
    Start();
    Start_Game(Mode::Play, 2);
    for (int puzzle = 0; puzzle < 3; ++puzzle)
        Solve_And_Go_On();
    // Button 2 earns 4 points a puzzle: 3 × 4 = 12.
    EXPECT_EQ(stall->Score().current, 12);
    EXPECT_EQ(stall->Score().best, 12);

    // A new game keeps the best score and starts the current one afresh.
    Do([this] { stall->Toggle_Start(); });
    EXPECT_FALSE(stall->Game_On());
    // Stopping the game plays cue 2.
    EXPECT_EQ(host.Cues().back(), 2);
    Start_Game(Mode::Play, 0);
    EXPECT_EQ(stall->Score().current, 0);
    EXPECT_EQ(stall->Score().best, 12);
    // Points double with each play button, from 1 at button 0 to 32 at button 5, and the riddle
    // button earns none.
    const std::int32_t expected[] = {1, 2, 4, 8, 16, 32, 0};
    for (int button = 0; button <= 6; ++button)
        EXPECT_EQ(Level_Points(button), expected[button]) << button;
}

TEST_F(Flow, Merchant_Status_Comes_Above_The_Threshold_Once)
{
    Start();
    // Merchant status needs a best score above this threshold, not equal to it.
    ASSERT_EQ(stall->Merchant_Threshold(), 20);
    Start_Game(Mode::Play, 2);
    for (int puzzle = 0; puzzle < 5; ++puzzle)
        Solve_And_Go_On();
    // Five puzzles at 4 points reach exactly 20, which is not above the threshold.
    EXPECT_EQ(stall->Score().best, 20);
    EXPECT_FALSE(stall->Merchant());

    Start_Game(Mode::Play, 0);
    // Button 0 gives 1 point a puzzle, so the best stays at 20 until the 21st solve.
    for (int puzzle = 0; puzzle < 20; ++puzzle)
        Solve_And_Go_On();
    EXPECT_EQ(stall->Score().current, 20);
    EXPECT_FALSE(stall->Merchant());
    Solve_And_Go_On();
    EXPECT_EQ(stall->Score().best, 21);
    EXPECT_TRUE(stall->Merchant());

    // One more solve after becoming a merchant must not play cue 8 again.
    Solve_And_Go_On();
    int merchant_cues = 0;
    for (int cue : host.Cues())
        merchant_cues += cue == 8;
    EXPECT_EQ(merchant_cues, 1);
}

TEST_F(Flow, The_Riddle_Level_Opens_To_Merchants_Only_And_Ends_With_Its_Closing_Line)
{
    // Written before Start, so the stall loads this file, and its 0 lets one point be enough.
    folder.Write("Base/B.eq", "    0\n");
    Start();
    Do([this] { stall->Choose_Mode(Mode::Play); });
    // Button 6 picks the riddle level, which is closed to non-merchants: start and next level are
    // refused, and the start toggle does nothing.
    Do([this] { stall->Choose_Level(6); });
    EXPECT_FALSE(stall->Start_Allowed());
    EXPECT_FALSE(stall->Next_Level_Allowed());
    Do([this] { stall->Toggle_Start(); });
    EXPECT_FALSE(stall->Game_On());

    // One point makes a merchant.
    Start_Game(Mode::Play, 0);
    Solve_Puzzle();
    ASSERT_TRUE(stall->Merchant());
    Start_Game(Mode::Play, 6);
    // Play button 6 is catalogue level 13.
    EXPECT_EQ(stall->Game().Level_Played(), 13);
    EXPECT_EQ(stall->Result(), Result_Line::Riddle);
    EXPECT_EQ(stall->Game().state, Game_State::Untimed);
    Solve_Puzzle();
    // Solving a riddle plays cue 7 and shows the solved line, then waits for Go_On.
    EXPECT_EQ(host.Cues().back(), 7);
    EXPECT_EQ(stall->Result(), Result_Line::Riddle_Solved);
    Do([this] { stall->Go_On(); });
    Tick();
    // The second riddle ends the list, giving Riddles_Done with its own result line and no message
    // panel.
    Solve_And_Go_On();
    EXPECT_EQ(stall->Game().state, Game_State::Riddles_Done);
    EXPECT_EQ(stall->Result(), Result_Line::Riddles_Done);
    EXPECT_EQ(stall->Message_Shown(), Message::None);

    // Go_On is ignored in Riddles_Done; only the start toggle leaves it, and that clears the
    // board.
    Do([this] { stall->Go_On(); });
    EXPECT_EQ(stall->Game().state, Game_State::Riddles_Done);
    Do([this] { stall->Toggle_Start(); });
    EXPECT_EQ(stall->Game().state, Game_State::Idle);
    EXPECT_FALSE(stall->Row(0).shown);
    EXPECT_FALSE(stall->Customer_Shown(0));
}

TEST_F(Flow, Mode_And_Level_Stay_As_They_Were_While_A_Game_Is_On)
{
    folder.Write("Base/B.eq", "    0\n");
    Start();
    // One point makes a merchant, so the riddles can be played too.
    Start_Game(Mode::Play, 0);
    Solve_Puzzle();
    ASSERT_TRUE(stall->Merchant());
    // Takes a snapshot of the game, flips the mode and presses every level button, then checks
    // that nothing the game depends on has moved; the tick afterwards shows whether the clock
    // still runs.
    const auto try_to_choose = [this] {
        const Game_Status before = stall->Game();
        const int progress = stall->Progress();
        const std::int32_t points = stall->Score().current;
        Do([this] { stall->Choose_Mode(stall->Chosen_Mode() == Mode::Play ? Mode::Warm_Up : Mode::Play); });
        for (int button = 0; button < Level_Buttons; ++button)
            Do([this, button] { stall->Choose_Level(button); });
        EXPECT_EQ(stall->Game().Level_Played(), before.Level_Played());
        EXPECT_EQ(stall->Game().button, before.button);
        EXPECT_EQ(stall->Game().mode_base, before.mode_base);
        EXPECT_EQ(stall->Game().state, before.state);
        // Scores are shown exactly when the level being played is timed, whatever was pressed.
        EXPECT_EQ(stall->Scores_Shown(), Is_Timed_Level(before.Level_Played()));
        EXPECT_EQ(stall->Progress(), progress);
        EXPECT_EQ(stall->Score().current, points);
        Tick();
        if (before.state == Game_State::Timed) {
            EXPECT_EQ(stall->Progress(), progress + 1) << "the clock runs on";
        }
    };
    {
        // The checks run in three situations: a solved puzzle waiting for Go_On, a timed puzzle
        // with its clock running, and a riddle.
        SCOPED_TRACE("solved, waiting for the click");
        try_to_choose();
    }
    Start_Game(Mode::Play, 2);
    {
        SCOPED_TRACE("a timed puzzle");
        Tick(10);
        try_to_choose();
    }
    Start_Game(Mode::Play, 6);
    {
        SCOPED_TRACE("a riddle");
        ASSERT_EQ(stall->Game().Level_Played(), Riddle_Level);
        try_to_choose();
    }
    Do([this] { stall->Toggle_Start(); });
    Do([this] { stall->Choose_Level(1); });
    EXPECT_EQ(stall->Game().Level_Played(), First_Play_Level + 1) << "idle again, the level buttons answer";
}

TEST_F(Flow, Message_Panel_Choices)
{
    Start();
    // Warm-up button 6 is the last warm-up level, and two solves reach its message panel.
    Start_Game(Mode::Warm_Up, 6);
    Solve_And_Go_On();
    Solve_And_Go_On();
    ASSERT_EQ(stall->Message_Shown(), Message::Level_Done);

    // The next level after the last warm-up level is the first play level.
    Do([this] { stall->Choose(Choice::Next_Level); });
    EXPECT_EQ(stall->Game().Level_Played(), 7);
    EXPECT_EQ(stall->Chosen_Mode(), Mode::Play);
    // The next level takes the play rules: button 0, scores shown, random order and a running
    // clock.
    EXPECT_EQ(stall->Game().button, 0);
    EXPECT_TRUE(stall->Scores_Shown());
    EXPECT_TRUE(stall->Game().random_order);
    EXPECT_EQ(stall->Game().state, Game_State::Timed);
    EXPECT_EQ(stall->Message_Shown(), Message::None);

    // No choice is taken while the panel is not up.
    Do([this] { stall->Choose(Choice::End_Game); });
    EXPECT_EQ(host.closes, 0);

    // 1801 ticks run the clock out and bring up the Time_Over panel, as in the timed-game test.
    Tick(1801);
    ASSERT_EQ(stall->Message_Shown(), Message::Time_Over);
    // Same level restarts level 7 with a fresh clock.
    Do([this] { stall->Choose(Choice::Same_Level); });
    EXPECT_EQ(stall->Game().Level_Played(), 7);
    EXPECT_EQ(stall->Game().state, Game_State::Timed);

    Tick(1801);
    // Choose level stops the game and hides the panel.
    Do([this] { stall->Choose(Choice::Choose_Level); });
    EXPECT_FALSE(stall->Game_On());
    EXPECT_EQ(stall->Game().state, Game_State::Idle);
    EXPECT_EQ(stall->Message_Shown(), Message::None);

    Start_Game(Mode::Play, 0);
    Tick(1801);
    // End game asks the host to close the window, once.
    Do([this] { stall->Choose(Choice::End_Game); });
    EXPECT_EQ(host.closes, 1);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Flow, From_Level_12_The_Riddle_Level_Opens_Without_Merchant_Status_And_Can_Be_Left)
{
    Start();
    // Play button 5 is level 12; letting its time run out opens the panel, whose Next_Level leads
    // to 13.
    Start_Game(Mode::Play, 5);
    Tick(1801);
    ASSERT_EQ(stall->Message_Shown(), Message::Time_Over);
    Do([this] { stall->Choose(Choice::Next_Level); });
    // Reached this way, the riddle level opens even though the player is no merchant, and it still
    // refuses a next level.
    EXPECT_EQ(stall->Game().Level_Played(), 13);
    EXPECT_EQ(stall->Game().state, Game_State::Untimed);
    EXPECT_TRUE(stall->Scores_Shown());
    EXPECT_FALSE(stall->Merchant());
    EXPECT_TRUE(stall->Game_On());
    EXPECT_FALSE(stall->Next_Level_Allowed());
    // Riddles solved here earn nothing.
    Solve_Puzzle();
    EXPECT_EQ(stall->Score().current, 0);
    Do([this] { stall->Go_On(); });
    Tick();
    Solve_And_Go_On();
    ASSERT_EQ(stall->Game().state, Game_State::Riddles_Done);

    // The way out: the start toggle, down since the timed game, still lets go.
    EXPECT_TRUE(stall->Start_Allowed());
    Do([this] { stall->Toggle_Start(); });
    EXPECT_EQ(stall->Game().state, Game_State::Idle);
    EXPECT_FALSE(stall->Game_On());
    // Released, it no longer starts the riddle level; the level buttons answer.
    EXPECT_FALSE(stall->Start_Allowed());
    EXPECT_TRUE(stall->Choosing_Allowed());
    Do([this] { stall->Choose_Level(2); });
    // Play button 2 is level 9.
    EXPECT_EQ(stall->Game().Level_Played(), 9);
    Do([this] { stall->Toggle_Start(); });
    EXPECT_EQ(stall->Game().state, Game_State::Timed);
    // A running timed game locks the level buttons again.
    EXPECT_FALSE(stall->Choosing_Allowed());
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Flow, A_Next_Puzzle_That_Cannot_Be_Built_Stops_The_Game_With_One_Error)
{
    Start();
    Start_Game(Mode::Warm_Up, 0);
    Solve_Puzzle();
    Do([this] { stall->Go_On(); });
    folder.Remove("Base/D.bb");
    // D.bb is removed after Go_On, so the build that fails is the one a tick makes for the next
    // puzzle; 20 ticks show it is reported once and not retried.
    Tick(20);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find("D.bb"), std::string::npos) << host.errors[0];
    EXPECT_EQ(stall->Game().state, Game_State::Idle);
    EXPECT_FALSE(stall->Game_On());
    EXPECT_FALSE(stall->Customer_Shown(0));
    // The player can choose again.
    folder.Write_Pictures();
    Start_Game(Mode::Warm_Up, 1);
    EXPECT_EQ(stall->Game().state, Game_State::Untimed);
}

// Every way of building a puzzle stops the game when the build fails, rather
// than leaving a half-drawn board with the start toggle held down.
TEST_F(Flow, A_Puzzle_That_Cannot_Be_Built_Stops_The_Game_On_Every_Path)
{
    // Each path is one way the stall builds a puzzle. Paths marked from_message_panel first finish
    // warm-up level 1, so that their panel choice is on offer.
    struct Path {
        const char* what;
        bool from_message_panel; // warm-up level 1 to its end first
        std::function<void(Stall&)> build;
    };
    const Path paths[] = {
        {"start toggle", false, [](Stall& stall) { stall.Toggle_Start(); }},
        {"same level again", true, [](Stall& stall) { stall.Choose(Choice::Same_Level); }},
        {"next level", true, [](Stall& stall) { stall.Choose(Choice::Next_Level); }},
        {"a line of the level list", false, [](Stall& stall) { stall.Play_Line(0); }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.what);
        // A fresh host for each path clears errors, cues and loads, and its picture folder is set
        // again so that loads read the store removed below.
        host = Fake_Host();
        host.picture_folder = folder.Path() + "Base/";
        folder.Write_Pictures();
        Start();
        // Every path but the start toggle needs a game already running before its call.
        if (std::string(path.what) != "start toggle")
            Do([this] { stall->Toggle_Start(); });
        if (path.from_message_panel) {
            Solve_And_Go_On();
            Solve_And_Go_On();
        }
        // Each path must stand where its call takes effect: the panel is up only for the two panel
        // choices.
        ASSERT_EQ(stall->Message_Shown() != Message::None, path.from_message_panel);
        ASSERT_TRUE(host.errors.empty()) << host.errors[0];

        // Removed only now, so the failure comes from this build and not from the setup.
        folder.Remove("Base/D.bb");
        Do([&] { path.build(*stall); });

        ASSERT_EQ(host.errors.size(), 1u);
        EXPECT_NE(host.errors[0].find("D.bb"), std::string::npos) << host.errors[0];
        EXPECT_EQ(stall->Game().state, Game_State::Idle);
        EXPECT_FALSE(stall->Game_On());
        EXPECT_EQ(stall->Message_Shown(), Message::None);
        EXPECT_FALSE(stall->Row(0).shown);
        // Nothing tries again on its own.
        Tick();
        EXPECT_EQ(host.errors.size(), 1u);
    }
}

} // namespace
