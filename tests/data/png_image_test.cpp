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

// Packs an opaque pixel as 0xAARRGGBB with alpha fixed at 0xFF, red in bits 16 to 23, green in 8
// to 15 and blue in 0 to 7, so Rgb(12, 34, 56) is 0xFF0C2238. Each channel must stay below 256, or
// it spills into the byte above.
std::uint32_t Rgb(unsigned r, unsigned g, unsigned b)
{
    return 0xFF000000u | r << 16 | g << 8 | b;
}

// Every decode in these tests uses the fixed name "Obrazek testowy", and the refusal tests expect
// each error message to begin with it and a colon. An empty vector is passed on as its data
// pointer with size 0.
Bitmap Decode(const std::vector<unsigned char>& bytes)
{
    return Decode_Png(bytes.data(), bytes.size(), "Obrazek testowy");
}

// One row of the colour table. The name labels failures through SCOPED_TRACE, png is the picture
// to encode, and expected holds its pixels row by row as Rgb values.
struct Decode_Case {
    const char* name;
    Test_Png png;
    std::vector<std::uint32_t> expected;
};

// Expected colours over black are worked out by hand from
// out = (in * a + 127) / 255; (255, 1, 3) at 128 needs the rounding term.
std::vector<Decode_Case> Decode_Cases()
{
    // Sixteen-bit samples keep only their high byte: 0xC8FF counts as 200, and 200, 100, 50 at
    // alpha 0x8000 (128) give 100, 50, 25. Low grey depths are stretched to 0..255, so 2-bit 1 and
    // 4-bit 5 both give 0x55. In the tRNS key cases the keyed pixel keeps its colour. Palette
    // alpha composes as RGBA does: 10, 20, 30 at 128 give (1407, 2687, 3967) / 255 = 5, 10, 15,
    // and entry 2, past the two tRNS values, stays opaque white.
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

// Each case is encoded with libpng and decoded again, and its size and every pixel are compared.
// SCOPED_TRACE names the case when a check fails.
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

// Row y carries alpha y and column x carries value x, so every alpha from 0 to 255 meets every
// 8-bit red. Green runs the other way and blue covers 0..127. For value 255 at alpha 1 the
// expected red is (255 + 127) / 255 = 1, where plain division would give 0.
TEST(DecodePng, ComposesEveryAlphaWithRounding)
{
    // Starts with no samples. The loops append four per pixel in row order, 256 × 256 × 4 in all,
    // matching the width and height given here.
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

// At 9 × 7 the picture is not a whole number of 8 × 8 interlace blocks, so several passes cover
// only part of a block. The decoded rows must still come out in plain order.
TEST(DecodePng, ReadsInterlacedPicturesLikePlainOnes)
{
    Test_Png png = Png(9, 7, PNG_COLOR_TYPE_RGB, 8, {});
    std::vector<std::uint32_t> expected;
    for (unsigned y = 0; y < 7; ++y) {
        for (unsigned x = 0; x < 9; ++x) {
            // Red reaches 8 × 28 = 224 and green 6 × 36 = 216, both within a byte, and blue is
            // taken modulo 256. Every pixel therefore differs from its neighbours and a misplaced
            // one shows.
            png.samples.insert(png.samples.end(), {x * 28, y * 36, (x * 7 + y * 11) % 256});
            expected.push_back(Rgb(x * 28, y * 36, (x * 7 + y * 11) % 256));
        }
    }
    // Only the encoding changes. The expected pixels are the same as for a plain picture.
    png.interlaced = true;
    EXPECT_EQ(Decode(Encode_Png(png)).pixels, expected);
}

// Writes the most significant byte first, as PNG stores lengths and CRCs, so 13 becomes 00 00 00
// 0D.
void Put_Big_Endian(unsigned char* out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// Builds a raw chunk: a 4-byte length, a 4-byte type, the data and a 4-byte CRC, which makes 12
// bytes more than the data. Only the first four characters of type are copied, so type must hold
// at least four.
std::vector<unsigned char> Chunk(const char* type, const std::vector<unsigned char>& data)
{
    std::vector<unsigned char> chunk(12 + data.size());
    Put_Big_Endian(chunk.data(), static_cast<std::uint32_t>(data.size()));
    std::copy(type, type + 4, chunk.begin() + 4);
    std::copy(data.begin(), data.end(), chunk.begin() + 8);
    // The CRC covers the type and the data but not the length field, so it starts at offset 4.
    // zlib's crc32 is the same CRC-32 that PNG uses.
    const auto crc = crc32(0, chunk.data() + 4, static_cast<uInt>(4 + data.size()));
    Put_Big_Endian(chunk.data() + 8 + data.size(), static_cast<std::uint32_t>(crc));
    return chunk;
}

// The eight bytes every PNG file must start with.
const std::vector<unsigned char> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The IHDR chunk of an 8-bit RGB picture.
std::vector<unsigned char> Rgb_Header(std::uint32_t width, std::uint32_t height)
{
    // IHDR holds 13 bytes: width, height, bit depth at offset 8 and colour type at 9. The zero
    // fill leaves compression, filter and interlace at 0.
    std::vector<unsigned char> fields(13, 0);
    Put_Big_Endian(fields.data(), width);
    Put_Big_Endian(fields.data() + 4, height);
    fields[8] = 8;
    fields[9] = PNG_COLOR_TYPE_RGB;
    return Chunk("IHDR", fields);
}

// A well-formed header promising `width` × `height` RGB pixels, and no pixels.
std::vector<unsigned char> Header_Only(std::uint32_t width, std::uint32_t height)
{
    // The IDAT is empty, so a picture whose size is refused must be refused from its header alone,
    // before any pixels are read.
    std::vector<unsigned char> bytes = Signature;
    const std::vector<unsigned char> header = Rgb_Header(width, height);
    const std::vector<unsigned char> data = Chunk("IDAT", {});
    bytes.insert(bytes.end(), header.begin(), header.end());
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

std::vector<unsigned char> Huge_Header()
{
    // 20000 × 20000 is 400 million pixels, far past the 1024-pixel side limit.
    return Header_Only(20000, 20000);
}

// A whole 1 × 1 picture with `chunk` placed right after its header.
std::vector<unsigned char> With_Chunk_After_Header(const std::vector<unsigned char>& chunk)
{
    // This 1 × 1 picture decodes to Rgb(1, 2, 3) when no chunk is inserted.
    std::vector<unsigned char> bytes = Encode_Png(Png(1, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3}));
    // IHDR is always the first chunk, at 12 + 13 = 25 bytes, so this offset falls right after it
    // and before everything Encode_Png writes next.
    const std::size_t after_header = Signature.size() + 25;
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(after_header), chunk.begin(), chunk.end());
    return bytes;
}

// Returns the Kramikon_Error message, or a sentence that no expected message equals when decoding
// succeeds, so a missing refusal also fails the comparison. Other exception types pass through.
std::string Decode_Failure(const std::vector<unsigned char>& bytes)
{
    try {
        Decode(bytes);
    } catch (const Kramikon_Error& error) {
        return error.what();
    }
    return "decoded without an error";
}

TEST(DecodePng, RefusesWhatIsNotAWholePng)
{
    // 192 samples fill 8 × 8 RGB pixels. The size check keeps the offsets taken below inside the
    // file.
    const std::vector<unsigned char> good = Encode_Png(Png(8, 8, PNG_COLOR_TYPE_RGB, 8, std::vector<unsigned>(192, 99)));
    ASSERT_GT(good.size(), 60u);
    std::vector<unsigned char> bad_crc = good;
    // Twenty bytes from the end lies before the closing 12-byte IEND chunk and the 4-byte CRC
    // ahead of it. The changed byte therefore sits in an earlier chunk, which no longer matches
    // its CRC.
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
    // Each refusal must begin with the picture's name and a colon, contain the case's reason and
    // end with a full stop.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        try {
            Decode(test.bytes);
            ADD_FAILURE() << "decoded without an error";
        } catch (const Kramikon_Error& error) {
            const std::string message = error.what();
            // rfind with a start position of 0 can only match at the very beginning, so this is a
            // prefix test.
            EXPECT_EQ(message.rfind("Obrazek testowy: ", 0), 0u) << message;
            EXPECT_NE(message.find(test.reason), std::string::npos) << message;
            EXPECT_EQ(message.back(), '.') << message;
        }
    }
}

