// The keypad by a price row, the entry of one digit and its check.
#include "core/stall.h"

bool Stall::Row_Takes_Price(int row) const
{
    if (game_.State == Game_State::Idle || row < 0 || row >= puzzle_.F_Count)
        return false;
    return shop_.NoPrices[static_cast<std::size_t>(row)];
}

void Stall::Open_Row(int row)
{
    if (!Row_Takes_Price(row))
        return;
    E_Label = row;
    // A click on any row while the keypad is open only closes it.
    if (keypad_row_) {
        Close_Keypad();
        return;
    }
    S_Price.clear();
    result_ = Result_Line::Question;
    Price_Row& entry = rows_[static_cast<std::size_t>(row)];
    entry.entered.reset();
    entry.wrong = false;
    keypad_row_ = row;
}

void Stall::Enter_Digit(int digit)
{
    if (!keypad_row_ || digit < 0 || digit > 9)
        return;
    // A digit is whole zlotys: 3 is "30", three zlotys in tenths.
    S_Price += static_cast<char>('0' + digit);
    S_Price += '0';
    Commit_Price();
}

void Stall::Enter_Price(int row, int digit)
{
    if (!Row_Takes_Price(row))
        return;
    Close_Keypad();
    Open_Row(row);
    Enter_Digit(digit);
}

void Stall::Close_Keypad()
{
    keypad_row_.reset();
}

void Stall::Commit_Price()
{
    if (S_Price.size() != 2 || !E_Label)
        return;
    Close_Keypad();
    rows_[static_cast<std::size_t>(*E_Label)].entered = std::stoi(S_Price);
    Check_Price();
}

void Stall::Check_Price()
{
    const int n = *E_Label;
    Price_Row& row = rows_[static_cast<std::size_t>(n)];
    if (*row.entered == puzzle_.Prices[static_cast<std::size_t>(n)]) {
        Solve_Row(n);
    } else {
        row.wrong = true;
        Cue(Cue::Wrong_Price);
        result_ = Result_Line::Wrong_Price;
    }
    if (scores_shown_)
        Show_Results();
    E_Label.reset();
}

void Stall::Solve_Row(int n)
{
    rows_[static_cast<std::size_t>(n)].found = true;
    shop_.NoPrices[static_cast<std::size_t>(n)] = false;
    result_ = Result_Line::Right_Price;
    Cue(Cue::Right_Price);
    for (int i = 0; i < puzzle_.F_Count; ++i) {
        if (shop_.NoPrices[static_cast<std::size_t>(i)])
            return;
    }
    game_.State = Game_State::Solved;
    if (scores_shown_) {
        shop_.Result_Actual += Level_Points(game_.B_Level);
        Show_Results();
    }
    Pause = true;
    if (game_.S_Level == Riddle_Level) {
        Cue(Cue::Riddle_Solved);
        result_ = Result_Line::Riddle_Solved;
        return;
    }
    result_ = Result_Line::Solved;
}
