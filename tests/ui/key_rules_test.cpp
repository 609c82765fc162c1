// Keys keep the game's rules as the mouse does: a game on keeps its mode and
// level, and keys go only where the child sees.
#include "tests/ui/window_fixture.h"
#include "ui/widgets/focus_ring.h"
#include "ui/widgets/game_buttons.h"
#include "ui/widgets/game_label.h"
#include "ui/widgets/panel.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>

#include <set>

namespace {

// Adds the list of controls a game must freeze, and a way into the riddle stage.
class Key_Rules : public Keys_Fixture {
protected:
    // The mode toggle first, then level buttons 0 to Level_Buttons − 1, in that order.
    std::vector<Strip_Button*> Choices() const
    {
        std::vector<Strip_Button*> choices{Strip("tb_Warm_Play")};
        const std::vector<Strip_Button*> levels = Find_All<Strip_Button>(*window, "tb_Level_", Level_Buttons);
        choices.insert(choices.end(), levels.begin(), levels.end());
        return choices;
    }
    // Play mode at level button 5 is started with Ctrl+N and left to run out. The loop ticks once
    // more than Time_Limit to reach Time_Over, and choosing the next level must lead to
    // Riddle_Level.
    void Play_Level_12_Out_Then_The_Riddles()
    {
        if (stall.Chosen_Mode() != Mode::Play)
            window->tb_Warm_PlayClick();
        window->Level_Click(5);
        Key(Qt::Key_N, Qt::ControlModifier);
        for (int tick = 0; tick <= Time_Limit; ++tick)
            window->t_GameTimer();
        ASSERT_EQ(stall.Message_Shown(), Message::Time_Over);
        window->Control_Game(Choice::Next_Level);
        ASSERT_EQ(stall.Game().Level_Played(), Riddle_Level);
    }
};

TEST_F(Key_Rules, During_A_Game_No_Key_Changes_The_Mode_Or_Level)
{
    // Escape first closes the help page the fixture starts with, so the keys reach the board.
    Key(Qt::Key_Escape);
    struct Game {
        const char* what;
        std::function<void()> start;
    };
    const Game games[] = {
        {"a timed game", [this] {
             if (stall.Chosen_Mode() != Mode::Play)
                 window->tb_Warm_PlayClick();
             window->Level_Click(2);
             Key(Qt::Key_N, Qt::ControlModifier);
         }},
        {"the riddles", [this] { Play_Level_12_Out_Then_The_Riddles(); }},
    };
    for (const Game& game : games) {
        SCOPED_TRACE(game.what);
        game.start();
        ASSERT_TRUE(stall.Game_On());
        // The status and progress are taken before the keys, so any change the keys make shows up
        // in the comparisons below.
        const Game_Status before = stall.Game();
        const int progress = stall.Progress();
        std::set<QWidget*> reached;
        // Twenty Tab and then twenty Backtab steps record every widget the focus lands on. Neither
        // the start toggle nor any choice may be one of them.
        for (Qt::Key walk : {Qt::Key_Tab, Qt::Key_Backtab}) {
            for (int step = 0; step < 20; ++step) {
                Key(walk);
                reached.insert(Focus());
            }
        }
        EXPECT_EQ(reached.count(Strip("tb_Start")), 0u) << "a Space there would give the game up";
        for (Strip_Button* choice : Choices()) {
            EXPECT_EQ(reached.count(choice), 0u) << choice->objectName().toStdString();
            // Inert even when a key reaches it some other way, and read so.
            choice->setFocus(Qt::OtherFocusReason);
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
                QTest::keyClick(choice, key);
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(choice);
            EXPECT_TRUE(read->state().disabled);
            EXPECT_TRUE(read->actionInterface()->actionNames().isEmpty());
            EXPECT_NE(choice->Current_Look(), Game_Button::Look::Disabled) << "the mouse player sees no change";
        }
        EXPECT_EQ(stall.Game().Level_Played(), before.Level_Played());
        EXPECT_EQ(stall.Game().button, before.button);
        EXPECT_EQ(stall.Chosen_Mode(), Mode::Play);
        EXPECT_TRUE(stall.Game_On());
        EXPECT_EQ(stall.Progress(), progress);
        EXPECT_EQ(stall.Score().current, 0);
        window->t_GameTimer();
        // Only a timed game is checked for its clock moving one step per tick.
        if (before.state == Game_State::Timed) {
            EXPECT_EQ(stall.Progress(), progress + 1) << "the clock runs on";
        }
        // Ctrl+N gives the game up, which must free every choice again.
        Key(Qt::Key_N, Qt::ControlModifier);
        ASSERT_FALSE(stall.Game_On());
        for (Strip_Button* choice : Choices()) {
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(choice)->state().disabled)
                << "the game over, the choice is the child's again";
        }
    }
}

