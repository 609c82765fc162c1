#pragma once

#include "ui/uUE_Logo.h"

#include <memory>

class Game_Window;
class Qt_Host;
class T_Form;

// The start after the checks have passed: the splash comes first, and only
// once it is on the screen are the game window, its icon and the sound made,
// behind it, while it fades.
class Game_Start {
public:
    Game_Start(T_Form& form, Qt_Host& host);
    ~Game_Start();

private:
    void Open_Game_Window();

    T_Form& form_;
    Qt_Host& host_;
    std::unique_ptr<Game_Window> window_;
    T_Ue splash_;
};
