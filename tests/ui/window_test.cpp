/*
 * Checks the window against its design: where each widget stands, the lookups from groups and rows
 * to widgets, and how the help page, mode buttons, level buttons and tooltips follow the game.
 * Tests open the game panel, then drive the stall by clicks or through Dispatch. They read back
 * geometry, text, pixels and the host's recorded cues. Tiles_Test adds a helper that solves a
 * puzzle and moves on by one timer tick, and counts tile paints to show that an idle tick repaints
 * nothing.
 */
#include "tests/ui/window_fixture.h"

#include "ui/widgets/fruit_tile.h"
#include "ui/widgets/game_buttons.h"
#include "ui/widgets/game_label.h"
#include "ui/widgets/picture.h"
#include "words/fruit_names.h"
#include "words/texts.h"

#include <QApplication>
#include <QImage>

#include <optional>
#include <vector>

namespace {

using Window_Test = Window_Fixture;

// Samples the rightmost column at mid-height; the tests treat this pixel as the widget's
// background, for example pure white for an empty price.
QRgb Background(QWidget* widget)
{
    return widget->grab().toImage().pixel(widget->width() - 1, widget->height() / 2);
}

TEST_F(Window_Test, Every_Element_Stands_At_Its_Design_Place)
{
    Open_Game_Panel();
    // The client area is the game panel's; a fixed border, no maximising.
    EXPECT_EQ(window->size(), QSize(794, 573));
    // Equal minimum and maximum sizes fix the window's size.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->windowTitle(), "Kramikon");
    struct Place {
        const char* name;
        QRect place;
    };
    const Place places[] = {
        {"p_Game", {0, 0, 794, 573}},       {"p_Menu", {0, 0, 794, 63}},         {"i_Logo", {0, 0, 242, 63}},
        {"tb_Start", {242, 0, 63, 63}},     {"tb_Warm_Play", {305, 0, 88, 63}},  {"tb_Level_6", {744, 0, 50, 63}},
        {"l_Prices", {0, 63, 794, 20}},     {"p_Store", {0, 83, 794, 180}},      {"p_Customers", {0, 0, 480, 180}},
        {"p_PriceList", {480, 0, 314, 180}}, {"p_Custom_2", {0, 120, 480, 60}},  {"p_Fruits_1", {0, 14, 480, 46}},
        {"i_01", {25, 0, 36, 36}},          {"i_48", {305, 0, 36, 36}},          {"l_Cost_1", {350, 12, 121, 18}},
        {"i_PL_01", {5, 74, 36, 36}},       {"l_NFruit_00", {47, 26, 165, 18}},  {"l_Price_02", {214, 149, 62, 18}},
        {"l_Co_1", {280, 89, 30, 32}},      {"l_Result", {0, 263, 794, 28}},     {"pb_Time", {0, 291, 794, 12}},
        {"i_Graphic", {0, 295, 794, 261}},  {"i_AllRights", {0, 556, 794, 17}}, {"i_Projekt", {20, 470, 70, 70}},
        {"tb_Help", {621, 470, 160, 70}},   {"tb_Sound", {570, 483, 45, 45}},   {"sb_05", {59, 33, 24, 24}},
        {"sb_Close", {2, 120, 168, 24}},    {"l_Message", {2, 2, 168, 39}},
    };
    // Geometry is relative to the parent, so i_01 at (25, 0) lies inside its customer band, not
    // the window.
    for (const Place& p : places)
        EXPECT_EQ(Widget(p.name)->geometry(), p.place) << p.name;
    // At the start only the bands show: no customer, price, keypad or panel.
    for (const char* hidden : {"l_No_Cl_0", "i_01", "l_Cost_0", "i_PL_00", "l_NFruit_00", "l_Price_00", "l_Co_0",
                               "p_Result", "_Calculator", "_Message", "_Help", "sb_00", "p_CCalcul"})
        EXPECT_TRUE(Widget(hidden)->isHidden()) << hidden;
}

TEST_F(Window_Test, Look_Ups_Map_Groups_And_Rows_To_Their_Widgets)
{
    struct Label_Case {
        Label_Group group;
        int row;
        const char* name;
    };
    const Label_Case labels[] = {{Label_Group::Customer_Number, 0, "l_No_Cl_0"},
                                 {Label_Group::Total, 2, "l_Cost_2"},
                                 {Label_Group::Article, 1, "l_NFruit_01"},
                                 {Label_Group::Price, 1, "l_Price_01"},
                                 {Label_Group::Hint_Glyph, 2, "l_Co_2"}};
    for (const Label_Case& c : labels)
        EXPECT_EQ(window->Row_Label(c.group, c.row).objectName(), c.name);
    struct Slot_Case {
        Slot slot;
        const char* name;
    };
    // Slot names join the customer number and the place counted from one, so place 7 of customer 2
    // is "i_28".
    const Slot_Case slot_cases[] = {{{Slot_Group::Customer_1, 0}, "i_01"},
                               {{Slot_Group::Customer_1, 7}, "i_08"},
                               {{Slot_Group::Customer_2, 7}, "i_28"},
                               {{Slot_Group::Customer_3, 0}, "i_41"},
                               {{Slot_Group::Price_List, 2}, "i_PL_02"}};
    for (const Slot_Case& c : slot_cases)
        EXPECT_EQ(window->Slot_Image(c.slot).objectName(), c.name);
    EXPECT_EQ(window->Level_Button(3).objectName(), "tb_Level_3");
    // Out-of-range levels 7 and -1 both fall back to tb_Level_0.
    EXPECT_EQ(window->Level_Button(7).objectName(), "tb_Level_0");
    EXPECT_EQ(window->Level_Button(-1).objectName(), "tb_Level_0");
}

TEST_F(Window_Test, The_Help_Page_Fills_The_Window_And_Toggles_On_Every_Click)
{
    QWidget* help = Widget("_Help");
    ASSERT_FALSE(help->isHidden());
    // The help page covers the whole client area.
    EXPECT_TRUE(help->geometry().contains(window->rect()));
    QImage shown = window->grab().toImage();
    // No strip of the window's own colour along the right or bottom edge.
    for (QPoint corner : {QPoint(793, 300), QPoint(400, 572), QPoint(793, 572)})
        EXPECT_NE(shown.pixel(corner), 0xFFF0FEFFu) << corner.x();
    // Each of i_Help, tb_Help and the page itself toggles the help page.
    Click("i_Help");
    EXPECT_TRUE(help->isHidden());
    Click("tb_Help");
    EXPECT_FALSE(help->isHidden());
    Click("_Help");
    EXPECT_TRUE(help->isHidden());
}

TEST_F(Window_Test, Mode_And_Level_Buttons_Show_The_Choice_And_The_Result_Panel_Pushes_The_Bar_Down)
{
    Open_Game_Panel();
    Click("tb_Warm_Play");
    // Play mode sets the mode base to 7.
    EXPECT_EQ(stall.Game().mode_base, 7);
    EXPECT_TRUE(Strip("tb_Warm_Play")->isChecked());
    EXPECT_FALSE(Widget("p_Result")->isHidden());
    // The result panel at y 291 pushes the time bar down to 324.
    EXPECT_EQ(Widget("p_Result")->y(), 291);
    EXPECT_EQ(Widget("pb_Time")->y(), 324);
    // The host must have recorded cues 0 and 3, in that order.
    EXPECT_EQ(host.Cues(), (std::vector<int>{0, 3}));

    Click("tb_Level_4");
    // The played level is the base plus the button, so 7 + 4 gives 11.
    EXPECT_EQ(stall.Game().Level_Played(), 11);
    // A level button stays down when clicked again; only one is down.
    Click("tb_Level_4");
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(window->Level_Button(k).isChecked(), k == 4) << k;
    Click("tb_Level_6");
    // Level 6 in play mode hides the result panel, and the bar returns to 291.
    EXPECT_TRUE(Widget("p_Result")->isHidden());
    EXPECT_EQ(Widget("pb_Time")->y(), 291);
}

TEST_F(Window_Test, Hints_Follow_The_Game)
{
    Open_Game_Panel();
    EXPECT_EQ(Strip("tb_Warm_Play")->toolTip(), "Przejdź do ROZGRYWKI");
    EXPECT_EQ(Strip("tb_Start")->toolTip(), "Początek gry");
    Click("tb_Start");
    EXPECT_EQ(Strip("tb_Warm_Play")->toolTip(), "Trwa ROZGRZEWKA");
    EXPECT_EQ(Strip("tb_Start")->toolTip(), "Rezygnuję z kontynuacji tej gry");
    Click("tb_Start");
    EXPECT_EQ(Strip("tb_Start")->toolTip(), "Następna gra");
    Click("tb_Warm_Play");
    Click("tb_Start");
    EXPECT_EQ(Strip("tb_Warm_Play")->toolTip(), "Trwa ROZGRYWKA");
    // While a solved puzzle waits, the way to the other mode is offered.
    for (int row = 0; row < stall.Board().kinds; ++row)
        window->Dispatch([&] { stall.Enter_Price(row, stall.Board().prices[static_cast<std::size_t>(row)] / 10); });
    // While a solved puzzle waits, the tooltip offers the warm-up.
    EXPECT_EQ(Strip("tb_Warm_Play")->toolTip(), "Przejdź do ROZGRZEWKI");
    // The tooltip counts levels from one, so button 2 reads "3.".
    EXPECT_EQ(Strip("tb_Level_2")->toolTip(), "3. poziom gry");
    EXPECT_EQ(Find<Picture>(*window, "i_Projekt")->toolTip(), Credit_Text());
}

TEST_F(Window_Test, The_Riddle_Level_Locks_Its_Buttons_Until_Merchant_Status)
{
    Open_Game_Panel();
    Click("tb_Warm_Play");
    Click("tb_Level_6");
    // The locked riddle level disables both Start and sb_Next.
    EXPECT_FALSE(Strip("tb_Start")->isEnabled());
    EXPECT_FALSE(Caption("sb_Next")->isEnabled());
    Click("tb_Level_5");
    EXPECT_TRUE(Strip("tb_Start")->isEnabled());
    EXPECT_TRUE(Caption("sb_Next")->isEnabled());
}

TEST_F(Window_Test, A_Puzzle_Shows_Its_Tiles_Articles_Totals_And_Empty_White_Prices)
{
    Open_Game_Panel();
    Click("tb_Start");
    const Puzzle& puzzle = stall.Board();
    // The first warm-up puzzle has two kinds, so row 2 of each group must stay hidden.
    ASSERT_EQ(puzzle.kinds, 2);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const bool shown = row < 2;
        EXPECT_EQ(Find<Fruit_Tile>(*window, Nth("i_PL_", row, 2))->isHidden(), !shown);
        EXPECT_EQ(Label(Nth("l_Price_", row, 2))->isHidden(), !shown);
        EXPECT_EQ(Label(Nth("l_Cost_", row))->isHidden(), !shown);
        EXPECT_TRUE(Label(Nth("l_Co_", row))->isHidden());
        if (!shown)
            continue;
        EXPECT_EQ(Label(Nth("l_NFruit_", row, 2))->text(), Article(puzzle.Fruit(row)));
        EXPECT_EQ(Label(Nth("l_Cost_", row))->text(), "razem: " + Money_Text(puzzle.Total(row)));
        EXPECT_EQ(Label(Nth("l_Price_", row, 2))->text(), "");
        // An empty price shows on pure white.
        EXPECT_EQ(Background(Label(Nth("l_Price_", row, 2))), 0xFFFFFFFFu);
        EXPECT_EQ(Find<Fruit_Tile>(*window, Nth("i_PL_", row, 2))->Fruit(), puzzle.Fruit(row));
    }
    // Customer 1 of the two-kind line bought one piece of the first fruit.
    EXPECT_FALSE(Widget("i_01")->isHidden());
    EXPECT_TRUE(Widget("i_02")->isHidden());
    // Pixel (18, 18) is the middle of a 36-pixel tile and must have the fruit's colour.
    EXPECT_EQ(Find<Fruit_Tile>(*window, "i_01")->grab().toImage().pixel(18, 18), Fruit_Colour(puzzle.Fruit(0)));
}

