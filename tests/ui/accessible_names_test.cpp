// What a screen reader finds: every control with its role and a Polish
// name, the baskets and prices as lines of text.
#include "tests/ui/window_fixture.h"
#include "words/fruit_names.h"
#include "ui/widgets/fruit_tile.h"
#include "ui/widgets/game_buttons.h"
#include "ui/widgets/game_label.h"
#include "ui/widgets/picture.h"
#include "words/texts.h"
#include "ui/widgets/time_bar.h"

#include <QAccessible>

namespace {

using Accessible_Names = Window_Fixture;

QString Name(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QAccessible::Role Role(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->role();
}

TEST_F(Accessible_Names, Every_Control_Has_Its_Role_And_A_Polish_Name)
{
    Open_Game_Panel();
    struct Control {
        QWidget* widget;
        QAccessible::Role role;
        const char* name;
    };
    const Control controls[] = {
        {Strip("tb_Start"), QAccessible::Button, "Początek gry"},
        {Strip("tb_Warm_Play"), QAccessible::Button, "Tryb gry: rozgrzewka"},
        {Strip("tb_Level_0"), QAccessible::RadioButton, "Poziom 1"},
        {Strip("tb_Level_6"), QAccessible::RadioButton, "Poziom 7"},
        {Strip("tb_Sound"), QAccessible::Button, "Dźwięki włączone"},
        {Strip("tb_Help"), QAccessible::Button, "Zasady gry"},
        {Caption("sb_07"), QAccessible::Button, "7"},
        {Caption("sb_Next"), QAccessible::Button, "Następny poziom"},
        {Label("l_Result"), QAccessible::StaticText, "?"},
        {Find<Time_Bar>(*window, "pb_Time"), QAccessible::ProgressBar, "Zegar gry"},
        {Find<Picture>(*window, "i_Logo"), QAccessible::Graphic, "Kramikon"},
    };
    for (const Control& control : controls) {
        SCOPED_TRACE(control.name);
        EXPECT_EQ(Role(control.widget), control.role);
        EXPECT_EQ(Name(control.widget).toStdString(), control.name);
    }
    // The start toggle is named by what it does now; the mode by the mode.
    Click("tb_Warm_Play");
    Click("tb_Start");
    EXPECT_EQ(Name(Strip("tb_Start")), "Rezygnuję z kontynuacji tej gry");
    EXPECT_EQ(Name(Strip("tb_Warm_Play")), "Tryb gry: rozgrywka");
    EXPECT_EQ(Name(Find<Time_Bar>(*window, "pb_Time")), "Pozostały czas: 3 min 0 s");
    // A switch names its state or what it does; no "checked" is read of it.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Strip("tb_Start"))->state().checked);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Strip("tb_Level_0"))->state().checked);
    // The sound switch says the state it is in, not a "checked" that its
    // held-down look would make mean "off".
    Click("tb_Sound");
    EXPECT_EQ(Name(Strip("tb_Sound")), "Dźwięki wyłączone");
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Strip("tb_Sound"))->state().checkable);
}

TEST_F(Accessible_Names, Baskets_Read_As_Lines_And_Price_Rows_By_Their_Fruit_And_State)
{
    Open_Game_Panel();
    // The three-kind puzzle of warm-up level 1: 1, 1, 1 and 1, 1, 0 and 0, 1, 2.
    window->Dispatch([this] {
        stall.Toggle_Start();
        stall.Play_Line(1);
    });
    const Puzzle& puzzle = stall.Board();
    ASSERT_EQ(puzzle.kinds, 3);
    auto bought = [&](int kind, int count) { return Fruit_Count_Text(puzzle.Fruit(kind), count); };
    EXPECT_EQ(Name(Label("l_Cost_2")), "Klient 3: " + bought(1, 1) + ", " + bought(2, 2) + ", razem " +
                                           Money_Text(puzzle.Total(2)));
    EXPECT_EQ(Name(Find<Fruit_Tile>(*window, "i_PL_02")), Fruit_Name(puzzle.Fruit(2)));
    EXPECT_EQ(Name(Find<Fruit_Tile>(*window, "i_43")), Fruit_Name(puzzle.Fruit(2)));
    EXPECT_EQ(Name(Label("l_Price_00")), Price_Of(puzzle.Fruit(0)) + ": nieznana");

    const int right = puzzle.prices[0] / 10;
    window->Dispatch([&] { stall.Enter_Price(0, right == 9 ? 8 : right + 1); });
    EXPECT_EQ(Name(Label("l_Price_00")), Price_Of(puzzle.Fruit(0)) + ": " + Money_Text(puzzle.prices[0] + (right == 9 ? -10 : 10)) + ", niewłaściwa");
    window->Dispatch([&] { stall.Enter_Price(0, right); });
    EXPECT_EQ(Name(Label("l_Price_00")), Price_Of(puzzle.Fruit(0)) + ": " + Money_Text(puzzle.prices[0]) + ", właściwa");
    EXPECT_EQ(Name(Label("l_Result")), "To jest właściwa cena");
    EXPECT_EQ(Name(Find<Time_Bar>(*window, "pb_Time")), "Zagadka 2 z 2");
}

// Every node a reader walks to, depth first, as it reads the board.
void Walk(QAccessibleInterface* node, QStringList& names, QObjectList& objects)
{
    if (node == nullptr || node->state().invisible)
        return;
    names << node->text(QAccessible::Name);
    objects << node->object();
    for (int i = 0; i < node->childCount(); ++i)
        Walk(node->child(i), names, objects);
}

TEST_F(Accessible_Names, The_Board_Reads_Customers_Then_Prices_Then_The_Result_And_Rows_Are_Entries)
{
    Open_Game_Panel();
    window->Dispatch([this] { stall.Toggle_Start(); });
    QStringList names;
    QObjectList objects;
    Walk(QAccessible::queryAccessibleInterface(window), names, objects);
    auto first = [&](const QString& start) {
        for (int i = 0; i < names.size(); ++i) {
            if (names[i].startsWith(start))
                return i;
        }
        return -1;
    };
    auto last = [&](const QString& start) {
        for (int i = static_cast<int>(names.size()) - 1; i >= 0; --i) {
            if (names[i].startsWith(start))
                return i;
        }
        return -1;
    };
    ASSERT_GE(first("Klient 2: "), 0) << names.join(" | ").toStdString();
    EXPECT_LT(last("Klient "), first("Cena ")) << names.join(" | ").toStdString();
    EXPECT_LT(last("Cena "), objects.indexOf(Label("l_Result"))) << names.join(" | ").toStdString();

    // A row is an entry a price is typed into until its price is found.
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(Label("l_Price_00"));
    EXPECT_EQ(row->role(), QAccessible::EditableText);
    EXPECT_TRUE(row->state().editable);
    const int right = stall.Board().prices[0] / 10;
    window->Dispatch([&] { stall.Enter_Price(0, right); });
    EXPECT_FALSE(row->state().editable);
    EXPECT_TRUE(row->state().readOnly);
}

} // namespace
