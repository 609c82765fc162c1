#pragma once

#include <cstdint>

// The one pseudo-random generator of the game: a 32-bit linear congruential
// generator, so a seed gives the same sequence on every machine.
void Randomize(std::uint32_t seed);

// A uniformly drawn integer 0 … n - 1; 0 when n is 0 or less.
std::int32_t Random(std::int32_t n);
