#pragma once

#include <cstdint>

// The one pseudo-random generator of the game: a 32-bit linear congruential
// generator, so a seed gives the same sequence on every machine. The program
// makes one and hands it to whatever draws.
class Random_Generator {
public:
    explicit Random_Generator(std::uint32_t seed = 0) : seed_(seed) {}
    void Randomize(std::uint32_t seed) { seed_ = seed; }
    // A uniformly drawn integer 0 … n - 1; 0 when n is 0 or less (the
    // generator moves on all the same).
    std::int32_t Random(std::int32_t n);

private:
    std::uint32_t seed_;
};
