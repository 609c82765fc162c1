// A child's game through the real widgets: clicks on price rows, keypad
// buttons and keys, the result line, with the real clock running.
#include "tests/ui/window_fixture.h"
#include "ui/widgets/game_buttons.h"
#include "ui/widgets/game_label.h"
#include "ui/widgets/key_edit.h"
#include "ui/widgets/panel.h"
#include "ui/start/splash.h"

#include <QKeyEvent>

namespace {

// Each test here begins on the game panel with the help page closed, because the constructor runs
// after the base fixture has already shown the window.
class Play_Test : public Window_Fixture {
protected:
    Play_Test() { Open_Game_Panel(); }

    // Tries the digits 1 … 9 on the keypad until the row takes the price, as
    // a child who cannot work it out would.
    int Guess_Row(int row)
    {
        // Price labels are named with a two-digit row, so row 1 becomes "l_Price_01"; the plain
        // "0" prefix only holds for rows below 10.
        const std::string price = "l_Price_0" + std::to_string(row);
        for (int digit = 1; digit <= 9; ++digit) {
            Click(price);
            // A click on a price row must open the keypad, and any digit, right or wrong, must
            // close it again.
            EXPECT_FALSE(Widget("_Calculator")->isHidden());
            Click("sb_0" + std::to_string(digit));
            EXPECT_TRUE(Widget("_Calculator")->isHidden());
            // Only the wrong-price verdict counts as a miss, so the first digit from 1 upwards
            // that brings any other result line is returned.
            if (Label("l_Result")->text() != "To nie jest właściwa cena")
                return digit;
        }
        // It returns 0 after reporting the failure, so the caller's price check fails as well.
        ADD_FAILURE() << "no digit fits row " << row;
        return 0;
    }
};

TEST_F(Play_Test, A_Warm_Up_Level_Played_By_Guessing)
{
    Click("tb_Level_1");
    Click("tb_Start");
    // Level 1 of the warm-up runs without a clock.
    ASSERT_EQ(stall.Game().state, Game_State::Untimed);
    for (int puzzle = 0; puzzle < 2; ++puzzle) {
        SCOPED_TRACE(puzzle);
        // The first tile of customer 1 shows once a puzzle is on the board.
        ASSERT_FALSE(Widget("i_01")->isHidden());
        for (int row = 0; row < stall.Board().kinds; ++row) {
            int digit = Guess_Row(row);
            // The guessed digit must stand in the row as whole złoty, for example 4 as "4,00 zł".
            EXPECT_EQ(Label(Nth("l_Price_", row, 2))->text().toStdString(),
                      std::to_string(digit) + ",00 zł");
        }
        ASSERT_EQ(stall.Game().state, Game_State::Solved);
        Click("l_Result");
        // The real clock brings the next puzzle or the end of the level.
        QTRY_VERIFY_WITH_TIMEOUT(stall.Game().state != Game_State::Next_Due || !Widget("_Message")->isHidden(), 2000);
    }
    // After the second puzzle the level is over, and the message panel comes on its own within two
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!Widget("_Message")->isHidden(), 2000);
    EXPECT_EQ(Widget("_Message")->pos(), QPoint(338, 310));
    EXPECT_TRUE(host.errors.empty());

    // Closing the message must also lift the Start button.
    Click("SpeedButton1");
    EXPECT_TRUE(Widget("_Message")->isHidden());
    EXPECT_FALSE(Strip("tb_Start")->isChecked());
}

TEST_F(Play_Test, The_Keypad_Takes_The_Digit_Keys_Of_The_Main_Row_And_Of_The_Numeric_Pad)
{
    Click("tb_Start");
    // The right digit is the row's price divided by 10, so a price of 70 needs the key 7.
    const int right = stall.Board().prices[0] / 10;
    Click("l_Price_00");
    QWidget* edit = Widget("e_Control");
    ASSERT_TRUE(edit->hasFocus());
    // A letter key is ignored and leaves the keypad open.
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_FALSE(Widget("_Calculator")->isHidden());
    // The wrong digit is one above the right one, or 8 when the right one is 9, so it stays within
    // 1…9 and never matches. It is sent with the numeric-pad modifier.
    QTest::keyClick(edit, static_cast<Qt::Key>(Qt::Key_0 + (right == 9 ? 8 : right + 1)), Qt::KeypadModifier);
    EXPECT_TRUE(Widget("_Calculator")->isHidden());
    EXPECT_TRUE(stall.Row(0).wrong);
    Click("l_Price_00");
    // The widget is looked up again because the keypad was reopened; this time the digit comes
    // from the main row, with no modifier.
    QTest::keyClick(Widget("e_Control"), static_cast<Qt::Key>(Qt::Key_0 + right));
    EXPECT_TRUE(Widget("_Calculator")->isHidden());
    // A right answer takes the focus off the edit field.
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_EQ(Label("l_Price_00")->text(), QString::number(right) + ",00 zł");
    EXPECT_TRUE(stall.Row(0).found);
}

