#include "core/random.h"

std::int32_t Random_Generator::Random(std::int32_t n)
{
    seed_ = seed_ * 134775813u + 1u;
    if (n <= 0)
        return 0;
    // The high bits of the state are the well-mixed ones.
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(n)) >> 32);
}
