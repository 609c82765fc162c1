#pragma once

#include "data/catalogue_file.h"
#include "ui/widgets/game_buttons.h"

#include <array>
#include <functional>

class Panel;
class Picture;
class QObject;
class Stall;

// The menu band along the top (the logo that closes the game, the start
// toggle, the mode toggle, the level buttons) and the buttons of the lower
// band (sound, help, the credit picture). It keeps the hover guard: a
// choice under the pointer waits while the rules refuse it, so a click
// made a moment too soon does not land once they allow it.
class Menu_View {
public:
    explicit Menu_View(Panel& game_panel);
    // The lower band lies over the stall's picture; it is made after the
    // bands between, so the board draws and reads from top to bottom.
    void Add_Lower_Band();

    void Show(const Stall& stall);

    void On_Start(std::function<void()> action);
    void On_Mode(std::function<void()> action);
    void On_Level(std::function<void(int level)> action);
    void On_Sound(std::function<void()> action);
    void On_Help(std::function<void()> action);
    void On_Logo(std::function<void()> action);

    // The hover guard's index of a level button or the mode toggle; -1 for
    // any other widget.
    int Guard_Index(const QObject* widget) const;
    void Set_Guarded(int index, bool guarded);
    // A key lifts every guard; true when one was up.
    bool Lift_Guards();
    bool Is_Credit(const QObject* widget) const;

    // The controls the keys, the focus and the reading order need.
    Panel* Band() const { return band_; }
    Strip_Button* Start() const { return start_; }
    Strip_Button* Mode_Toggle() const { return mode_; }
    Strip_Button* Level(int k) const { return levels_[static_cast<std::size_t>(k)]; }
    const std::array<Strip_Button*, Level_Buttons>& Levels() const { return levels_; }
    Strip_Button* Sound() const { return sound_; }
    Strip_Button* Help() const { return help_; }

private:
    Game_Button::Availability Choice_Availability(const Stall& stall, const Strip_Button& button) const;
    void Show_Start(const Stall& stall);

    Panel& game_panel_;
    Panel* band_ = nullptr;
    Picture* logo_ = nullptr;
    Strip_Button* start_ = nullptr;
    Strip_Button* mode_ = nullptr;
    std::array<Strip_Button*, Level_Buttons> levels_{};
    Picture* credit_ = nullptr;
    Strip_Button* help_ = nullptr;
    Strip_Button* sound_ = nullptr;
    std::array<bool, Level_Buttons + 1> guarded_{}; // the level buttons, then the mode toggle
};