// The tile of a slot, found by its object name.
Fruit_Tile* Tile(QWidget* window, Slot slot)
{
    // Price-list tiles take a two-digit index, so index 2 becomes "i_PL_02". Customer tiles join
    // twice the group's value with the place counted from one, so Customer_3 at place 0 becomes
    // "i_41".
    const QString name = slot.group == Slot_Group::Price_List
                             ? QStringLiteral("i_PL_%1").arg(slot.index, 2, 10, QLatin1Char('0'))
                             : QStringLiteral("i_%1%2").arg(2 * static_cast<int>(slot.group)).arg(slot.index + 1);
    return window->findChild<Fruit_Tile*>(name);
}

// Counts the paint events of the widgets it watches.
class Paint_Counter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Each paint event adds one, and returning false lets the event through.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

class Tiles_Test : public Window_Fixture {
protected:
    // Gives every customer group's basket places in order, followed by the price-list places.
    std::vector<Slot> Slots() const
    {
        std::vector<Slot> all;
        for (int c = 0; c < Most_Kinds; ++c) {
            for (int i = 0; i < Basket_Places; ++i)
                all.push_back({static_cast<Slot_Group>(c), i});
        }
        for (int n = 0; n < Most_Kinds; ++n)
            all.push_back({Slot_Group::Price_List, n});
        return all;
    }

