#include "ui/presenter.h"

#include "core/stall.h"
#include "ui/announcer.h"
#include "ui/form.h"
#include "words/fruit_names.h"
#include "ui/fruit_tile.h"
#include "ui/game_buttons.h"
#include "ui/game_label.h"
#include "ui/key_edit.h"
#include "ui/look.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/picture_cache.h"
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

void Describe(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

template <class Widget> void Place(Widget* widget, QPoint place)
{
    if (widget->Design().topLeft() != place)
        widget->Move_Design(place);
}

} // namespace

void Presenter::Present()
{
    // The help page covers the board: what lies under it is hidden, so
    // neither Tab nor a screen reader finds it there.
    Show(form_.p_Game, form_.Game_Panel_Shown() && !form_.Help_Shown());
    Present_Menu();
    Refresh_Status();
    Present_Customers();
    Present_Price_List();
    Present_Result_Bands();
    Present_Keypad();
    Present_Panels();
    // Named before the focus moves, so a reader reads the new names.
    Present_Names();
    Follow_Focus();
    Announce_Result();
}

Game_Button::Availability Presenter::Choice_Availability(const Strip_Button& button) const
{
    // Under the pointer, the hover guard shows the player that the choice
    // waits; elsewhere nothing changes on screen, but neither a click nor a
    // key reaches the button.
    if (form_.Guarded(button))
        return Game_Button::Availability::Disabled;
    return stall_.Choosing_Allowed() ? Game_Button::Availability::Available : Game_Button::Availability::Inert;
}

void Presenter::Present_Menu()
{
    const R_Game& game = stall_.Game();
    Hold_Down(form_.tb_Warm_Play, stall_.Chosen_Mode() == Mode::Play);
    form_.tb_Warm_Play->Set_Availability(Choice_Availability(*form_.tb_Warm_Play));
    for (int k = 0; k < Level_Buttons; ++k) {
        Strip_Button* level = form_.tb_Level[static_cast<std::size_t>(k)];
        Hold_Down(level, k == game.B_Level);
        level->Set_Availability(Choice_Availability(*level));
    }
    Present_Start();
    Hold_Down(form_.tb_Sound, stall_.Sound_Muted());
}

void Presenter::Present_Start()
{
    Hold_Down(form_.tb_Start, stall_.Game_On());
    // A key that walks back from the price list must not give up a game by
    // chance: while a puzzle is on, the start toggle takes the mouse and
    // Ctrl+N, not Tab.
    const bool puzzle_on = stall_.Game_On() && stall_.Game().State != Game_State::Riddles_Done;
    const Qt::FocusPolicy start_focus = puzzle_on ? Qt::NoFocus : Qt::TabFocus;
    if (form_.tb_Start->focusPolicy() != start_focus)
        form_.tb_Start->setFocusPolicy(start_focus);
    // The riddle level waits for a merchant: the hint, and a screen reader on
    // the start toggle and the level's button, say what opens it.
    const QString locked = Riddles_Locked_Text(stall_.Merchant_Threshold());
    const bool allowed = stall_.Start_Allowed();
    Hint(form_.tb_Start, allowed ? Start_Hint(stall_.Game_On(), stall_.Played_Before()) : locked);
    Describe(form_.tb_Start, allowed ? QString() : locked);
    Describe(form_.tb_Level[Level_Buttons - 1], stall_.Merchant() ? QString() : locked);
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
        for (int i = 0; i < Basket_Places; ++i) {
            Present_Tile({static_cast<Slot_Group>(c), i});
            Show(form_.Basket_Slots[row][static_cast<std::size_t>(i)], i < pieces);
        }
    }
}

