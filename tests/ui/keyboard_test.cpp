// The whole game from the keyboard: keys go where the focus is, as a real
// keyboard's do.
#include "tests/ui/window_fixture.h"
#include "ui/widgets/focus_ring.h"
#include "ui/widgets/game_buttons.h"
#include "ui/widgets/game_label.h"
#include "ui/widgets/panel.h"

#include <QApplication>

namespace {

using Keyboard = Keys_Fixture;

TEST_F(Keyboard, The_Help_Page_Closes_With_Enter_Space_Or_Escape_And_F1_Opens_It)
{
    for (Qt::Key close : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
        SCOPED_TRACE(close);
        ASSERT_TRUE(window->Help_Shown());
        Key(close);
        EXPECT_FALSE(window->Help_Shown());
        EXPECT_TRUE(Find<Panel>(*window, "_Help")->isHidden());
        Key(Qt::Key_F1);
        EXPECT_TRUE(window->Help_Shown());
        // F1 opens it; it does not close it again.
        Key(Qt::Key_F1);
        EXPECT_TRUE(window->Help_Shown());
    }
}

TEST_F(Keyboard, A_Puzzle_Played_With_Digits_On_The_Focused_Rows)
{
    Key(Qt::Key_Escape);
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(stall.Game_On());
    ASSERT_EQ(Focus(), Label("l_Price_00"));
    // A wrong digit leaves the row open and focused; the numeric pad counts.
    Digit(Right_Digit(0) == 9 ? 8 : Right_Digit(0) + 1, Qt::KeypadModifier);
    EXPECT_TRUE(stall.Row(0).wrong);
    EXPECT_EQ(Focus(), Label("l_Price_00"));
    Digit(Right_Digit(0));
    EXPECT_TRUE(stall.Row(0).found);
    EXPECT_EQ(Focus(), Label("l_Price_01"));
    Digit(Right_Digit(1), Qt::KeypadModifier);
    ASSERT_EQ(stall.Game().state, Game_State::Solved);
    EXPECT_EQ(Focus(), Label("l_Result"));

    ASSERT_TRUE(Widget("l_Cost_2")->isHidden());
    Key(Qt::Key_Return);
    EXPECT_EQ(stall.Game().state, Game_State::Next_Due);
    window->t_GameTimer();
    // The level's next puzzle has a third customer, and the keyboard is on
    // its first row.
    EXPECT_FALSE(Widget("l_Cost_2")->isHidden());
    EXPECT_EQ(Focus(), Label("l_Price_00"));
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Keyboard, Enter_Opens_The_Keypad_Whose_Digits_Take_Arrows_And_Escape_Closes_It)
{
    Key(Qt::Key_Escape);
    Key(Qt::Key_N, Qt::ControlModifier);
    Key(Qt::Key_Down);
    ASSERT_EQ(Focus(), Label("l_Price_01"));
    Key(Qt::Key_Return);
    EXPECT_EQ(stall.Keypad_Row(), 1);
    EXPECT_EQ(Focus(), Caption("sb_01"));
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_EQ(Focus(), Caption("sb_05"));
    // No wrapping into the next row of digits.
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(Focus(), Caption("sb_06"));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(stall.Keypad_Row());
    EXPECT_EQ(Focus(), Label("l_Price_01"));
    EXPECT_TRUE(stall.Game_On());

    // A digit button pressed with Enter enters its digit.
    Label("l_Price_01")->setFocus();
    Key(Qt::Key_Space);
    ASSERT_EQ(stall.Keypad_Row(), 1);
    Caption(Nth("sb_0", Right_Digit(1)))->setFocus();
    Key(Qt::Key_Enter);
    EXPECT_TRUE(stall.Row(1).found);
}

TEST_F(Keyboard, Tab_Follows_The_Reading_Order_And_Arrows_Stay_In_Their_Group)
{
    Key(Qt::Key_Escape);
    Strip("tb_Start")->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Strip("tb_Warm_Play"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Strip("tb_Level_0"));
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(Focus(), Strip("tb_Level_2"));
    Key(Qt::Key_Space);
    EXPECT_EQ(stall.Game().button, 2);
    for (int k = 0; k < 10; ++k)
        Key(Qt::Key_Right);
    EXPECT_EQ(Focus(), Strip("tb_Level_6"));
    // Nothing in the price list or on the panels takes the focus now.
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Strip("tb_Sound"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Strip("tb_Help"));
    Key(Qt::Key_Return);
    EXPECT_TRUE(window->Help_Shown());
}

TEST_F(Keyboard, Shortcuts_Start_And_Stop_Mute_And_Never_Meet_The_Hover_Guard)
{
    Key(Qt::Key_Escape);
    Key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(stall.Sound_Muted());
    EXPECT_TRUE(Strip("tb_Sound")->isChecked());
    Key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(stall.Sound_Muted());

    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(stall.Game_On());
    // The pointer rests on a level button as the game ends under it.
    QTest::mouseMove(Strip("tb_Level_3"), QPoint(20, 20));
    QTest::mouseMove(Strip("tb_Level_3"), QPoint(22, 22));
    ASSERT_EQ(Strip("tb_Level_3")->Current_Look(), Game_Button::Look::Disabled);
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(stall.Game_On());
    EXPECT_EQ(host.Cues().back(), 2);

    Strip("tb_Level_2")->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Right);
    EXPECT_EQ(Focus(), Strip("tb_Level_3"));
    EXPECT_TRUE(Strip("tb_Level_3")->isEnabled());
}

TEST_F(Keyboard, The_Focus_Ring_Shows_Around_The_Control_After_A_Key_And_Not_After_A_Click)
{
    Click("i_Help");
    Click("tb_Start");
    QWidget* row = Label("l_Price_00");
    ASSERT_EQ(Focus(), row);
    // The row and a band of its neighbourhood as the window shows them.
    const int width = Focus_Frame::Width(1.0);
    const QRect around = QRect(row->mapTo(window, QPoint(0, 0)), row->size()).adjusted(-width, -width, width, width);
    const QImage clicked = window->grab(around).toImage();
    EXPECT_EQ(clicked.pixel(1, around.height() / 2), 0xFFD9F2DFu);
    Key(Qt::Key_Up);
    ASSERT_EQ(Focus(), row);
    const QImage keyed = window->grab(around).toImage();
    EXPECT_EQ(keyed.pixel(1, around.height() / 2), 0xFFC66495u);
    // Outside the row, not over it: a wrong price stays readable.
    EXPECT_EQ(keyed.copy(width, width, row->width(), row->height()), clicked.copy(width, width, row->width(), row->height()));
    // A click puts the mouse back in charge: no ring, as before.
    QTest::mouseClick(Label("l_Prices"), Qt::LeftButton);
    EXPECT_EQ(window->grab(around).toImage(), clicked);
}

} // namespace
