#pragma once

#include "puzzle_set/catalogue_rules.h"

#include <cstdint>
#include <vector>

// Makes a whole new puzzle catalogue to the recipes of level_recipes.h: every
// level with as many puzzles as the shipped catalogue, each puzzle with one
// answer and drawn only once per level (however its customers and fruit
// columns are ordered). Warm-up levels rise in difficulty and in paper work
// (paper_work.h) from puzzle to puzzle; each play level's middle puzzle has
// a higher difficulty, more paper work and more pieces than the level
// below's. The same seed gives the same puzzles.
//
// The puzzles in catalogue order, their Line numbered from 1. Throws
// Kramikon_Error in the unlikely case that a level cannot be filled within
// the draws allowed (see catalogue_generator.cpp).
std::vector<Catalogue_Entry> Generate_Catalogue(std::uint64_t seed);

// The catalogue line of a puzzle, in the fixed columns the game reads.
std::string Catalogue_Text_Line(const Catalogue_Entry& puzzle);
