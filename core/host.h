#pragma once

#include <cstdint>
#include <string>

// Where a fruit tile goes: a place in one of the three customers' baskets, or
// a row of the price list.
enum class Slot_Group { Customer_1 = 0, Customer_2 = 1, Customer_3 = 2, Price_List = 3 };

struct Slot {
    Slot_Group group;
    int index; // basket place 0 … 7, or price row 0 … 2
};

// What the rules ask of the world outside them. The window layer implements
// it with Qt; the tests with a fake that records what was asked.
class Host {
public:
    virtual ~Host() = default;

    // Starts playing a WAV file and returns at once; a new cue replaces the
    // one playing. A missing file or audio device plays nothing.
    virtual void Play_Sound(const std::string& path) = 0;
    // Draws `fruit` (0 … 11) as a tile into `slot`. Throws Kramikon_Error when
    // its picture cannot be read, which stops the puzzle being built.
    virtual void Draw_Fruit(Slot slot, int fruit) = 0;
    // The standard error box: caption "Kramikon", an error icon, `message`.
    virtual void Show_Error(const std::string& message) = 0;
    // Closes the main window, which ends the program once the event is done.
    virtual void Close_Window() = 0;
    // A seed for the random generator, read from the clock.
    virtual std::uint32_t Clock_Seed() = 0;
};
