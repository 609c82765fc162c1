#pragma once

#include <cstdint>
#include <vector>

// An opaque picture in memory: rows top to bottom, each pixel 0xFFRRGGBB.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool Empty() const { return pixels.empty(); }
    std::uint32_t Pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
