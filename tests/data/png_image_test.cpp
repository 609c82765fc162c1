// Decoding as the game draws: small PNGs of every colour type are written with
// libpng here, then read back and compared pixel by pixel.

#include "data/png_image.h"

#include "data/error.h"
#include "tests/support/test_png.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::uint32_t Rgb(unsigned r, unsigned g, unsigned b)
{
    return 0xFF000000u | r << 16 | g << 8 | b;
}

Bitmap Decode(const std::vector<unsigned char>& bytes)
{
    return Decode_Png(bytes.data(), bytes.size(), "Obrazek testowy");
}

struct Decode_Case {
    const char* name;
    Test_Png png;
    std::vector<std::uint32_t> expected;
};

// Expected colours over black are worked out by hand from
// out = (in * a + 127) / 255; (255, 1, 3) at 128 needs the rounding term.
std::vector<Decode_Case> Decode_Cases()
{
    return {
        {"RGB: channel and row order", Png(2, 2, PNG_COLOR_TYPE_RGB, 8, {255, 0, 0, 0, 255, 0, 0, 0, 255, 12, 34, 56}),
         {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), Rgb(12, 34, 56)}},
        {"RGBA: alpha 0, 128 and 255 over black",
         Png(4, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {200, 100, 50, 0, 200, 100, 50, 128, 255, 1, 3, 128, 200, 100, 50, 255}),
         {Rgb(0, 0, 0), Rgb(100, 50, 25), Rgb(128, 1, 2), Rgb(200, 100, 50)}},
        {"RGBA 16-bit", Png(2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16, {0xC8FF, 0x6400, 0x3210, 0x8000, 0xFFFF, 0, 0x1234, 0xFFFF}),
         {Rgb(100, 50, 25), Rgb(255, 0, 0x12)}},
        {"RGB with a tRNS key keeps the key colour",
         With_Key(Png(2, 1, PNG_COLOR_TYPE_RGB, 8, {10, 20, 30, 40, 50, 60}), 10, 20, 30, 0),
         {Rgb(10, 20, 30), Rgb(40, 50, 60)}},
        {"RGB 16-bit with a tRNS key",
         With_Key(Png(2, 1, PNG_COLOR_TYPE_RGB, 16, {0x0A00, 0x1400, 0x1E00, 0xABCD, 0x1234, 0xFFFF}), 0x0A00, 0x1400, 0x1E00, 0),
         {Rgb(10, 20, 30), Rgb(0xAB, 0x12, 0xFF)}},
        {"grey 8-bit with a tRNS key", With_Key(Png(3, 1, PNG_COLOR_TYPE_GRAY, 8, {0, 77, 255}), 0, 0, 0, 77),
         {Rgb(0, 0, 0), Rgb(77, 77, 77), Rgb(255, 255, 255)}},
        {"grey 1-bit with a tRNS key", With_Key(Png(4, 1, PNG_COLOR_TYPE_GRAY, 1, {0, 1, 1, 0}), 0, 0, 0, 1),
         {Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(0, 0, 0)}},
        {"grey 2-bit", Png(4, 1, PNG_COLOR_TYPE_GRAY, 2, {0, 1, 2, 3}),
         {Rgb(0, 0, 0), Rgb(0x55, 0x55, 0x55), Rgb(0xAA, 0xAA, 0xAA), Rgb(255, 255, 255)}},
        {"grey 4-bit", Png(3, 1, PNG_COLOR_TYPE_GRAY, 4, {0, 5, 15}),
         {Rgb(0, 0, 0), Rgb(0x55, 0x55, 0x55), Rgb(255, 255, 255)}},
        {"grey 16-bit", Png(2, 1, PNG_COLOR_TYPE_GRAY, 16, {0x80FF, 0x0100}), {Rgb(0x80, 0x80, 0x80), Rgb(1, 1, 1)}},
        {"grey with alpha", Png(3, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {100, 0, 100, 128, 100, 255}),
         {Rgb(0, 0, 0), Rgb(50, 50, 50), Rgb(100, 100, 100)}},
        {"grey with alpha, 16-bit", Png(1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, {0xFF00, 0x8000}), {Rgb(128, 128, 128)}},
        {"palette 8-bit", With_Palette(Png(2, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0}), {{1, 2, 3}, {250, 128, 0}}),
         {Rgb(250, 128, 0), Rgb(1, 2, 3)}},
        {"palette 2-bit",
         With_Palette(Png(4, 1, PNG_COLOR_TYPE_PALETTE, 2, {3, 2, 1, 0}), {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}),
         {Rgb(10, 11, 12), Rgb(7, 8, 9), Rgb(4, 5, 6), Rgb(1, 2, 3)}},
        {"palette with tRNS alpha composes over black",
         With_Palette(Png(3, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2}), {{200, 100, 50}, {10, 20, 30}, {255, 255, 255}},
                      {0, 128}),
         {Rgb(0, 0, 0), Rgb(5, 10, 15), Rgb(255, 255, 255)}},
    };
}

