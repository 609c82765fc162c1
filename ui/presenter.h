#pragma once

#include "core/game_state.h"
#include "core/puzzle.h"
#include "ui/game_buttons.h"

#include <QPointer>

#include <optional>

class Fruit_Picture_Cache;
class QWidget;
class Stall;
class T_Form;

// Brings the window's widgets in line with the stall after every event:
// texts, colours, hints, fruit pictures, visibility, places, enabled and
// held-down states.
// It touches only what differs from what a widget shows, so an event that
// changes nothing repaints nothing.
class Presenter {
public:
    // The tiles take their pictures from `pictures`.
    Presenter(const Stall& stall, T_Form& form, const Fruit_Picture_Cache& pictures)
        : stall_(stall), form_(form), pictures_(pictures)
    {
    }
    void Present();
    // Tells a screen reader the verdict on the price just entered on `row`,
    // and that the puzzle is solved when it is.
    void Announce_Entry(int row);

private:
    void Present_Menu();
    Game_Button::Availability Choice_Availability(const Strip_Button& button) const;
    void Present_Start();
    // The looks that follow the game's state rather than one event: the mode
    // toggle's hint, the start and next-level buttons, the merchant's colour.
    void Refresh_Status();
    void Present_Customers();
    void Present_Price_List();
    // The picture of the fruit the stall puts in `slot`.
    void Present_Tile(Slot slot);
    void Present_Result_Bands();
    void Present_Keypad();
    void Present_Panels();
    // Where the keyboard goes after the event.
    void Follow_Focus();
    // A puzzle has come since the last pass: the focus goes to its first row.
    bool New_Puzzle();
    // The help page's share of it; false when it has none.
    bool Follow_Help();
    // The first price still to find, or the result line waiting for its
    // click; none between puzzles.
    QWidget* First_Open_Control() const;
    void Announce_Result();
    // What a screen reader reads: the names of the controls, the baskets,
    // the price rows and the clock.
    void Present_Names();
    void Name_Board();

    const Stall& stall_;
    T_Form& form_;
    const Fruit_Picture_Cache& pictures_;
    std::optional<int> keypad_row_; // where the keypad was shown last
    Game_State state_shown_ = Game_State::Idle;
    Puzzle board_shown_; // the last board a puzzle was worked on
    Message message_shown_ = Message::None;
    bool help_shown_ = false;
    QPointer<QWidget> focus_before_help_;
    Result_Line result_heard_ = Result_Line::Question;
};
