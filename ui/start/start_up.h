#pragma once

#include "data/folders.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

class Host;
class Stall;

struct Screen_Metrics {
    int width = 0;
    int height = 0;
    int pixels_per_inch = 0;
};

// The box that refuses a screen the game does not fit: no owner, OK only,
// no icon.
struct Refusal {
    QString caption;
    QString text;
};

// The window's layout is fixed in pixels: a screen not at 96 pixels per inch
// (after the desktop's scaling) or smaller than 800 × 600 is refused.
std::optional<Refusal> Screen_Refusal(const Screen_Metrics& screen);
Refusal Resolution_Message(int ppi);
Refusal Screen_Size_Message(int width, int height, int program_width, int program_height);

// The primary screen as the game measures it.
Screen_Metrics Primary_Screen();
void Show_Refusal(const Refusal& refusal);

// The stall's start-up, before any window exists: the catalogue, the level
// descriptions, the start-up cue. A bad data file gets its own error box and
// the rest goes on.
void Open_Stall(Stall& stall, Host& host, const Program_Folders& folders);

// Runs `work` on a thread of its own and returns what it gives. When it
// takes longer than a moment, the splash shows, held, until it ends: a long
// check of a teacher's large set never leaves the screen empty.
std::optional<std::string> Behind_Splash(const std::function<std::optional<std::string>()>& work);
