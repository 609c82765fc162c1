#pragma once

#include "core/puzzle.h"
#include "data/catalogue_file.h"

#include <optional>
#include <string>
#include <vector>

class Random_Generator;

// What a worksheet holds: a level as the teacher names it and puzzles drawn
// from its catalogue lines as the game draws them.

// The level a teacher names after the game's buttons: the mode and the level
// button, "rozgrzewka:1" … "rozgrzewka:7", "rozgrywka:1" … "rozgrywka:7"
// (the seventh being the merchant's riddles), or "zagadki" for those. The
// catalogue's level, or no value for any other text. `text` comes in lower
// case: the caller folds what was typed (Rozgrywka:3, ROZGRZEWKA:1).
std::optional<int> Read_Sheet_Level(const std::string& text);
// "rozgrzewka, poziom 3", "zagadki kupca (rozgrywka, poziom 7)".
std::string Sheet_Level_Title(int level);
// The text that names `level` to Read_Sheet_Level: "rozgrywka:3".
std::string Sheet_Level_Option(int level);

constexpr int Most_Sheet_Puzzles = 24;

// `count` puzzles of `level`: a warm-up level's lines in catalogue order, as
// the game plays them, a play level's in an order drawn from `random`, each
// line once before any comes again; each puzzle then built by Build_Puzzle
// with fruits and prices drawn from `random`. Throws Kramikon_Error when the
// catalogue has no line of that level or the game cannot play one drawn.
std::vector<Puzzle> Draw_Sheet_Puzzles(const Catalogue& catalogue, int level, int count, Random_Generator& random);
