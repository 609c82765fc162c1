#pragma once

#include "core/game_state.h"

#include <cstdint>
#include <string>

// What the rules ask of the world outside them. The window layer implements
// it with Qt; the tests with a fake that records what was asked.
class Host {
public:
    virtual ~Host() = default;

    // Starts playing `cue` and returns at once; a new cue replaces the one
    // playing. A cue with no sound folder, file or device plays nothing.
    virtual void Play_Cue(Cue cue) = 0;
    // Whether the teacher's exit marker is there, which lets the game close.
    virtual bool Exit_Marker_Present() = 0;
    // Reads and checks the picture of `fruit` (0 … 11) for the board about to
    // be shown; the window shows it in the slots the stall names. Throws
    // Kramikon_Error when it cannot be read, which stops the puzzle being built.
    virtual void Load_Fruit(int fruit) = 0;
    // The standard error box: caption "Kramikon", an error icon, `message`,
    // its control bytes and broken UTF-8 shown escaped but its line breaks kept.
    virtual void Show_Error(const std::string& message) = 0;
    // Closes the main window, which ends the program once the event is done.
    virtual void Close_Window() = 0;
    // A seed for the random generator, read from the clock.
    virtual std::uint32_t Clock_Seed() = 0;
};
