#pragma once

#include <array>
#include <cstdint>

// One fruit of the stall: the range its price is drawn from before rounding,
// in tenths of a zloty.
struct Price_Range {
    std::int32_t price_from;
    std::int32_t price_to;
};

// The twelve fruits, addressed by the letters "A" … "L": pineapple, melon,
// banana, peach, lemon, grapefruit, pear, apple, apricot, orange, plum and
// grapes.
constexpr int Fruit_Count = 12;
extern const std::array<Price_Range, Fruit_Count> Price_Ranges;

// The fruit of a letter "A" … "L".
constexpr int Fruit_Of(char letter) { return letter - 'A'; }

// How a drawn price is rounded.
enum class Denomination {
    Tenths = 0,      // kept as drawn
    Even = 1,        // an odd price goes up by a tenth
    Fives = 2,       // the next multiple of 5 strictly above
    Whole_Zloty = 3, // the next multiple of 10 strictly above: whole zlotys
};

std::int32_t Round_Price(std::int32_t p, Denomination denomination);
