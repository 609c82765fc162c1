#include "ui/presenter.h"

#include "core/stall.h"
#include "ui/form.h"
#include "words/fruit_names.h"
#include "ui/fruit_tile.h"
#include "ui/game_buttons.h"
#include "ui/game_label.h"
#include "ui/key_edit.h"
#include "ui/look.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "words/price_row_look.h"
#include "words/texts.h"
#include "ui/time_bar.h"

#include <QApplication>

namespace {

// The time bar lies under the result panel when that is shown.
constexpr int Time_Bar_Top = 291;
constexpr int Time_Bar_Top_Under_Scores = 324;
// Where the message panel comes up.
constexpr QPoint Message_Place(338, 310);
// The keypad opens beside its row's picture.
constexpr QPoint Keypad_Offset(600, 60);

void Show(QWidget* widget, bool visible)
{
    if (widget->isHidden() == visible)
        widget->setVisible(visible);
}

void Enable(QWidget* widget, bool enabled)
{
    if (widget->isEnabled() != enabled)
        widget->setEnabled(enabled);
}

void Hold_Down(Game_Button* button, bool down)
{
    if (button->isChecked() != down)
        button->setChecked(down);
}

void Hint(QWidget* widget, const QString& hint)
{
    if (widget->toolTip() != hint)
        widget->setToolTip(hint);
}

template <class Widget> void Place(Widget* widget, QPoint place)
{
    if (widget->Design().topLeft() != place)
        widget->Move_Design(place);
}

} // namespace

void Presenter::Present()
{
    Show(form_.p_Game, form_.Game_Panel_Shown());
    Present_Menu();
    Refresh_Status();
    Present_Customers();
    Present_Price_List();
    Present_Result_Bands();
    Present_Keypad();
    Present_Panels();
    Follow_Focus();
    Present_Names();
}

void Presenter::Present_Menu()
{
    const R_Game& game = stall_.Game();
    Hold_Down(form_.tb_Warm_Play, stall_.Chosen_Mode() == Mode::Play);
    Enable(form_.tb_Warm_Play, !form_.Guarded(*form_.tb_Warm_Play));
    for (int k = 0; k < Level_Buttons; ++k) {
        Strip_Button* level = form_.tb_Level[static_cast<std::size_t>(k)];
        Hold_Down(level, k == game.B_Level);
        Enable(level, !form_.Guarded(*level));
    }
    Hold_Down(form_.tb_Start, stall_.Game_On());
    Hint(form_.tb_Start, Start_Hint(stall_.Game_On(), stall_.Played_Before()));
    Hold_Down(form_.tb_Sound, stall_.Sound_Muted());
}

void Presenter::Refresh_Status()
{
    Hint(form_.tb_Warm_Play, Mode_Hint(stall_.Waiting(), stall_.Chosen_Mode()));
    Enable(form_.sb_Next, stall_.Next_Level_Allowed());
    const QRgb bars = stall_.Merchant() ? Merchant_Red : Bar_Blue;
    form_.l_Prices->Set_Background(bars);
    form_.l_Result->Set_Background(bars);
    Enable(form_.tb_Start, stall_.Start_Allowed());
}

void Presenter::Present_Customers()
{
    const Puzzle& puzzle = stall_.Board();
    for (int c = 0; c < Most_Kinds; ++c) {
        const auto row = static_cast<std::size_t>(c);
        const bool shown = stall_.Customer_Shown(c);
        Show(form_.l_No_Cl[row], shown);
        if (shown)
            form_.l_Cost[row]->Show_Text(QStringLiteral("razem: ") + Money_Text(puzzle.Total(c)));
        Show(form_.l_Cost[row], shown);
        const int pieces = shown ? static_cast<int>(puzzle.Baskets[row].size()) : 0;
        for (int i = 0; i < Basket_Places; ++i)
            Show(form_.Basket_Slots[row][static_cast<std::size_t>(i)], i < pieces);
    }
}

void Presenter::Present_Price_List()
{
    const Puzzle& puzzle = stall_.Board();
    for (int n = 0; n < Most_Kinds; ++n) {
        const auto index = static_cast<std::size_t>(n);
        const Price_Row& row = stall_.Row(n);
        Show(form_.i_PL[index], row.shown);
        Show(form_.l_Co[index], false);
        if (row.shown)
            form_.l_NFruit[index]->Show_Text(Article(puzzle.Fruit(n)));
        Show(form_.l_NFruit[index], row.shown);
        const Price_Row_Look look = Look_Of(row);
        Game_Label* price = form_.l_Price[index];
        price->Show_Text(look.text);
        price->Set_Text_Colour(look.ink);
        price->Set_Struck_Out(look.struck_out);
        price->Set_Background(look.paper);
        Show(price, row.shown);
    }
}

