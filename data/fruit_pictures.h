#pragma once

#include <array>
#include <cstdint>

// Where each fruit's pictogram lies in the game's picture store, by fruit
// (the letters "A" … "L" of the price table: pineapple, melon, banana, peach,
// lemon, grapefruit, pear, apple, apricot, orange, plum, grapes).
constexpr std::array<std::int32_t, 12> Fruit_Picture_Numbers = {7, 13, 29, 77, 145, 293, 299, 339, 707, 989, 1361,
                                                                 1511};
