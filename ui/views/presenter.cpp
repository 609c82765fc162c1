#include "ui/views/presenter.h"

#include "core/stall.h"
#include "ui/a11y/announcer.h"
#include "ui/views/customers_view.h"
#include "ui/widgets/game_buttons.h"
#include "ui/widgets/game_label.h"
#include "ui/views/help_view.h"
#include "ui/widgets/key_edit.h"
#include "ui/views/keypad_view.h"
#include "ui/views/menu_view.h"
#include "ui/views/message_view.h"
#include "ui/widgets/panel.h"
#include "ui/views/price_list_view.h"
#include "ui/views/result_view.h"
#include "ui/widgets/widget_sync.h"
#include "words/texts.h"

#include <QApplication>

namespace {

bool Puzzle_Worked_On(Game_State state)
{
    return state == Game_State::Timed || state == Game_State::Untimed;
}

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

Presenter::Presenter(const Stall& stall, Menu_View& menu, Customers_View& customers, Price_List_View& price_list,
                     Result_View& result, Keypad_View& keypad, Message_View& message, Help_View& help,
                     Announcer& announcer)
    : stall_(stall), menu_(menu), customers_(customers), price_list_(price_list), result_(result), keypad_(keypad),
      message_(message), help_(help), announcer_(announcer)
{
}

void Presenter::Present(Screen_State screen)
{
    menu_.Show(stall_);
    customers_.Show(stall_);
    price_list_.Show(stall_);
    result_.Show(stall_);
    keypad_.Show(stall_, screen.help_shown);
    message_.Show(stall_, screen.help_shown);
    help_.Show(screen.help_shown);
    // Each view has named its controls before the focus moves, so a reader
    // reads the new names.
    Follow_Focus(screen);
    Announce_Result();
    Announce_News();
}

bool Presenter::New_Puzzle()
{
    const Game_State state = stall_.Game().state;
    const bool was_worked_on = Puzzle_Worked_On(state_shown_);
    state_shown_ = state;
    if (!Puzzle_Worked_On(state))
        return false;
    // Only a new puzzle sets a puzzle to work on; one built over another
    // still being worked on shows another board.
    const bool same = was_worked_on && stall_.Puzzles_Built() == puzzle_shown_;
    puzzle_shown_ = stall_.Puzzles_Built();
    return !same;
}

void Presenter::Follow_Focus(Screen_State screen)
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
    const bool result_takes_click = stall_.Game().state == Game_State::Solved;
    result_.Result_Line()->setFocusPolicy(result_takes_click ? Qt::TabFocus : Qt::NoFocus);
    const bool given_up = game_on_shown_ && !stall_.Game_On() && message == Message::None && !message_closed;
    game_on_shown_ = stall_.Game_On();
    if (Follow_Help(screen.help_shown))
        return;
    // The child goes on from where a new game starts.
    if (given_up && Takes_Focus(menu_.Start())) {
        Focus(menu_.Start());
        return;
    }
    // A panel that comes up takes the focus, so a screen reader reads it as
    // it opens; the choice of a level goes back to the level buttons.
    if (message_opened) {
        Focus(message_.First_Choice());
        return;
    }
    if (message_closed && !new_puzzle && stall_.Choosing_Allowed()) {
        Focus(menu_.Level(stall_.Game().button));
        return;
    }
    // The keyboard goes to the keypad while it is open.
    if (keypad_opened && !keypad_.Pad()->isAncestorOf(QApplication::focusWidget()))
        keypad_.Edit()->setFocus();
    if (row)
        return;
    QWidget* focus = QApplication::focusWidget();
    bool on_a_locked_row = false;
    for (int n = 0; n < Most_Kinds; ++n)
        on_a_locked_row |= focus == &price_list_.Price(n) && !stall_.Row_Takes_Price(n);
    // A new puzzle, or the keyboard's row taken: on to the first open row,
    // or, every price found, to the result line.
    if (!new_puzzle && !(screen.keyboard_in_use && (keypad_closed || on_a_locked_row))) {
        if (keypad_closed)
            menu_.Band()->setFocus();
        return;
    }
    if (keypad_was_by && stall_.Row_Takes_Price(*keypad_was_by)) {
        Focus(&price_list_.Price(*keypad_was_by));
        return;
    }
    Focus(First_Open_Control());
}

QWidget* Presenter::First_Open_Control() const
{
    for (int n = 0; n < Most_Kinds; ++n) {
        if (stall_.Row_Takes_Price(n))
            return &price_list_.Price(n);
    }
    if (stall_.Game().state == Game_State::Solved)
        return result_.Result_Line();
    return nullptr;
}

bool Presenter::Follow_Help(bool shown)
{
    const bool was_shown = help_shown_;
    help_shown_ = shown;
    QWidget* page = help_.Page();
    if (shown) {
        // The page takes the keys while it is up; what had the focus gets it
        // back when it closes.
        if (!was_shown && QApplication::focusWidget() != nullptr &&
            QApplication::focusWidget()->window() == page->window())
            focus_before_help_ = QApplication::focusWidget();
        Focus(page);
        return true;
    }
    if (!was_shown)
        return false;
    QWidget* back = focus_before_help_;
    focus_before_help_.clear();
    if (!Takes_Focus(back))
        back = First_Open_Control();
    if (!Takes_Focus(back))
        back = menu_.Start();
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
        words += QStringLiteral(". ") + Result_Spoken_Text(result);
    announcer_.Say(words);
}

void Presenter::Announce_Result()
{
    // The last riddle's closing line comes with a clock tick, not a key.
    const Result_Line result = stall_.Result();
    if (result != result_heard_ && result == Result_Line::Riddles_Done)
        announcer_.Say(Result_Text(result));
    result_heard_ = result;
}

void Presenter::Announce_News()
{
    const Spoken_News news = news_.Read(Facts_Of(stall_));
    announcer_.Say(news.now);
    announcer_.Say_After(news.after);
}

void Presenter::Announce_Time_Left()
{
    announcer_.Say(Time_Asked_Words(Facts_Of(stall_)));
}
