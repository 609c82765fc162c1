#include "ui/presenter.h"

#include "core/stall.h"
#include "ui/form.h"
#include "ui/fruit_tile.h"
#include "ui/game_buttons.h"
#include "ui/game_label.h"
#include "ui/key_edit.h"
#include "ui/look.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/texts.h"
#include "ui/time_bar.h"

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

void Place(QWidget* widget, QPoint place)
{
    if (widget->pos() != place)
        widget->move(place);
}

void Place(QWidget* widget, QRect place)
{
    if (widget->geometry() != place)
        widget->setGeometry(place);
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
        Game_Label* price = form_.l_Price[index];
        price->Show_Text(row.entered ? Money_Text(*row.entered) : QString());
        price->Set_Text_Colour(row.wrong ? Wrong_Red : Black);
        price->Set_Struck_Out(row.wrong);
        price->Set_Background(row.found ? Pale_Green : White);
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
        Place(form_._Calculator, form_.i_PL[static_cast<std::size_t>(*row)]->pos() + Keypad_Offset);
    Show(form_._Calculator, row.has_value());
    // The keyboard goes to the keypad while it is open, and back to the menu band.
    if (row && row != keypad_row_)
        form_.e_Control->setFocus();
    else if (!row && keypad_row_)
        form_.p_Menu->setFocus();
    keypad_row_ = row;
}

void Presenter::Present_Panels()
{
    const Message message = stall_.Message_Shown();
    if (message != Message::None) {
        form_.l_Message->Show_Text(Message_Text(message));
        Place(form_._Message, Message_Place);
    }
    Show(form_._Message, message != Message::None);
    // The help page fills the window.
    Place(form_._Help, form_.rect());
    Place(form_.i_Help, QRect(QPoint(0, 0), form_.size()));
    Show(form_._Help, form_.Help_Shown());
}