TEST_F(Play_Test, The_Hover_Guard_Hears_The_Real_Pointer)
{
    QWidget* level = Widget("tb_Level_3");
    // With no game running, the pointer over a level button leaves it enabled.
    QTest::mouseMove(level, QPoint(20, 20));
    EXPECT_TRUE(level->isEnabled());

    Click("tb_Start");
    // Two moves make the pointer enter the button and then move inside it while a game runs, which
    // disables the button.
    QTest::mouseMove(level, QPoint(20, 20));
    QTest::mouseMove(level, QPoint(22, 22));
    EXPECT_FALSE(level->isEnabled());
    // A click on the disabled button chooses no level.
    QTest::mouseClick(level, Qt::LeftButton);
    EXPECT_EQ(stall.Game().Level_Played(), 0);

    // Away from the pointer it looks as before, and still waits for the game
    // to end; then it answers again.
    QTest::mouseMove(Widget("l_Prices"), QPoint(10, 10));
    EXPECT_EQ(window->Level_Button(3).Current_Look(), Game_Button::Look::Up);
    QTest::mouseClick(level, Qt::LeftButton);
    EXPECT_EQ(stall.Game().Level_Played(), 0);
    EXPECT_FALSE(window->Level_Button(3).isChecked());
    // A second click on Start ends the game, and the level button works again.
    Click("tb_Start");
    EXPECT_TRUE(level->isEnabled());
    QTest::mouseClick(level, Qt::LeftButton);
    EXPECT_EQ(stall.Game().Level_Played(), 3);
}

// This test builds its own window and splash instead of using the fixture, so it can drive the
// splash timer by hand.
TEST(Splash, The_Game_Panel_Appears_Exactly_When_The_Splash_Closes)
{
    Game_Folder folder;
    folder.Write("Base/A.eq", Small_Catalogue());
    folder.Write("Base/B.eq", "   20\n");
    Fake_Host host;
    Random_Generator random;
    Stall stall(host, random, Folders_Of(folder.Path()));
    Fruit_Picture_Cache pictures;
    Game_Window window(stall, host, pictures);
    window.show();
    Splash splash([&] { window.Show_Game_Panel(); });
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    // For 126 ticks the splash stays up and the game panel stays hidden; the 127th tick closes the
    // splash.
    for (int tick = 1; tick < 127; ++tick) {
        splash.t_UETimer();
        ASSERT_TRUE(splash.isVisible()) << tick;
        ASSERT_TRUE(Find<Panel>(window, "p_Game")->isHidden()) << tick;
    }
    EXPECT_EQ(splash.Fade().Opacity(), 3);
    splash.t_UETimer();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.Fade().Opacity(), 1);
    // Under the help page, which the start shows, until that closes.
    EXPECT_TRUE(window.Game_Panel_Shown());
    window.p_Help_Click();
    EXPECT_FALSE(Find<Panel>(window, "p_Game")->isHidden());
    // A tick after the splash has closed leaves the opacity at 1.
    splash.t_UETimer();
    EXPECT_EQ(splash.Fade().Opacity(), 1);
}

TEST(Key_Codes, Digit_Row_Counts_With_Shift_And_Any_Layout_The_Pad_Does_Not)
{
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 scan;
        int code;
    };
    // Each main-row case expects its digit's character whatever key Qt reports, even with Shift or
    // another keyboard layout. The pad case expects 101 rather than '5', and keys that are not
    // digits give 0.
    const Case cases[] = {
        {"3", Qt::Key_3, Qt::NoModifier, 12, '3'},
        {"0", Qt::Key_0, Qt::NoModifier, 19, '0'},
        {"Shift+1 gives !", Qt::Key_Exclam, Qt::ShiftModifier, 10, '1'},
        {"Shift+0 gives )", Qt::Key_ParenRight, Qt::ShiftModifier, 19, '0'},
        {"French layout 2 gives é", Qt::Key_Eacute, Qt::NoModifier, 11, '2'},
        {"pad 5", Qt::Key_5, Qt::KeypadModifier, 84, 101},
        {"letter a", Qt::Key_A, Qt::NoModifier, 38, 0},
        {"Enter", Qt::Key_Return, Qt::NoModifier, 36, 0},
    };
    for (const Case& c : cases) {
        // Each event carries the case's scan code, with 0 for the native virtual key and the
        // native modifiers.
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scan, 0, 0);
        EXPECT_EQ(Key_Edit::Key_Code(event), c.code) << c.what;
    }
}

} // namespace
