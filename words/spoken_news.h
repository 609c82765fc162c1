#pragma once

#include "core/game_state.h"

#include <QString>

#include <cstdint>

class Stall;

// What of the stall a child who cannot see is told when it changes.
struct Heard_Facts {
    Game_State state = Game_State::Idle;
    Mode mode = Mode::Warm_Up;
    int level = 1;          // the level button, 1 … 7
    bool riddles = false;   // the merchant's riddles, which have no clock
    bool game_on = false;   // the start toggle is down
    bool sound_on = true;
    int ticks_left = 0;     // of a timed game's clock
    int place = 0;          // the puzzle's place in the level's list, from 1
    int puzzles = 0;        // in the level's list
    std::int32_t points = 0; // of the timed game on
    std::int32_t best = 0;
    bool merchant = false;
    Message message = Message::None;
};
Heard_Facts Facts_Of(const Stall& stall);

// Said at once, cutting what the reader was saying, or after it: the points,
// the clock and the game's result wait for a price's verdict or the message
// panel's reading to be heard whole.
struct Spoken_News {
    QString now;
    QString after;
};

// Tells what changed between one look at the stall and the next, each
// change once.
class News_Reader {
public:
    Spoken_News Read(const Heard_Facts& now);

private:
    Heard_Facts last_;
    bool merchant_at_start_ = false;
};

// The clock's moments at which the time left is said without being asked.
inline constexpr int Time_Milestones[] = {1200, 600, 300, 100}; // ticks left

// "Zostały 2 minuty i 15 sekund.", "Została 1 minuta.", "Zostało 10 sekund."
QString Time_Left_Words(int ticks_left);
// What a child asking for the time hears: the time left of a timed game,
// the puzzle's place in an untimed one, or that no game is on.
QString Time_Asked_Words(const Heard_Facts& facts);
// "Rozgrzewka, poziom 3, zagadka 1 z 11."
QString Game_Place_Words(const Heard_Facts& facts);
// "Masz 6 punktów."
QString Points_Words(std::int32_t points);