// 44 bytes: a 1 × 1 header, then a chunk that claims 2 GiB and holds three
// bytes. libpng allocates what a chunk claims before it reads it.
TEST(DecodePng, RefusesAChunkRunningPastTheEndOfTheData)
{
    // The same 44 bytes are tried under each of these ancillary chunk types.
    for (const char* type : {"zTXt", "tEXt", "iTXt", "sPLT", "sCAL"}) {
        SCOPED_TRACE(type);
        std::vector<unsigned char> bytes = Signature;
        const std::vector<unsigned char> header = Rgb_Header(1, 1);
        bytes.insert(bytes.end(), header.begin(), header.end());
        const std::size_t length_at = bytes.size();
        bytes.resize(length_at + 4);
        // 0x7FFFFFFF is 2147483647, the largest chunk length PNG allows, and it appears in the
        // expected message. No CRC follows the three data bytes.
        Put_Big_Endian(bytes.data() + length_at, 0x7FFFFFFF);
        bytes.insert(bytes.end(), type, type + 4);
        bytes.insert(bytes.end(), {'a', 'b', 'c'});
        // 8 bytes of signature, 25 of IHDR, 4 of length, 4 of type and 3 of data.
        ASSERT_EQ(bytes.size(), 44u);

        const std::string message = Decode_Failure(bytes);
        EXPECT_EQ(message,
                  std::string("Obrazek testowy: obrazek PNG jest uszkodzony: blok ") + type +
                      " (2147483647 B) wychodzi poza koniec danych.");
    }
}

