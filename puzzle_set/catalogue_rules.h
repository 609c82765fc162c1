#pragma once

#include "data/catalogue_file.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// What a puzzle catalogue (A.eq) and a level description file (B.eq) must meet
// for the game to load them, for every puzzle to have one answer and for the
// levels to climb, plus a difficulty measure for content authors. Reasons are
// in Polish, as in the game.

using Basket = Basket_Counts;

// A line of the catalogue as these rules see it: counts only. Named apart
// from the game's Puzzle (core/puzzle.h), which kramikon-teacher links too.
struct Catalogue_Entry {
    int line = 0;                    // 1-based line of the catalogue
    int level = 0;
    int kinds = 0;                   // fruit kinds, also the customers shown
    std::array<Basket, 3> baskets{}; // one per customer
};

struct Finding {
    int line = 0; // 0 when it concerns the file as a whole
    std::string reason;
    bool warning = false;
};

struct Catalogue_Check {
    std::vector<Catalogue_Entry> puzzles; // the lines that broke no rule of their own
    std::vector<Finding> findings;
};

struct Descriptions_Check {
    std::optional<int> threshold; // the merchant threshold, when readable
    std::vector<Finding> findings;
};

// `lines` as Load_Text_Lines gives them. Besides each line's own rules: no two
// lines of a level hold the same puzzle, even with customers or fruit columns
// swapped; a warm-up level never gets easier from one line to the next (it is
// played in catalogue order); a play level (the riddles included) is on
// average at least as hard as the one below it.
Catalogue_Check Check_Catalogue(const std::vector<std::string>& lines);
// The two order rules of Check_Catalogue alone, for puzzles in catalogue order.
std::vector<Finding> Check_Level_Order(const std::vector<Catalogue_Entry>& puzzles);

Descriptions_Check Check_Level_Descriptions(const std::vector<std::string>& lines);

// The help page source (SVG) names the merchant threshold in the element with
// id="merchant-threshold"; a warning when it is missing or differs from `threshold`.
std::vector<Finding> Check_Help_Threshold(const std::vector<std::string>& help_lines, int threshold);

bool Has_Errors(const std::vector<Finding>& findings);

// Every count of a shown customer is 0 … Basket_Places.
bool Counts_In_Range(const Catalogue_Entry& puzzle);

// Determinant of the counts of the customers shown (Kinds x Kinds).
int Determinant(const Catalogue_Entry& puzzle);

// The puzzle as the child sees it, whatever order its customers and fruit
// columns come in: equal for two lines that differ only by such swaps.
std::array<Basket, 3> Canonical_Baskets(const Catalogue_Entry& puzzle);

// The longest search Solving_Steps makes, in basket operations.
constexpr int Most_Operations = 5;

// Fewest steps that find every price in whole numbers: one step per price, read
// from a basket with a single fruit still unknown, plus the basket operations
// needed first (take a basket, once or more, from a bigger one; add two baskets,
// or one twice, up to 16 pieces; divide a basket whose counts share a divisor).
// No value when more than `most_operations` operations would be needed; a
// smaller bound only makes the search give up sooner.
std::optional<int> Solving_Steps(const Catalogue_Entry& puzzle, int most_operations = Most_Operations);

// The most basket operations Chain_Length searches.
constexpr int Most_Chain_Operations = 6;

// The shortest chain of comparisons a child makes to every price, in steps:
// add two baskets, take one basket from another (up to three times), divide
// a basket whose counts share a divisor (several pieces of one kind among
// them), and read a price from a basket of a single piece still unknown. A
// plain count of steps, without the points Difficulty adds; no value past
// `most_operations` operations.
std::optional<int> Chain_Length(const Catalogue_Entry& puzzle, int most_operations = Most_Chain_Operations);

// How hard a puzzle is, in points: 1 per price to find, 2 per basket operation
// Solving_Steps needs (Most_Operations + 1 when it finds no path), 1 when no
// shown basket holds a single kind (no price can be read at once), 1 when a
// basket holds 2 or more pieces of one kind (a division), 1 when a basket
// holds 5 or more pieces (its total can pass 40 zł).
int Difficulty(const Catalogue_Entry& puzzle);
constexpr int Points_Per_Operation = 2;
// The points of Difficulty besides those of the operations: no search needed.
int Points_Besides_Operations(const Catalogue_Entry& puzzle);

struct Level_Summary {
    int puzzles = 0;
    int without_path = 0; // puzzles Solving_Steps gives no value for
    double mean_steps = 0;
    int most_steps = 0;
    double mean_difficulty = 0;
    int least_difficulty = 0;
    int most_difficulty = 0;
    double mean_determinant = 0; // of its absolute value
    double mean_basket = 0;      // pieces per shown basket
};

std::array<Level_Summary, Level_Count> Summarise(const std::vector<Catalogue_Entry>& puzzles);
