#pragma once

#include <cstdint>

// The random numbers of the puzzle generator: splitmix64, written out here so
// that a seed gives the same catalogue with any compiler and standard library
// (the library's distributions may differ between versions).
class Seeded_Random {
public:
    explicit Seeded_Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // 0 … bound - 1, each equally likely; bound > 0.
    int Below(int bound);

private:
    std::uint64_t state_;
};
