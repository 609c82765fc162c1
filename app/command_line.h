#pragma once

#include "ui/game_window.h"

#include <optional>
#include <string>

// What the command line asks for before any window exists.
struct Command_Line {
    std::optional<int> exit_code; // set when the program ends here (help, version, a wrong option)
    bool platform_given = false;  // Qt's own -platform option names the display plugin
    Screen_Mode screen = Screen_Mode::Window;
    std::optional<std::string> catalogue; // --catalogue: this run's puzzles
};

// Reads the options without a display; prints help, version or an error.
Command_Line Read_Command_Line(int argc, char* argv[]);
