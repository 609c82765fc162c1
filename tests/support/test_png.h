#pragma once

#include "data/bitmap.h"

#include <png.h>

#include <cstdint>
#include <vector>

// PNG files written with libpng for fixtures made in the tests.

// One entry of `samples` per sample (16-bit ones whole), rows top to bottom.
struct Test_Png {
    int width = 1;
    int height = 1;
    int color_type = PNG_COLOR_TYPE_RGB;
    int bit_depth = 8;
    std::vector<unsigned> samples;
    std::vector<png_color> palette;
    std::vector<png_byte> palette_alpha;
    bool has_key = false;
    png_color_16 key{};
    bool interlaced = false;
};

// The PNG file of `image`; a picture that cannot be written fails the test.
std::vector<unsigned char> Encode_Png(const Test_Png& image);

Test_Png Png(int width, int height, int color_type, int bit_depth, std::vector<unsigned> samples);
Test_Png With_Key(Test_Png png, png_uint_16 red, png_uint_16 green, png_uint_16 blue, png_uint_16 gray);
Test_Png With_Palette(Test_Png png, std::vector<png_color> palette, std::vector<png_byte> alpha = {});

// An 8-bit RGB PNG file of `picture`.
std::vector<unsigned char> Encode_Rgb_Png(const Bitmap& picture);

// A picture of one colour.
Bitmap Flat_Bitmap(int width, int height, std::uint32_t colour);
