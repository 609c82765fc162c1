#pragma once

#include "puzzle_set/catalogue_rules.h"

#include <array>
#include <vector>

// What the puzzles of each level are like, after the shipped catalogue: the
// number of fruit kinds, how the customers' baskets stand to one another, how
// many basket operations a child needs, and how many puzzles of each
// difficulty the level holds. The generator draws puzzles to these recipes.

enum class Rule { Any, Required, Forbidden };

// How the baskets of a puzzle lie against each other.
enum class Nesting {
    Any,
    Holds,   // some customer's basket holds every piece of another's
    Crossed, // no basket holds another
};

struct Difficulty_Share {
    int difficulty = 0;
    int puzzles = 0;
};

struct Level_Recipe {
    int kinds = 0;
    // The counts of a basket are drawn from 0 up to a ceiling, itself drawn
    // from least_ceiling … largest_count: a higher least ceiling makes bigger
    // baskets more likely, no count is ever above the largest.
    int least_ceiling = 1;
    int largest_count = 0;
    Rule single_kind = Rule::Any;      // a customer who bought one kind of fruit only
    Rule one_fruit_apart = Rule::Any;  // two customers whose baskets differ in one kind only
    Nesting baskets = Nesting::Any;
    int least_operations = 0;
    int most_operations = 0;
    std::vector<Difficulty_Share> shares; // the level's puzzles by difficulty
};

const std::array<Level_Recipe, Level_Count>& Level_Recipes();

// The puzzles the recipe asks for.
int Puzzle_Count(const Level_Recipe& recipe);

// Whether the customers' baskets stand as the recipe asks: its kinds, its
// rules and nesting, and no count above Largest_Count. The operations are left
// to the generator, which knows which it still needs.
bool Fits_Baskets(const Catalogue_Entry& puzzle, const Level_Recipe& recipe);
