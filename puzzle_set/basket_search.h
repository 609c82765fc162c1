#pragma once

#include "puzzle_set/catalogue_rules.h"

#include <optional>

// The breadth-first search over the baskets a child can make from the
// customers' ones, shared by the difficulty's operations and by the chain
// of comparisons: the two differ only in which moves they allow.

// The most operations either search makes; it bounds a state's baskets.
constexpr int Most_Search_Operations = 8;

struct Basket_Moves {
    bool self_sums = true; // a basket added to itself, not only to another
    int most_times = 0;    // how often a basket is taken from another, 0 for as often as it goes
    int most_read = 0;     // the most pieces of a single kind a price is read from at once, 0 for any
    bool every_divisor = false; // a basket divided by any divisor its counts share, not only the greatest
};

// Fewest basket operations after which every price can be read; no value
// when more than `most_operations` would be needed.
std::optional<int> Fewest_Operations(const Catalogue_Entry& puzzle, const Basket_Moves& moves, int most_operations);