// What a chunk may hold in memory stays small, whether it is stored so or
// inflates to it.
TEST(DecodePng, RefusesAncillaryChunksBeyondTheChunkLimit)
{
    // A tEXt body is a keyword, a NUL separator and the text, here 100000 bytes kept as they are.
    const std::vector<unsigned char> stored_text = [] {
        std::vector<unsigned char> data = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0};
        data.resize(data.size() + 100000, 'x');
        return Chunk("tEXt", data);
    }();
    // A zTXt body is a keyword, a NUL, a compression method byte of 0 and a zlib stream. A
    // mebibyte of zeros compresses to a small fraction of its size, so only inflating it reaches
    // the limit.
    const std::vector<unsigned char> inflating_text = [] {
        const std::vector<unsigned char> zeros(1 << 20, 0);
        // compressBound gives the worst-case output size. compress then lowers packed_size to the
        // bytes it wrote, and the resize trims to that.
        uLongf packed_size = compressBound(static_cast<uLong>(zeros.size()));
        std::vector<unsigned char> packed(packed_size);
        compress(packed.data(), &packed_size, zeros.data(), static_cast<uLong>(zeros.size()));
        packed.resize(packed_size);
        std::vector<unsigned char> data = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};
        data.insert(data.end(), packed.begin(), packed.end());
        return Chunk("zTXt", data);
    }();
    const struct {
        const char* name;
        std::vector<unsigned char> chunk;
    } cases[] = {
        {"100 kB of stored text", stored_text},
        {"1 MiB of text packed small", inflating_text},
    };
    // Both chunks sit right after IHDR, and both must give the generic damaged-or-incomplete
    // message instead of a size-specific one.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string message = Decode_Failure(With_Chunk_After_Header(test.chunk));
        EXPECT_EQ(message, "Obrazek testowy: obrazek PNG jest uszkodzony lub niepełny.");
    }
    // A small comment is no reason to refuse a picture.
    const std::vector<unsigned char> comment = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'o', 'k'};
    // A 2-byte comment in the same position leaves the single pixel as it was.
    EXPECT_EQ(Decode(With_Chunk_After_Header(Chunk("tEXt", comment))).pixels, std::vector<std::uint32_t>{Rgb(1, 2, 3)});
}

// A fruit tile is 36 pixels on the screen; 1024 on a side is far beyond any
// picture the store needs.
TEST(DecodePng, RefusesPicturesWiderOrTallerThan1024)
{
    // The first two sizes pass the limit on one side only, and the last two pass it on both.
    const struct {
        std::uint32_t width;
        std::uint32_t height;
    } too_large[] = {{1025, 1}, {1, 1025}, {2048, 2048}, {4096, 4096}};
    for (const auto& size : too_large) {
        SCOPED_TRACE(std::to_string(size.width) + " × " + std::to_string(size.height));
        const std::string message = Decode_Failure(Header_Only(size.width, size.height));
        EXPECT_EQ(message, "Obrazek testowy: obrazek PNG jest zbyt duży (" + std::to_string(size.width) + " × " +
                               std::to_string(size.height) + " pikseli).");
    }
    // 3072 samples are 1024 RGB pixels in one row: exactly the limit, which must still decode.
    const Bitmap widest = Decode(Encode_Png(Png(1024, 1, PNG_COLOR_TYPE_RGB, 8, std::vector<unsigned>(3072, 7))));
    EXPECT_EQ(widest.width, 1024);
}

} // namespace