TEST_F(Key_Rules, The_Help_Page_Takes_The_Keys_While_It_Is_Up)
{
    Key(Qt::Key_Escape);
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(Focus(), Label("l_Price_00"));
    Key(Qt::Key_F1);
    ASSERT_TRUE(window->Help_Shown());
    EXPECT_EQ(Focus(), Find<Panel>(*window, "_Help"));
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Tab, Qt::Key_Down}) {
        Key(key);
        EXPECT_EQ(Focus(), Find<Panel>(*window, "_Help"));
    }
    // Qt's digit key codes are consecutive, so Key_0 + digit gives Key_1 through Key_9.
    for (int digit = 1; digit <= 9; ++digit)
        Key(static_cast<Qt::Key>(Qt::Key_0 + digit));
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(stall.Row(0).entered) << "no price typed under the page";
    EXPECT_TRUE(stall.Game_On()) << "no game given up under the page";
    EXPECT_TRUE(Find<Panel>(*window, "p_Game")->isHidden()) << "nothing under the page to read";
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (dynamic_cast<Focus_Frame*>(widget) != nullptr) {
            EXPECT_FALSE(widget->isVisible()) << "no ring over the page's edges";
        }
    }
    Key(Qt::Key_Return);
    EXPECT_FALSE(window->Help_Shown());
    EXPECT_EQ(Focus(), Label("l_Price_00")) << "back where the child was";
    EXPECT_FALSE(stall.Row(0).entered);
}

// The help page ignores Return while another window is active. Once the game window is active
// again, it ignores an auto-repeated Return (the last constructor argument). Only a fresh press
// closes it.
TEST_F(Key_Rules, Keys_Of_Another_Window_Never_Reach_The_Game)
{
    ASSERT_TRUE(window->Help_Shown());
    QWidget box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(Find<Panel>(*window, "_Help"), Qt::Key_Return);
    EXPECT_TRUE(window->Help_Shown()) << "a key meant for the box";
    box.close();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // A Return held down on the box that closed repeats into the window.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString("\r"), true);
    QApplication::sendEvent(Find<Panel>(*window, "_Help"), &repeat);
    EXPECT_TRUE(window->Help_Shown());
    Key(Qt::Key_Return);
    EXPECT_FALSE(window->Help_Shown());
}

// Escape leaves the focus on the start toggle and a new game moves it to the first price row. Time
// over moves it to sb_Same, two Downs reach SpeedButton1, and Space ends the game. The focus then
// rests on the level button the game used.
TEST_F(Key_Rules, The_Focus_Goes_Where_The_Child_Goes_Next)
{
    Key(Qt::Key_Escape);
    EXPECT_EQ(Focus(), Strip("tb_Start")) << "the help page closed at the start";
    window->tb_Warm_PlayClick();
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Focus(), Label("l_Price_00"));
    for (int tick = 0; tick <= Time_Limit; ++tick)
        window->t_GameTimer();
    ASSERT_EQ(stall.Message_Shown(), Message::Time_Over);
    EXPECT_EQ(Focus(), Caption("sb_Same")) << "the panel that came up, read as it opens";
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    ASSERT_EQ(Focus(), Caption("SpeedButton1"));
    Key(Qt::Key_Space);
    ASSERT_FALSE(stall.Game_On());
    EXPECT_EQ(Focus(), Strip(Nth("tb_Level_", stall.Game().button)));
}

} // namespace