void Presenter::Present_Result_Bands()
{
    const R_Shop& shop = stall_.Shop();
    form_.l_Result->Show_Text(Result_Text(stall_.Result()));
    Show(form_.p_Result, stall_.Scores_Shown());
    form_.l_Result_Most->Show_Text(Best_Score_Text(shop.Result_Most));
    form_.l_Result_Actual->Show_Text(Current_Score_Text(shop.Result_Actual));
    form_.pb_Time->Set_Position(stall_.Progress());
    Place(form_.pb_Time, QPoint(0, stall_.Scores_Shown() ? Time_Bar_Top_Under_Scores : Time_Bar_Top));
}

void Presenter::Present_Keypad()
{
    const std::optional<int> row = stall_.Keypad_Row();
    if (row)
        Place(form_._Calculator, form_.i_PL[static_cast<std::size_t>(*row)]->Design().topLeft() + Keypad_Offset);
    Show(form_._Calculator, row.has_value());
}

void Presenter::Present_Panels()
{
    const Message message = stall_.Message_Shown();
    if (message != Message::None) {
        form_.l_Message->Show_Text(Message_Text(message));
        Place(form_._Message, Message_Place);
    }
    Show(form_._Message, message != Message::None);
    // The help page covers the board.
    Place(form_._Help, QPoint(0, 0));
    Show(form_._Help, form_.Help_Shown());
}

namespace {

template <class Widget> void Name(Widget* widget, const QString& name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

} // namespace

void Presenter::Follow_Focus()
{
    const std::optional<int> row = stall_.Keypad_Row();
    const bool new_puzzle = stall_.Puzzles_Built() != puzzles_built_;
    puzzles_built_ = stall_.Puzzles_Built();
    // The keyboard goes to the keypad while it is open.
    if (row && row != keypad_row_ && !form_._Calculator->isAncestorOf(QApplication::focusWidget()))
        form_.e_Control->setFocus();
    const bool keypad_closed = !row && keypad_row_;
    const std::optional<int> keypad_was_by = keypad_row_;
    keypad_row_ = row;
    if (row)
        return;
    // Only a price row or the result line waiting for its click take the
    // focus among the labels.
    const bool result_takes_click = stall_.Game().State == Game_State::Solved;
    form_.l_Result->setFocusPolicy(result_takes_click ? Qt::TabFocus : Qt::NoFocus);
    QWidget* focus = QApplication::focusWidget();
    bool on_a_locked_row = false;
    for (int n = 0; n < Most_Kinds; ++n)
        on_a_locked_row |= focus == form_.l_Price[static_cast<std::size_t>(n)] && !stall_.Row_Takes_Price(n);
    // A new puzzle, or the keyboard's row taken: on to the first open row,
    // or, every price found, to the result line.
    if (!new_puzzle && !(form_.Keyboard_In_Use() && (keypad_closed || on_a_locked_row))) {
        if (keypad_closed)
            form_.p_Menu->setFocus();
        return;
    }
    if (keypad_was_by && stall_.Row_Takes_Price(*keypad_was_by)) {
        form_.l_Price[static_cast<std::size_t>(*keypad_was_by)]->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (int n = 0; n < Most_Kinds; ++n) {
        if (stall_.Row_Takes_Price(n)) {
            form_.l_Price[static_cast<std::size_t>(n)]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (result_takes_click)
        form_.l_Result->setFocus(Qt::OtherFocusReason);
}

void Presenter::Present_Names()
{
    Name(form_.tb_Start, Start_Hint(stall_.Game_On(), stall_.Played_Before()));
    Name(form_.tb_Warm_Play, Mode_Name(stall_.Chosen_Mode()));
    Name(form_.tb_Sound, Sound_Button_Name(stall_.Sound_Muted()));
    const R_Game& game = stall_.Game();
    QString clock = QStringLiteral("Zegar gry");
    if (stall_.Game_On() && game.G_Random)
        clock = Time_Left_Line(Time_Limit - stall_.Progress());
    else if (stall_.Game_On() && !stall_.Level_List().empty())
        clock = Progress_Line(stall_.Selected_Line() + 1, static_cast<int>(stall_.Level_List().size()));
    Name(form_.pb_Time, clock);
    Name_Board();
}

void Presenter::Name_Board()
{
    const Puzzle& puzzle = stall_.Board();
    for (int c = 0; c < Most_Kinds; ++c) {
        if (!stall_.Customer_Shown(c))
            continue;
        const std::string& basket = puzzle.Baskets[static_cast<std::size_t>(c)];
        Name(form_.l_Cost[static_cast<std::size_t>(c)], Basket_Line(puzzle, c));
        for (std::size_t i = 0; i < basket.size(); ++i)
            Name(form_.Basket_Slots[static_cast<std::size_t>(c)][i], Fruit_Name(Fruit_Of(basket[i])));
    }
    for (int n = 0; n < puzzle.F_Count; ++n) {
        const Price_Row& row = stall_.Row(n);
        if (!row.shown)
            continue;
        const auto index = static_cast<std::size_t>(n);
        Name(form_.l_Price[index], Price_Row_Line(puzzle.Fruit(n), row.entered, row.wrong, row.found));
        Name(form_.i_PL[index], Fruit_Name(puzzle.Fruit(n)));
    }
}
