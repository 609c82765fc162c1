#pragma once

#include "puzzle_set/catalogue_rules.h"

#include <tuple>

// How much a child writes down to solve a puzzle on paper the way school
// teaches systems of equations: take the baskets as they stand, make one
// fruit's count 1 by dividing, and clear that fruit from every other basket.
// The generator orders puzzles by it where its own difficulty ties, and
// keeps the puzzles whose work climbs with their difficulty, so that a set
// also climbs for whoever measures it by the work of elimination.
struct Paper {
    int steps = 0;   // divisions and baskets cleared; a count already 1 or 0 needs none
    int numbers = 0; // the numbers those steps change, totals included

    bool operator<(const Paper& other) const
    {
        return std::tie(steps, numbers) < std::tie(other.steps, other.numbers);
    }
    bool operator==(const Paper& other) const { return steps == other.steps && numbers == other.numbers; }
};

Paper Paper_Work(const Catalogue_Entry& puzzle);

// The same puzzle with its customers and fruit columns in the order that
// needs the least paper work: the order on the board is free, as the game
// draws the fruits anew each time, and a child meets the baskets as listed.
Catalogue_Entry Easiest_Arrangement(const Catalogue_Entry& puzzle);