    // Every slot with a fruit shows its tile with that fruit's picture; every
    // other slot's tile is hidden.
    void Expect_Tiles_Show_The_Stall()
    {
        for (const Slot& slot : Slots()) {
            Fruit_Tile* tile = Tile(window, slot);
            ASSERT_NE(tile, nullptr);
            SCOPED_TRACE(tile->objectName().toStdString());
            const std::optional<int> fruit = stall.Fruit_In(slot);
            EXPECT_EQ(tile->isHidden(), !fruit);
            if (!fruit)
                continue;
            EXPECT_EQ(tile->Fruit(), *fruit);
            EXPECT_EQ(tile->grab().toImage().pixel(18, 18), Fruit_Colour(*fruit));
        }
    }

    void Solve_And_Go_On()
    {
        // The whole puzzle is solved inside Dispatch. The click on the result line and one timer
        // tick then bring the next puzzle.
        window->Dispatch([this] {
            for (int row = 0; row < stall.Board().kinds; ++row)
                stall.Enter_Price(row, stall.Board().prices[static_cast<std::size_t>(row)] / 10);
        });
        Click("l_Result");
        window->t_GameTimer();
    }
};

// Through a level's two puzzles and the same level again, the fruits move
// from slot to slot and the third customer comes and goes.
TEST_F(Tiles_Test, Every_Tile_Shows_The_Fruit_The_Stall_Puts_In_Its_Slot)
{
    Open_Game_Panel();
    Expect_Tiles_Show_The_Stall();
    Click("tb_Start");
    ASSERT_EQ(stall.Board().kinds, 2);
    Expect_Tiles_Show_The_Stall();
    Solve_And_Go_On();
    // The second puzzle of the level has three kinds.
    ASSERT_EQ(stall.Board().kinds, 3);
    Expect_Tiles_Show_The_Stall();
    Solve_And_Go_On();
    // Two puzzles finish the level.
    ASSERT_EQ(stall.Message_Shown(), Message::Level_Done);
    // sb_Same plays the level again from its two-kind puzzle.
    Click("sb_Same");
    ASSERT_EQ(stall.Board().kinds, 2);
    Expect_Tiles_Show_The_Stall();
    Click("tb_Start");
    Expect_Tiles_Show_The_Stall();
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Tiles_Test, A_Tick_That_Changes_Nothing_Paints_No_Tile_Again)
{
    Open_Game_Panel();
    Click("tb_Start");
    Paint_Counter counter;
    for (const Slot& slot : Slots())
        Tile(window, slot)->installEventFilter(&counter);
    // Pending paints are flushed and the count reset, so only paints caused by the tick are
    // counted.
    QApplication::processEvents();
    counter.paints = 0;
    window->t_GameTimer();
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    // The count sees a repaint when there is one.
    Solve_And_Go_On();
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
}

