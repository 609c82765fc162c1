#pragma once

#include "core/dispatch.h"
#include "core/random.h"
#include "core/stall.h"
#include "tests/core/fake_host.h"
#include "tests/support/game_folder.h"

#include <gtest/gtest.h>

#include <memory>

// A stall opened on a fixture folder (Small_Catalogue, threshold 20, the
// twelve fruits in the picture store) with a recording host; every operation
// goes through the dispatch the window uses.
class Stall_Test : public ::testing::Test {
protected:
    Stall_Test();
    // Makes the stall and runs its start-up, each step reported on its own.
    void Start();
    template <class Operation> void Do(Operation&& operation) { Run_Reported(host, operation); }
    void Tick(int count = 1);
    // Opens the keypad on price row `row` and chooses `digit`.
    void Enter(int row, int digit);
    // The digit that is the right price of `row`.
    int Right_Digit(int row) const;
    // Enters every open price right.
    void Solve_Puzzle();
    // Solves the puzzle on the board and asks for the next one.
    void Solve_And_Go_On();
    // Stops a game in progress, chooses mode and level as the player does,
    // then presses start.
    void Start_Game(Mode mode, int level_button);

    Fake_Host host;
    Game_Folder folder;
    Random_Generator random{2026};
    Construction_Settings settings;
    Program_Folders folders = Folders_Of(folder.Path());
    std::unique_ptr<Stall> stall;
};
