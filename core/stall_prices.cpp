// The keypad by a price row, the entry of one digit and its check.
#include "core/stall.h"

bool Stall::Row_Takes_Price(int row) const
{
    // A row takes a price only while the state is not Idle, the row lies within the puzzle's
    // kinds, and it is shown but not yet found; rows past the kinds are refused before rows_ is
    // indexed.
    if (game_.state == Game_State::Idle || row < 0 || row >= puzzle_.kinds)
        return false;
    const Price_Row& entry = rows_[static_cast<std::size_t>(row)];
    return entry.shown && !entry.found;
}

void Stall::Open_Row(int row)
{
    if (!Row_Takes_Price(row))
        return;
    // A click on any row while the keypad is open only closes it.
    if (keypad_row_) {
        Close_Keypad();
        return;
    }
    result_ = Result_Line::Question;
    Price_Row& entry = rows_[static_cast<std::size_t>(row)];
    // Opening a row clears its earlier entry and its wrong mark, so the row is blank while the
    // keypad waits.
    entry.entered.reset();
    entry.wrong = false;
    keypad_row_ = row;
}

void Stall::Enter_Digit(int digit)
{
    if (!keypad_row_ || digit < 0 || digit > 9)
        return;
    const int row = *keypad_row_;
    // The keypad shuts before the check, so after a wrong price the player has to open the row
    // again.
    Close_Keypad();
    // A digit is whole zlotys: 3 is three zlotys, 30 in tenths.
    rows_[static_cast<std::size_t>(row)].entered = digit * 10;
    Check_Price(row);
}

void Stall::Enter_Price(int row, int digit)
{
    if (!Row_Takes_Price(row))
        return;
    // Closing first matters: Open_Row only closes a keypad that is already open, so without this
    // the digit could find no row.
    Close_Keypad();
    Open_Row(row);
    Enter_Digit(digit);
}

void Stall::Close_Keypad()
{
    keypad_row_.reset();
}

void Stall::Check_Price(int n)
{
    Price_Row& row = rows_[static_cast<std::size_t>(n)];
    // Expects entered to be set, as Enter_Digit does just before calling this.
    if (*row.entered == puzzle_.prices[static_cast<std::size_t>(n)]) {
        Solve_Row(n);
    } else {
        row.wrong = true;
        Cue(Cue::Wrong_Price);
        result_ = Result_Line::Wrong_Price;
    }
    if (scores_shown_)
        Show_Results();
}

void Stall::Solve_Row(int n)
{
    rows_[static_cast<std::size_t>(n)].found = true;
    result_ = Result_Line::Right_Price;
    Cue(Cue::Right_Price);
    // The puzzle counts as solved only when no row of it still takes a price.
    for (int i = 0; i < puzzle_.kinds; ++i) {
        if (Row_Takes_Price(i))
            return;
    }
    game_.state = Game_State::Solved;
    if (scores_shown_) {
        shop_.current += Level_Points(game_.button);
        Show_Results();
    }
    // While the clock is held, Tick leaves the timed bar alone until Go_On releases it.
    clock_held_ = true;
    if (game_.Level_Played() == Riddle_Level) {
        Cue(Cue::Riddle_Solved);
        result_ = Result_Line::Riddle_Solved;
        return;
    }
    result_ = Result_Line::Solved;
}
