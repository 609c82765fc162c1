#pragma once

#include "core/price_list.h"
#include "data/catalogue_file.h"

#include <array>
#include <cstdint>
#include <string>

class Random_Generator;

// Where a fruit tile goes: a place in one of the three customers' baskets, or
// a row of the price list.
enum class Slot_Group { Customer_1 = 0, Customer_2 = 1, Customer_3 = 2, Price_List = 3 };

struct Slot {
    Slot_Group group;
    int index; // basket place 0 … 7, or price row 0 … 2
};

// The two settings that steer how a puzzle is built; the player never sees them.
struct Construction_Settings {
    Denomination denomination = Denomination::Whole_Zloty;
    bool random_fruits = true; // off: always pineapple, melon, banana
};

// A puzzle as it is played: the fruit kinds, the price drawn for each and the
// customers' baskets. Prices are tenths of a zloty.
struct Puzzle {
    int kinds = 0;       // fruit kinds, also the customers shown
    std::string set_fruits; // letter j is kind j; then one more letter and a blank
    std::array<std::int32_t, Most_Kinds> prices{};
    // Each customer's pieces as letters, in the order the basket shows them.
    std::array<std::string, Most_Kinds> baskets;
    std::array<std::array<std::int32_t, Basket_Places>, Most_Kinds> bask_price{};

    // The fruit (0 … 11) of kind `kind`.
    int Fruit(int kind) const { return Fruit_Of(set_fruits[static_cast<std::size_t>(kind)]); }
    std::int32_t Total(int customer) const;
};

// The three moves of building a puzzle from a catalogue line, in the order
// they draw from the generator.
std::string Choose_Fruits(int kinds, const Construction_Settings& settings, Random_Generator& random);
std::array<std::int32_t, Most_Kinds> Set_Prices(const std::string& fruits, int kinds, Denomination denomination,
                                                 Random_Generator& random);
void Fill_Baskets(Puzzle& puzzle, const Catalogue_Puzzle& line);

// All three. `line` must be one the game can play (Puzzle_Of).
Puzzle Build_Puzzle(const Catalogue_Puzzle& line, const Construction_Settings& settings, Random_Generator& random);
