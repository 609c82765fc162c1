#pragma once

#include "core/game_state.h"
#include "core/puzzle.h"
#include "words/spoken_news.h"

#include <QPointer>

#include <cstdint>
#include <optional>

class Announcer;
class Customers_View;
class Help_View;
class Keypad_View;
class Menu_View;
class Message_View;
class Price_List_View;
class QWidget;
class Result_View;
class Stall;

// What only the screen keeps, as the window has it at an event's end.
struct Screen_State {
    bool help_shown = false;
    bool keyboard_in_use = false;
};

// The views of the board, each shown from the stall after every event, and
// what lies between them: where the keyboard goes next, and what a screen
// reader is told that no widget says.
class Presenter {
public:
    Presenter(const Stall& stall, Menu_View& menu, Customers_View& customers, Price_List_View& price_list,
              Result_View& result, Keypad_View& keypad, Message_View& message, Help_View& help,
              Announcer& announcer);
    void Present(Screen_State screen);
    // Tells a screen reader the verdict on the price just entered on `row`,
    // and that the puzzle is solved when it is.
    void Announce_Entry(int row);
    // Tells a screen reader the time left, or where the game is when it has
    // no clock.
    void Announce_Time_Left();

private:
    // Where the keyboard goes after the event.
    void Follow_Focus(Screen_State screen);
    // A puzzle has come since the last pass: the focus goes to its first row.
    bool New_Puzzle();
    // The help page's share of it; false when it has none.
    bool Follow_Help(bool shown);
    // The first price still to find, or the result line waiting for its
    // click; none between puzzles.
    QWidget* First_Open_Control() const;
    void Announce_Result();
    // Every change of state a screen reader hears of no widget.
    void Announce_News();

    const Stall& stall_;
    Menu_View& menu_;
    Customers_View& customers_;
    Price_List_View& price_list_;
    Result_View& result_;
    Keypad_View& keypad_;
    Message_View& message_;
    Help_View& help_;
    Announcer& announcer_;
    std::optional<int> keypad_row_; // where the keypad was shown last
    Game_State state_shown_ = Game_State::Idle;
    std::int64_t puzzle_shown_ = 0; // the stall's count of the last puzzle worked on
    Message message_shown_ = Message::None;
    bool help_shown_ = false;
    QPointer<QWidget> focus_before_help_;
    Result_Line result_heard_ = Result_Line::Question;
    News_Reader news_;
    bool game_on_shown_ = false;
};
