#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// What a puzzle catalogue (A.eq) and a level description file (B.eq) must meet
// for the game to load them and for every puzzle to have one answer, plus a
// difficulty measure for content authors. Reasons are in Polish, as in the game.

constexpr int Level_Count = 14;
constexpr int Basket_Places = 8;

using Basket = std::array<int, 3>; // pieces of fruit kinds 1..3

struct Puzzle {
    int Line = 0;                    // 1-based line of the catalogue
    int Level = 0;
    int Kinds = 0;                   // fruit kinds, also the customers shown
    std::array<Basket, 3> Baskets{}; // one per customer
};

struct Finding {
    int Line = 0; // 0 when it concerns the file as a whole
    std::string Reason;
    bool Warning = false;
};

struct Catalogue_Check {
    std::vector<Puzzle> Puzzles; // the lines that broke no rule
    std::vector<Finding> Findings;
};

struct Descriptions_Check {
    std::optional<int> Threshold; // the merchant threshold, when readable
    std::vector<Finding> Findings;
};

// `lines` as Load_Text_Lines gives them.
Catalogue_Check Check_Catalogue(const std::vector<std::string>& lines);
Descriptions_Check Check_Level_Descriptions(const std::vector<std::string>& lines);

bool Has_Errors(const std::vector<Finding>& findings);

// Determinant of the counts of the customers shown (Kinds x Kinds).
int Determinant(const Puzzle& puzzle);

// The longest search Solving_Steps makes, in basket operations.
constexpr int Most_Operations = 5;

// Fewest steps that find every price in whole numbers: one step per price, read
// from a basket with a single fruit still unknown, plus the basket operations
// needed first (take a basket, once or more, from a bigger one; add two baskets,
// or one twice, up to 16 pieces; divide a basket whose counts share a divisor).
// No value when more than Most_Operations operations would be needed.
std::optional<int> Solving_Steps(const Puzzle& puzzle);

struct Level_Summary {
    int Puzzles = 0;
    int Without_Path = 0; // puzzles Solving_Steps gives no value for
    double Mean_Steps = 0;
    int Most_Steps = 0;
    double Mean_Determinant = 0; // of its absolute value
    double Mean_Basket = 0;      // pieces per shown basket
};

std::array<Level_Summary, Level_Count> Summarise(const std::vector<Puzzle>& puzzles);
