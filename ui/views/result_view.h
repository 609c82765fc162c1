#pragma once

#include <functional>

class Game_Label;
class Panel;
class Stall;
class Time_Bar;

// The bands under the stall: the result line that judges the price just
// entered (and takes the click that goes on), the scores of a timed game,
// and the time bar, which lies under the scores while they are shown.
class Result_View {
public:
    explicit Result_View(Panel& game_panel);

    void Show(const Stall& stall);

    void On_Click(std::function<void()> action);
    Game_Label* Result_Line() const { return result_; }

private:
    void Show_Clock(const Stall& stall);

    Game_Label* result_ = nullptr;
    Panel* scores_ = nullptr;
    Game_Label* best_ = nullptr;
    Game_Label* current_ = nullptr;
    Time_Bar* time_ = nullptr;
};
