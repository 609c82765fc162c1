#include "core/random.h"

namespace {
std::uint32_t random_seed = 0;
}

void Randomize(std::uint32_t seed)
{
    random_seed = seed;
}

std::int32_t Random(std::int32_t n)
{
    random_seed = random_seed * 134775813u + 1u;
    if (n <= 0)
        return 0;
    // The high bits of the state are the well-mixed ones.
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(random_seed) * static_cast<std::uint32_t>(n)) >> 32);
}
