#include "puzzle_set/seeded_random.h"

#include <limits>

std::uint64_t Seeded_Random::Next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

int Seeded_Random::Below(int bound)
{
    const auto range = static_cast<std::uint64_t>(bound);
    // Draws past the last whole multiple of the range would favour the small values.
    constexpr std::uint64_t Most = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = Most - Most % range;
    std::uint64_t value = Next();
    while (value >= limit)
        value = Next();
    return static_cast<int>(value % range);
}
