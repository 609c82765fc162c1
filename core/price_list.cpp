#include "core/price_list.h"

const std::array<Price_Range, Fruit_Count> Price_Ranges = {{
    {31, 79}, // A pineapple
    {21, 49}, // B melon
    {1, 29},  // C banana
    {1, 39},  // D peach
    {1, 29},  // E lemon
    {11, 29}, // F grapefruit
    {1, 39},  // G pear
    {1, 39},  // H apple
    {1, 29},  // I apricot
    {1, 29},  // J orange
    {1, 29},  // K plum
    {21, 89}, // L grapes
}};

std::int32_t Round_Price(std::int32_t p, Denomination denomination)
{
    switch (denomination) {
    case Denomination::Even: return p + p % 2;
    case Denomination::Fives: return p + 5 - p % 5;
    case Denomination::Whole_Zloty: return p + 10 - p % 10;
    case Denomination::Tenths: break;
    }
    return p;
}
