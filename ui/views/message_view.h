#pragma once

#include "core/game_state.h"

#include <array>
#include <functional>
#include <vector>

class Caption_Button;
class Game_Label;
class Panel;
class QWidget;
class Stall;

// The message panel that comes up when a level is done or the time is
// over, with the player's four choices of what comes next.
class Message_View {
public:
    // In a school lab the last choice goes back to the levels instead of
    // closing the game, and a screen reader says so.
    Message_View(QWidget& board, bool game_closes);

    // Hidden under the help page.
    void Show(const Stall& stall, bool help_shown);

    void On_Choice(std::function<void(Choice choice)> action);

    // Top to bottom.
    std::vector<QWidget*> Choices() const;
    Caption_Button* First_Choice() const { return same_; }

private:
    Panel* panel_ = nullptr;
    Game_Label* message_ = nullptr;
    Caption_Button* same_ = nullptr;
    Caption_Button* next_ = nullptr;
    Caption_Button* choose_ = nullptr;
    Caption_Button* close_ = nullptr;
};
