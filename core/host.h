#pragma once

#include "data/bitmap.h"

#include <cstdint>
#include <string>

class Element;
class Picture;

struct Screen_Metrics {
    int width = 0;
    int height = 0;
    int pixels_per_inch = 0;
};

// What the game asks of the world outside it. The window layer implements it
// with Qt; the tests with a fake that records what was asked.
class Host {
public:
    virtual ~Host() = default;

    // Starts playing a WAV file and returns at once; a new cue replaces the
    // one playing. A missing file or audio device plays nothing.
    virtual void Play_Sound(const std::string& path) = 0;
    // Modal box without icon, OK only, owned by no window.
    virtual void Show_Message(const std::string& caption, const std::string& text) = 0;
    // The standard error box: caption "Kramikon", an error icon, `message`.
    virtual void Show_Error(const std::string& message) = 0;
    virtual Screen_Metrics Screen() = 0;
    // Paints a fruit tile of `size` × `size` from `picture` into `slot`'s pixels.
    virtual void Paint_Tile(Picture& slot, const Bitmap& picture, int size) = 0;
    // Gives the keyboard focus to `element` once the window shows the model.
    virtual void Set_Focus(Element& element) = 0;
    // Closes the main window, which ends the program once the event is done.
    virtual void Close_Window() = 0;
    // A seed for the random generator, read from the clock.
    virtual std::uint32_t Clock_Seed() = 0;
};
