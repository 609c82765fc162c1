#pragma once

#include <cstdint>

// What the game is doing.
enum class Game_State : std::int32_t {
    Idle = -1,        // no puzzle is being played
    Untimed = 0,      // an untimed puzzle (warm-up, riddles) is being played
    Timed = 1,        // a timed puzzle is being played
    Next_Due = 2,     // the next puzzle comes at the next tick
    Time_Over = 3,    // the time has run out; handled at the next tick
    Solved = 4,       // every price found; waiting for the player to go on
    Riddles_Done = 6, // the last riddle is solved; nothing more until the game stops
};

enum class Mode { Warm_Up, Play };

// Where a new puzzle comes from.
enum class Puzzle_Source {
    New_List = 0,      // make the level's list afresh and take its first puzzle
    Selected_Line = 1, // the line of the list that is selected already
};

// What the result line says.
enum class Result_Line {
    Empty,
    Question,       // waiting for an answer
    Riddle,         // a riddle game has begun
    Right_Price,
    Wrong_Price,
    Solved,         // every price found: go on
    Riddle_Solved,  // every price of a riddle found: go on to the next
    Prices_Shown,   // the time ran out and the board shows the right prices
    Riddles_Done,   // the last riddle is solved
};

// What the message panel says, if it is up.
enum class Message { None, Level_Done, Time_Over };

// The choices of the message panel.
enum class Choice { Same_Level = 1, Next_Level = 2, Choose_Level = 9, End_Game = 10 };

// The sound cues, by the number of their file.
enum class Cue {
    Start_Up = 0,
    Game_Started = 1,
    Game_Stopped = 2,
    Play_Mode = 3,
    Warm_Up_Mode = 4,
    Right_Price = 5,
    Wrong_Price = 6,
    Riddle_Solved = 7,
    Merchant = 8,
};