void Presenter::Present_Price_List()
{
    const Puzzle& puzzle = stall_.Board();
    for (int n = 0; n < Most_Kinds; ++n) {
        const auto index = static_cast<std::size_t>(n);
        const Price_Row& row = stall_.Row(n);
        Present_Tile({Slot_Group::Price_List, n});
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

void Presenter::Present_Tile(Slot slot)
{
    // An empty slot keeps its picture, hidden; a tile that shows its fruit
    // already is not painted again.
    const std::optional<int> fruit = stall_.Fruit_In(slot);
    Fruit_Tile& tile = form_.Slot_Image(slot);
    if (!fruit || tile.Fruit() == *fruit)
        return;
    tile.Set_Picture(pictures_.Picture(*fruit), *fruit);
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
    Show(form_._Calculator, row.has_value() && !form_.Help_Shown());
}

void Presenter::Present_Panels()
{
    const Message message = stall_.Message_Shown();
    if (message != Message::None) {
        form_.l_Message->Show_Text(Message_Text(message));
        Place(form_._Message, Message_Place);
    }
    Show(form_._Message, message != Message::None && !form_.Help_Shown());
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

namespace {

bool Takes_Focus(const QWidget* widget)
{
    return widget != nullptr && widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

void Focus(QWidget* widget)
{
    if (widget != nullptr && !widget->hasFocus())
        widget->setFocus(Qt::OtherFocusReason);
}

} // namespace

namespace {

// The states a new puzzle starts in, and the only ones it is worked in.
bool Puzzle_Worked_On(Game_State state)
{
    return state == Game_State::Timed || state == Game_State::Untimed;
}

bool Same_Board(const Puzzle& a, const Puzzle& b)
{
    return a.SetFruits == b.SetFruits && a.Prices == b.Prices && a.Baskets == b.Baskets;
}

} // namespace

bool Presenter::New_Puzzle()
{
    const Game_State state = stall_.Game().State;
    const bool was_worked_on = Puzzle_Worked_On(state_shown_);
    state_shown_ = state;
    if (!Puzzle_Worked_On(state))
        return false;
    // Only a new puzzle sets a puzzle to work on; one built over another
    // still being worked on shows another board.
    const bool same = was_worked_on && Same_Board(stall_.Board(), board_shown_);
    board_shown_ = stall_.Board();
    return !same;
}

void Presenter::Follow_Focus()
{
    const std::optional<int> row = stall_.Keypad_Row();
    const bool new_puzzle = New_Puzzle();
    const bool keypad_closed = !row && keypad_row_;
    const std::optional<int> keypad_was_by = keypad_row_;
    const bool keypad_opened = row && row != keypad_row_;
    keypad_row_ = row;
    const Message message = stall_.Message_Shown();
    const bool message_opened = message != Message::None && message_shown_ == Message::None;
    const bool message_closed = message == Message::None && message_shown_ != Message::None;
    message_shown_ = message;
    // Only a price row or the result line waiting for its click take the
    // focus among the labels.
    const bool result_takes_click = stall_.Game().State == Game_State::Solved;
    form_.l_Result->setFocusPolicy(result_takes_click ? Qt::TabFocus : Qt::NoFocus);
    if (Follow_Help())
        return;
    // A panel that comes up takes the focus, so a screen reader reads it as
    // it opens; the choice of a level goes back to the level buttons.
    if (message_opened) {
        Focus(form_.sb_Same);
        return;
    }
    if (message_closed && !new_puzzle && stall_.Choosing_Allowed()) {
        Focus(form_.tb_Level[static_cast<std::size_t>(stall_.Game().B_Level)]);
        return;
    }
    // The keyboard goes to the keypad while it is open.
    if (keypad_opened && !form_._Calculator->isAncestorOf(QApplication::focusWidget()))
        form_.e_Control->setFocus();
    if (row)
        return;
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
        Focus(form_.l_Price[static_cast<std::size_t>(*keypad_was_by)]);
        return;
    }
    Focus(First_Open_Control());
}

QWidget* Presenter::First_Open_Control() const
{
    for (int n = 0; n < Most_Kinds; ++n) {
        if (stall_.Row_Takes_Price(n))
            return form_.l_Price[static_cast<std::size_t>(n)];
    }
    if (stall_.Game().State == Game_State::Solved)
        return form_.l_Result;
    return nullptr;
}

bool Presenter::Follow_Help()
{
    const bool shown = form_.Help_Shown();
    const bool was_shown = help_shown_;
    help_shown_ = shown;
    if (shown) {
        // The page takes the keys while it is up; what had the focus gets it
        // back when it closes.
        if (!was_shown && QApplication::focusWidget() != nullptr &&
            QApplication::focusWidget()->window() == form_.window())
            focus_before_help_ = QApplication::focusWidget();
        Focus(form_._Help);
        return true;
    }
    if (!was_shown)
        return false;
    QWidget* back = focus_before_help_;
    focus_before_help_.clear();
    if (!Takes_Focus(back))
        back = First_Open_Control();
    if (!Takes_Focus(back))
        back = form_.tb_Start;
    if (Takes_Focus(back))
        Focus(back);
    return true;
}

void Presenter::Announce_Entry(int row)
{
    const Price_Row& entry = stall_.Row(row);
    if (!entry.shown || !entry.entered)
        return;
    QString words = Price_Row_Line(stall_.Board().Fruit(row), entry.entered, entry.wrong, entry.found);
    const Result_Line result = stall_.Result();
    if (result == Result_Line::Solved || result == Result_Line::Riddle_Solved)
        words += QStringLiteral(". ") + Result_Text(result);
    form_.announcer_->Say(words);
}

void Presenter::Announce_Result()
{
    // The last riddle's closing line comes with a clock tick, not a key.
    const Result_Line result = stall_.Result();
    if (result != result_heard_ && result == Result_Line::Riddles_Done)
        form_.announcer_->Say(Result_Text(result));
    result_heard_ = result;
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
