#pragma once

#include "ui/game_window.h"
#include "ui/start/splash.h"

#include <memory>

class Kiosk_Guard;
class Qt_Host;
class Stall;

// The start after the checks have passed: the splash comes first, and only
// once it is on the screen are the game window, its icon and the sound made,
// behind it, while it fades.
class Game_Start {
public:
    // In a kiosk, `guard` keeps the game window once it is made.
    Game_Start(Stall& stall, Qt_Host& host, Screen_Mode mode = Screen_Mode::Window, Kiosk_Guard* guard = nullptr);
    ~Game_Start();

private:
    void Open_Game_Window();

    Stall& stall_;
    Qt_Host& host_;
    const Screen_Mode mode_;
    Kiosk_Guard* guard_;
    std::unique_ptr<Game_Window> window_;
    Splash splash_;
};