TEST(DecodePng, GivesTheColoursTheGameDraws)
{
    for (const Decode_Case& test : Decode_Cases()) {
        SCOPED_TRACE(test.name);
        const Bitmap bitmap = Decode(Encode_Png(test.png));
        EXPECT_EQ(bitmap.width, test.png.width);
        EXPECT_EQ(bitmap.height, test.png.height);
        EXPECT_EQ(bitmap.pixels, test.expected);
    }
}

TEST(DecodePng, ComposesEveryAlphaWithRounding)
{
    Test_Png png = Png(256, 256, PNG_COLOR_TYPE_RGB_ALPHA, 8, {});
    std::vector<std::uint32_t> expected;
    for (unsigned alpha = 0; alpha < 256; ++alpha) {
        for (unsigned value = 0; value < 256; ++value) {
            png.samples.insert(png.samples.end(), {value, 255 - value, value / 2, alpha});
            expected.push_back(Rgb((value * alpha + 127) / 255, ((255 - value) * alpha + 127) / 255,
                                   (value / 2 * alpha + 127) / 255));
        }
    }
    EXPECT_EQ(Decode(Encode_Png(png)).pixels, expected);
}

TEST(DecodePng, ReadsInterlacedPicturesLikePlainOnes)
{
    Test_Png png = Png(9, 7, PNG_COLOR_TYPE_RGB, 8, {});
    std::vector<std::uint32_t> expected;
    for (unsigned y = 0; y < 7; ++y) {
        for (unsigned x = 0; x < 9; ++x) {
            png.samples.insert(png.samples.end(), {x * 28, y * 36, (x * 7 + y * 11) % 256});
            expected.push_back(Rgb(x * 28, y * 36, (x * 7 + y * 11) % 256));
        }
    }
    png.interlaced = true;
    EXPECT_EQ(Decode(Encode_Png(png)).pixels, expected);
}

void Put_Big_Endian(unsigned char* out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

std::vector<unsigned char> Chunk(const char* type, const std::vector<unsigned char>& data)
{
    std::vector<unsigned char> chunk(12 + data.size());
    Put_Big_Endian(chunk.data(), static_cast<std::uint32_t>(data.size()));
    std::copy(type, type + 4, chunk.begin() + 4);
    std::copy(data.begin(), data.end(), chunk.begin() + 8);
    const auto crc = crc32(0, chunk.data() + 4, static_cast<uInt>(4 + data.size()));
    Put_Big_Endian(chunk.data() + 8 + data.size(), static_cast<std::uint32_t>(crc));
    return chunk;
}

// A well-formed header promising 20000 × 20000 RGB pixels.
std::vector<unsigned char> Huge_Header()
{
    std::vector<unsigned char> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const std::vector<unsigned char> header = Chunk("IHDR", {0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20, 8, 2, 0, 0, 0});
    const std::vector<unsigned char> data = Chunk("IDAT", {});
    bytes.insert(bytes.end(), header.begin(), header.end());
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

TEST(DecodePng, RefusesWhatIsNotAWholePng)
{
    const std::vector<unsigned char> good = Encode_Png(Png(8, 8, PNG_COLOR_TYPE_RGB, 8, std::vector<unsigned>(192, 99)));
    ASSERT_GT(good.size(), 60u);
    std::vector<unsigned char> bad_crc = good;
    bad_crc[good.size() - 20] ^= 0x5A;
    const std::string text = "To jest plik tekstowy, a nie obrazek.";

    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* reason;
    } cases[] = {
        {"no bytes", {}, "brak danych"},
        {"text", {text.begin(), text.end()}, "to nie jest obrazek PNG"},
        {"signature only", {good.begin(), good.begin() + 8}, "uszkodzony"},
        {"cut in half", {good.begin(), good.begin() + good.size() / 2}, "uszkodzony"},
        {"damaged data", bad_crc, "uszkodzony"},
        {"absurd size", Huge_Header(), "zbyt duży"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        try {
            Decode(test.bytes);
            ADD_FAILURE() << "decoded without an error";
        } catch (const Kramikon_Error& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("Obrazek testowy: ", 0), 0u) << message;
            EXPECT_NE(message.find(test.reason), std::string::npos) << message;
            EXPECT_EQ(message.back(), '.') << message;
        }
    }
}

} // namespace
