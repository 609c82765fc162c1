/*
 * Writes PNG files in memory with libpng, for fixtures the tests build. Encode_Png packs the
 * samples into bytes and points a row at each stretch of them. Write_Png then sets the header and
 * any palette or transparency, and streams the file through Append_Bytes into a vector. Png,
 * With_Key and With_Palette fill a Test_Png step by step. Encode_Rgb_Png and Flat_Bitmap turn a
 * Bitmap into such an image.
 */
#include "tests/support/test_png.h"

#include <gtest/gtest.h>

#include <csetjmp>

namespace {

// Palette and grey images fall to the default case: one sample per pixel.
int Channels_Of(int color_type)
{
    switch (color_type) {
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;
    }
}

// libpng's write callback: its io pointer is the vector handed to png_set_write_fn.
void Append_Bytes(png_structp png, png_bytep data, std::size_t length)
{
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Keeps nothing with a destructor in the frame libpng may longjmp to.
bool Write_Png(png_structp png, png_infop info, const Test_Png& image, png_bytepp rows,
               std::vector<unsigned char>* out)
{
    // libpng longjmps back here on an error, which makes setjmp return nonzero, so the write
    // reports false.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, Append_Bytes, nullptr);
    png_set_IHDR(png, info, image.width, image.height, image.bit_depth, image.color_type,
                 image.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!image.palette.empty())
        png_set_PLTE(png, info, image.palette.data(), static_cast<int>(image.palette.size()));
    png_color_16 key = image.key;
    if (!image.palette_alpha.empty())
        png_set_tRNS(png, info, image.palette_alpha.data(), static_cast<int>(image.palette_alpha.size()), nullptr);
    if (image.has_key)
        png_set_tRNS(png, info, nullptr, 0, &key);
    png_write_info(png, info);
    // Rows hold one byte per sample; packing lets libpng squeeze depths below 8 into the file's
    // bytes.
    if (image.bit_depth < 8)
        png_set_packing(png);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::vector<unsigned char> Encode_Png(const Test_Png& image)
{
    // 16-bit samples take two bytes; every other depth takes one byte per sample here.
    const int sample_bytes = image.bit_depth == 16 ? 2 : 1;
    const std::size_t row_bytes = std::size_t(image.width) * Channels_Of(image.color_type) * sample_bytes;
    // For example, width 2 with RGB at 16 bits gives 12 row bytes, so a height of 3 needs 18
    // samples (36 bytes).
    if (image.samples.size() * sample_bytes != row_bytes * image.height) {
        ADD_FAILURE() << "the test picture has the wrong number of samples";
        return {};
    }
    std::vector<unsigned char> raw;
    for (unsigned sample : image.samples) {
        // The high byte goes first, as PNG stores 16-bit samples.
        if (sample_bytes == 2)
            raw.push_back(static_cast<unsigned char>(sample >> 8));
        raw.push_back(static_cast<unsigned char>(sample));
    }
    std::vector<png_bytep> rows;
    // The rows point into raw, so raw must not change until the write ends.
    for (int y = 0; y < image.height; ++y)
        rows.push_back(raw.data() + y * row_bytes);

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<unsigned char> out;
    const bool written = Write_Png(png, info, image, rows.data(), &out);
    // Freed whether the write succeeded or not.
    png_destroy_write_struct(&png, &info);
    if (!written)
        ADD_FAILURE() << "libpng could not write the test picture";
    return out;
}


Test_Png Png(int width, int height, int color_type, int bit_depth, std::vector<unsigned> samples)
{
    Test_Png png;
    png.width = width;
    png.height = height;
    png.color_type = color_type;
    png.bit_depth = bit_depth;
    png.samples = std::move(samples);
    return png;
}

Test_Png With_Key(Test_Png png, png_uint_16 red, png_uint_16 green, png_uint_16 blue, png_uint_16 gray)
{
    png.has_key = true;
    png.key.red = red;
    png.key.green = green;
    png.key.blue = blue;
    png.key.gray = gray;
    return png;
}

Test_Png With_Palette(Test_Png png, std::vector<png_color> palette, std::vector<png_byte> alpha)
{
    png.palette = std::move(palette);
    png.palette_alpha = std::move(alpha);
    return png;
}

std::vector<unsigned char> Encode_Rgb_Png(const Bitmap& picture)
{
    Test_Png png = Png(picture.width, picture.height, PNG_COLOR_TYPE_RGB, 8, {});
    // Bits 16–23 become red, 8–15 green and 0–7 blue, and the top byte is dropped: 0xFF101010
    // gives 16, 16, 16.
    for (std::uint32_t pixel : picture.pixels)
        png.samples.insert(png.samples.end(), {pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF});
    return Encode_Png(png);
}

Bitmap Flat_Bitmap(int width, int height, std::uint32_t colour)
{
    Bitmap picture;
    picture.width = width;
    picture.height = height;
    // The count is worked out in size_t before the multiply.
    picture.pixels.assign(static_cast<std::size_t>(width) * height, colour);
    return picture;
}
