#pragma once

#include "puzzle_set/catalogue_rules.h"
#include "puzzle_set/level_recipes.h"
#include "puzzle_set/paper_work.h"

#include <vector>

// How the generator makes a level of the puzzles it drew (a pool several
// times what the level needs): a warm-up level whose paper work and chain of
// comparisons climb with its difficulty from puzzle to puzzle, a play level
// whose middle puzzle needs more work, a longer chain and more pieces than
// the level below's.

// A drawn puzzle with what the choice weighs.
struct Rated {
    Catalogue_Entry item;
    int difficulty = 0;
    Paper work;
    int chain = 0;  // Chain_Length, one past the longest searched when it finds none
    int pieces = 0;      // in all the baskets
    int rank = 0;        // of work among a warm-up level's pool, from 0
    int chain_rank = 0;  // of chain among a warm-up level's pool, from 0
    int pieces_rank = 0; // of pieces among a warm-up level's pool, from 0
    int place = 0;       // in a warm-up level's order, as chosen
};

Rated Rate(const Catalogue_Entry& puzzle, int difficulty);

// The playing order: by difficulty, then a warm-up level's order as chosen,
// then work, chain and pieces.
bool Easier(const Rated& a, const Rated& b);

// The middle of a play level: its median elimination steps, chain and pieces.
struct Middle {
    int steps = 0;
    int chain = 0;
    int pieces = 0;
};

Middle Middle_Of(const std::vector<Rated>& level);

// A warm-up level, played in catalogue order: each place takes the puzzle of
// its difficulty with no less work, no shorter chain and no fewer pieces than the place
// before (and no more than the places after can match), nearest the same
// share of the way through the pool's work, chains and pieces, so that all
// three climb along the level with the difficulty instead of at random
// within each: a child meets the chain and counts the pieces, a teacher's
// paper shows the work.
std::vector<Rated> Climbing_Level(std::vector<Rated> pool, const Level_Recipe& recipe);

// A play level, whose puzzles come at random: each of its puzzles with more
// elimination steps than the middle of the level below, as few more as the
// pool has, so that the levels above still find more; then a longer chain
// in the same way; and more pieces, as many as the pool usually has.
std::vector<Rated> Level_Above(std::vector<Rated> pool, const Level_Recipe& recipe, Middle below);