TEST_F(Window_Test, Prices_Show_Right_In_Green_And_Wrong_In_Red_Struck_Out)
{
    Open_Game_Panel();
    Click("tb_Start");
    const int right = stall.Board().prices[0] / 10;
    Click("l_Price_00");
    EXPECT_EQ(Widget("_Calculator")->pos(), QPoint(605, 74));
    EXPECT_EQ(Label("l_Result")->text(), "?");
    // One above the right digit, or 8 when the right one is 9: always wrong.
    Click("sb_0" + std::to_string(right == 9 ? 8 : right + 1));
    Game_Label* price = Label("l_Price_00");
    EXPECT_EQ(price->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(price->font().strikeOut());
    EXPECT_EQ(Label("l_Result")->text(), "To nie jest właściwa cena");

    // Clicking the row again clears the wrong price and its strike-through.
    Click("l_Price_00");
    EXPECT_EQ(price->text(), "");
    EXPECT_FALSE(price->font().strikeOut());
    Click("sb_0" + std::to_string(right));
    EXPECT_EQ(price->text(), QString::number(right) + ",00 zł");
    EXPECT_EQ(price->palette().color(QPalette::WindowText), QColor(Qt::black));
    // A right price gets a green background.
    EXPECT_EQ(Background(price), 0xFFD9F2DFu);
    EXPECT_EQ(Label("l_Result")->text(), "To jest właściwa cena");

    Click("i_PL_01");
    EXPECT_EQ(Widget("_Calculator")->pos(), QPoint(605, 134));
}

TEST_F(Window_Test, The_End_Of_Time_Brings_The_Message_Panel_And_The_Prices)
{
    Open_Game_Panel();
    Click("tb_Warm_Play");
    Click("tb_Start");
    // 1801 ticks are enough for the timed game to run out.
    for (int tick = 0; tick < 1801; ++tick)
        window->t_GameTimer();
    EXPECT_FALSE(Widget("_Message")->isHidden());
    EXPECT_EQ(Widget("_Message")->pos(), QPoint(338, 310));
    EXPECT_EQ(Label("l_Message")->text(), " Czas się skończył!");
    EXPECT_EQ(Label("l_Result")->text(), "To są właściwe ceny");
    // When time runs out the right prices are shown, in full money form.
    EXPECT_EQ(Label("l_Price_01")->text(), Money_Text(stall.Board().prices[1]));
    Click("SpeedButton1");
    EXPECT_TRUE(Widget("_Message")->isHidden());
    EXPECT_FALSE(Strip("tb_Start")->isChecked());
}

TEST_F(Window_Test, Score_Lines_Count_Their_Points)
{
    Open_Game_Panel();
    Click("tb_Warm_Play");
    Click("tb_Level_2");
    Click("tb_Start");
    // Level 2 in play mode has three puzzles; solving them all makes 12 points, and the best score
    // follows the current one.
    for (int puzzle = 0; puzzle < 3; ++puzzle) {
        for (int row = 0; row < stall.Board().kinds; ++row)
            window->Dispatch(
                [&] { stall.Enter_Price(row, stall.Board().prices[static_cast<std::size_t>(row)] / 10); });
        EXPECT_EQ(Label("l_Result")->text(), "To są właściwe ceny! Kliknij tu, aby kontynuować!");
        Click("l_Result");
        window->t_GameTimer();
    }
    EXPECT_EQ(Label("l_Result_Actual")->text(), "Twój aktualny wynik to 12 punktów");
    EXPECT_EQ(Label("l_Result_Most")->text(), "Twój najlepszy wynik to 12 punktów");
}

TEST_F(Window_Test, The_Time_Bar_And_The_Dark_Bars_Have_Their_Colours)
{
    Open_Game_Panel();
    Click("tb_Warm_Play");
    Click("tb_Start");
    // Halfway through the ticks, the bar shows one colour at x 100 and another at x 700.
    for (int tick = 0; tick < 900; ++tick)
        window->t_GameTimer();
    QImage bar = Widget("pb_Time")->grab().toImage();
    EXPECT_EQ(bar.pixel(100, 6), 0xFFC66495u);
    EXPECT_EQ(bar.pixel(700, 6), 0xFFDCA6C8u);
    EXPECT_EQ(Background(Label("l_Prices")), 0xFF013F66u);
}

TEST(Merchant_Window, The_Dark_Bars_Turn_Purple_For_A_Merchant)
{
    Game_Folder folder;
    folder.Write("Base/A.eq", Small_Catalogue());
    // A threshold of 0 makes one solved puzzle in play mode enough for merchant status.
    folder.Write("Base/B.eq", "    0\n");
    folder.Write_Pictures();
    Window_Host host;
    host.picture_folder = folder.Path() + "Base/";
    Random_Generator random(1);
    Stall stall(host, random, Folders_Of(folder.Path()));
    // The work folder is set only after the stall is built, but before Open_Stall reads it.
    host.work_folder = folder.Path() + "Work/";
    Open_Stall(stall, host, Folders_Of(folder.Path()));
    Game_Window window(stall, host, host.pictures);
    window.Show_Game_Panel();
    window.Dispatch([&] {
        stall.Choose_Mode(Mode::Play);
        stall.Toggle_Start();
        stall.Enter_Price(0, stall.Board().prices[0] / 10);
        stall.Enter_Price(1, stall.Board().prices[1] / 10);
    });
    ASSERT_TRUE(stall.Merchant());
    // For a merchant both dark bars turn from 0xFF013F66 to 0xFF66013F.
    EXPECT_EQ(Background(Find<Game_Label>(window, "l_Prices")), 0xFF66013Fu);
    EXPECT_EQ(Background(Find<Game_Label>(window, "l_Result")), 0xFF66013Fu);
}

} // namespace
