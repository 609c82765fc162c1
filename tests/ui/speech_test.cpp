// What a screen reader is given to say when something happens: the verdict
// on a price, a solved puzzle, the rules page, and why the riddles wait.
#include "tests/ui/window_fixture.h"
#include "ui/a11y/announcer.h"
#include "ui/widgets/game_buttons.h"
#include "ui/widgets/game_label.h"
#include "ui/widgets/panel.h"

#include <QAccessible>
#include <QApplication>

namespace {

// The fixture finds the window's announcer by its object name, on top of the keyboard fixture.
class Speech : public Keys_Fixture {
protected:
    Speech() { announcer = window->findChild<Announcer*>("announcer"); }
    // Nothing counts as said while the announcer is hidden, so hiding it clears the previous
    // announcement.
    QString Said() const { return announcer->isVisible() ? announcer->accessibleName() : QString(); }

    Announcer* announcer = nullptr;
};

TEST_F(Speech, Each_Price_Entered_Is_Said_Right_Or_Wrong_And_The_Solved_Puzzle_With_The_Last)
{
    ASSERT_NE(announcer, nullptr);
    ASSERT_EQ(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
    // Escape closes the help page, which the fixture leaves open.
    Key(Qt::Key_Escape);
    // Ctrl+N toggles the start of a game; the later give-up test presses it a second time.
    Key(Qt::Key_N, Qt::ControlModifier);
    // One above the right digit, or 8 when the right one is 9: a digit that is always wrong.
    const int wrong = Right_Digit(0) == 9 ? 8 : Right_Digit(0) + 1;
    Digit(wrong);
    // What is said is the price label's own accessible name, which ends with the verdict.
    EXPECT_EQ(Said(), Label("l_Price_00")->accessibleName());
    EXPECT_TRUE(Said().endsWith(QString::number(wrong) + QStringLiteral(",00 zł, niewłaściwa"))) << Said().toStdString();
    // The same wrong price again is said again.
    announcer->hide();
    Digit(wrong);
    EXPECT_TRUE(Said().endsWith(QStringLiteral("niewłaściwa"))) << Said().toStdString();

    Digit(Right_Digit(0));
    EXPECT_TRUE(Said().endsWith(QString::number(Right_Digit(0)) + QStringLiteral(",00 zł, właściwa")))
        << Said().toStdString();
    // By the keypad as by a digit on the row; the last price says the puzzle is solved.
    ASSERT_EQ(QApplication::focusWidget(), Label("l_Price_01"));
    // Return on that label opens the keypad for row 1.
    Key(Qt::Key_Return);
    ASSERT_EQ(stall.Keypad_Row(), 1);
    Digit(Right_Digit(1));
    // The last right price is said together with the solved-puzzle line.
    EXPECT_TRUE(Said().endsWith(QStringLiteral(",00 zł, właściwa. To są właściwe ceny! Naciśnij Enter, aby kontynuować!")))
        << Said().toStdString();
    // The spoken line asks for Enter, while the visible line asks for a click.
    EXPECT_EQ(Label("l_Result")->accessibleName(), QStringLiteral("To są właściwe ceny! Naciśnij Enter, aby kontynuować!"));
    EXPECT_EQ(Label("l_Result")->text(), QStringLiteral("To są właściwe ceny! Kliknij tu, aby kontynuować!"));
}

TEST_F(Speech, The_Rules_Page_Is_Read_In_Four_Sections_With_The_Level_Files_Threshold)
{
    ASSERT_TRUE(window->Help_Shown());
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(Find<Panel>(*window, "_Help"));
    QStringList sections;
    // Only static-text children count as sections of the page.
    for (int i = 0; i < page->childCount(); ++i) {
        if (page->child(i)->role() == QAccessible::StaticText)
            sections << page->child(i)->text(QAccessible::Name);
    }
    ASSERT_EQ(sections.size(), 4);
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(sections[n].contains(QString::number(n + 1) + QStringLiteral(". "))) << sections[n].toStdString();
    EXPECT_TRUE(sections[3].contains(QStringLiteral("więcej niż 20 punktów"))) << "B.eq of the fixture says 20";
    EXPECT_EQ(QApplication::focusWidget(), Find<Panel>(*window, "_Help")) << "read as it opens";
}

TEST_F(Speech, The_Locked_Riddles_Say_What_Opens_Them)
{
    Key(Qt::Key_Escape);
    // In play mode, level 6 is the riddle level; the fixture's threshold of 20 is not yet passed,
    // so Start is refused.
    window->tb_Warm_PlayClick();
    window->Level_Click(6);
    ASSERT_FALSE(stall.Start_Allowed());
    const QString why = QStringLiteral("Zagadki kupca otworzą się, gdy zdobędziesz w jednej grze więcej niż 20 punktów.");
    EXPECT_EQ(Strip("tb_Start")->accessibleDescription(), why);
    EXPECT_EQ(Strip("tb_Start")->toolTip(), why);
    EXPECT_EQ(Strip("tb_Level_6")->accessibleDescription(), why);
    // Choosing level 0 clears the description and brings back the usual tooltip.
    window->Level_Click(0);
    EXPECT_TRUE(Strip("tb_Start")->accessibleDescription().isEmpty());
    EXPECT_EQ(Strip("tb_Start")->toolTip(), QStringLiteral("Początek gry"));
}

TEST_F(Speech, Every_Change_Of_State_Is_Said_And_A_Give_Up_Leaves_The_Focus_On_Start)
{
    Key(Qt::Key_Escape);
    // Ctrl+M switches the sounds off.
    Key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(Said(), QStringLiteral("Dźwięki wyłączone."));
    // Warm-up's last level is no riddle: nothing says the riddles wait.
    window->Level_Click(6);
    EXPECT_TRUE(Strip("tb_Level_6")->accessibleDescription().isEmpty());
    Key(Qt::Key_N, Qt::ControlModifier);
    // Level index 6 is said as "poziom 7", counting from one.
    EXPECT_TRUE(Said().startsWith(QStringLiteral("Rozgrzewka, poziom 7, zagadka 1 z "))) << Said().toStdString();
    // Ctrl+T asks for the progress of the game.
    Key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(Said().startsWith(QStringLiteral("Zagadka 1 z "))) << Said().toStdString();
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Said(), QStringLiteral("Gra przerwana. Możesz zacząć nową."));
    EXPECT_EQ(QApplication::focusWidget(), Strip("tb_Start"));
    window->tb_Warm_PlayClick();
    EXPECT_EQ(Said(), QStringLiteral("Tryb gry: rozgrywka."));
}

TEST_F(Speech, A_Timed_Game_Says_The_Time_When_Asked_And_The_Points_After_The_Verdict)
{
    Key(Qt::Key_Escape);
    window->tb_Warm_PlayClick();
    window->Level_Click(0);
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(stall.Game().state, Game_State::Timed);
    // A timed level 1 game starts with three minutes.
    EXPECT_EQ(Said(), QStringLiteral("Rozgrywka, poziom 1. Zostały 3 minuty."));
    Key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Said(), QStringLiteral("Zostały 3 minuty. Masz 0 punktów."));
    for (int row = 0; row < stall.Board().kinds; ++row)
        Digit(Right_Digit(row));
    ASSERT_EQ(stall.Game().state, Game_State::Solved);
    // The verdict first, whole; the points after it.
    EXPECT_TRUE(Said().contains(QStringLiteral("To są właściwe ceny!"))) << Said().toStdString();
    // The points are said only after the verdict, so the test waits for them for up to 10 s.
    const QString points = QStringLiteral("Masz %1 ").arg(stall.Score().current);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Said().startsWith(points); }, 10000)) << Said().toStdString();
}

} // namespace
