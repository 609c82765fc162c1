#pragma once

#include <array>
#include <functional>
#include <vector>

class Caption_Button;
class Key_Edit;
class Panel;
class QWidget;
class Stall;

// The keypad that opens beside a price row: the digits 1 to 9, the close
// box, and an edit out of sight that reads the keyboard's digits.
class Keypad_View {
public:
    explicit Keypad_View(QWidget& board);

    // Hidden under the help page.
    void Show(const Stall& stall, bool help_shown);

    void On_Digit(std::function<void(int digit)> action);
    // Every key pressed in the edit: its digit or Key_Edit::No_Digit.
    void On_Key(std::function<void(int digit)> action);
    void On_Close(std::function<void()> action);

    Panel* Pad() const { return pad_; }
    Key_Edit* Edit() const { return edit_; }
    // 1 … 9 in rows of three.
    std::vector<QWidget*> Digits() const;
    Caption_Button* Digit(int digit) const { return digits_[static_cast<std::size_t>(digit)]; }

private:
    Panel* pad_ = nullptr;
    std::array<Caption_Button*, 10> digits_{}; // sb_00 … sb_09
    Panel* close_ = nullptr;
    Key_Edit* edit_ = nullptr;
};
