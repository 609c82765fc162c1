#pragma once

#include <vector>

class QKeyEvent;
class QWidget;

// What a key asks of the game, decided from where the focus is and what the
// window shows; the window carries it out with the handler a click runs.
enum class Key_Request {
    None,              // the key is not the window's: the focused control takes it
    Taken,             // an arrow moved the focus within its group
    Close_Help,
    Keypad_Digit,      // the keypad is open: its digit
    Close_Keypad,
    Price_Digit,       // a digit typed on a focused price row
    Open_Row,          // Enter or Space on a price row
    Go_On,             // Enter or Space where the result line takes it
    Leave_Full_Screen,
};

struct Key_Command {
    Key_Request request = Key_Request::None;
    int row = 0;
    int digit = 0;
};

// The controls the keys know, and the state of the window that they need.
struct Key_Targets {
    std::vector<QWidget*> levels;        // the level buttons, left to right
    std::vector<QWidget*> price_rows;    // top to bottom
    std::vector<QWidget*> keypad_digits; // 1 … 9 in rows of three
    std::vector<QWidget*> choices;       // the message panel's, top to bottom
    QWidget* result_line = nullptr;
    QWidget* keypad_edit = nullptr;      // reads its own keys
    bool help_shown = false;
    bool keypad_open = false;
    bool solved = false;                 // every price found: the result line takes the click
    bool full_screen_leavable = false;
};

// What `event`, arriving with `focus` on the window, asks for. An arrow key
// within a group moves the focus itself.
Key_Command Command_For_Key(const Key_Targets& targets, QWidget* focus, const QKeyEvent& event);

// The digit of a key of the main row (with or without Shift, in any layout)
// or of the numeric pad; -1 (Key_Edit::No_Digit) for any other key or one
// held with Ctrl or Alt.
int Digit_Of(const QKeyEvent& event);
