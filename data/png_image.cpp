#include "data/png_image.h"

#include "data/error.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// libpng reports errors by longjmp, which would skip C++ destructors: the two
// functions that call setjmp keep only plain data in their frames and report
// success as a bool; Decode_Png owns the memory and turns failures into
// exceptions.

namespace {

// A fruit tile is 36 pixels on the screen and its picture 72 on a side; even
// drawn at twice that for a sharp screen, 1024 leaves room to spare, while a
// decode stays within 4 MiB of pixels.
constexpr png_uint_32 Most_Side = 1024;

// The most an ancillary chunk (text, profile, palette suggestion) may hold in
// memory, stored or inflated. A picture of the game needs none of them; a
// colour profile of a few kilobytes must still pass.
constexpr png_alloc_size_t Most_Chunk_Bytes = 64 * 1024;

constexpr std::size_t Signature_Size = 8;

std::uint32_t Big_Endian(const unsigned char* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// libpng allocates what a chunk's length field claims before reading it. The
// bytes are all here, so a chunk that claims more than is left is refused
// first. Returns the reason, or nothing when every chunk fits.
std::string Chunk_Past_The_End(const unsigned char* bytes, std::size_t size)
{
    std::size_t at = Signature_Size;
    while (size - at >= 8) {
        const std::uint32_t length = Big_Endian(bytes + at);
        const std::string type(reinterpret_cast<const char*>(bytes + at + 4), 4);
        if (length > size - at - 8 || size - at - 8 - length < 4)
            return "obrazek PNG jest uszkodzony: blok " + type + " (" + std::to_string(length)
                + " B) wychodzi poza koniec danych.";
        if (type == "IEND")
            break;
        at += 12 + std::size_t(length);
    }
    return {};
}

struct Png_Reader {
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int channels = 0;
    std::size_t row_bytes = 0;
};

void Read_Bytes(png_structp png, png_bytep out, std::size_t length)
{
    auto* reader = static_cast<Png_Reader*>(png_get_io_ptr(png));
    if (length > reader->size - reader->position)
        png_error(png, "unexpected end of data");
    std::memcpy(out, reader->bytes + reader->position, length);
    reader->position += length;
}

// Replace libpng's handlers, which print to stderr.
void On_Error(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void On_Warning(png_structp, png_const_charp)
{
}

// Only palette images may turn tRNS into alpha: on RGB and grey images the
// expansion would make the key colour transparent, and the game keeps it.
void Choose_Transforms(png_structp png, png_infop info)
{
    const int depth = png_get_bit_depth(png, info);
    const int type = png_get_color_type(png, info);
    if (depth == 16)
        png_set_strip_16(png);
    if (depth < 8)
        png_set_packing(png);
    if (type == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
        if (png_get_valid(png, info, PNG_INFO_tRNS))
            png_set_tRNS_to_alpha(png);
    }
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) {
        if (depth < 8)
            png_set_expand_gray_1_2_4_to_8(png);
        png_set_gray_to_rgb(png);
    }
    png_set_interlace_handling(png);
}

bool Read_Header(Png_Reader* reader)
{
    if (setjmp(png_jmpbuf(reader->png)))
        return false;
    png_set_read_fn(reader->png, reader, Read_Bytes);
    // An oversized chunk is a "benign" error that libpng would only warn
    // about, after allocating for it.
    png_set_benign_errors(reader->png, 0);
    png_set_chunk_malloc_max(reader->png, Most_Chunk_Bytes);
    png_read_info(reader->png, reader->info);
    Choose_Transforms(reader->png, reader->info);
    png_read_update_info(reader->png, reader->info);
    reader->width = png_get_image_width(reader->png, reader->info);
    reader->height = png_get_image_height(reader->png, reader->info);
    reader->channels = png_get_channels(reader->png, reader->info);
    reader->row_bytes = png_get_rowbytes(reader->png, reader->info);
    return true;
}

bool Read_Rows(Png_Reader* reader, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(reader->png)))
        return false;
    png_read_image(reader->png, rows);
    return true;
}

struct Png_Structs_Owner {
    Png_Reader& reader;
    ~Png_Structs_Owner() { png_destroy_read_struct(&reader.png, &reader.info, nullptr); }
};

std::uint32_t Over_Black(unsigned value, unsigned alpha)
{
    return (value * alpha + 127) / 255;
}

Bitmap To_Bitmap(const Png_Reader& reader, const std::vector<unsigned char>& image)
{
    Bitmap bitmap;
    bitmap.width = static_cast<int>(reader.width);
    bitmap.height = static_cast<int>(reader.height);
    const std::size_t count = std::size_t(reader.width) * reader.height;
    bitmap.pixels.resize(count);
    const unsigned char* p = image.data();
    if (reader.channels == 3) {
        for (std::size_t i = 0; i < count; ++i, p += 3)
            bitmap.pixels[i] = 0xFF000000u | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
        return bitmap;
    }
    for (std::size_t i = 0; i < count; ++i, p += 4) {
        const unsigned alpha = p[3];
        bitmap.pixels[i] = 0xFF000000u | Over_Black(p[0], alpha) << 16 | Over_Black(p[1], alpha) << 8
            | Over_Black(p[2], alpha);
    }
    return bitmap;
}

} // namespace

Bitmap Decode_Png(const unsigned char* bytes, std::size_t size, const std::string& context)
{
    if (size == 0)
        throw Kramikon_Error(context + ": brak danych, to nie jest obrazek PNG.");
    if (size < 8 || png_sig_cmp(bytes, 0, 8) != 0)
        throw Kramikon_Error(context + ": to nie jest obrazek PNG.");

    const std::string past_the_end = Chunk_Past_The_End(bytes, size);
    if (!past_the_end.empty())
        throw Kramikon_Error(context + ": " + past_the_end);

    Png_Reader reader;
    reader.bytes = bytes;
    reader.size = size;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, On_Error, On_Warning);
    Png_Structs_Owner owner{reader};
    if (reader.png != nullptr)
        reader.info = png_create_info_struct(reader.png);
    if (reader.info == nullptr)
        throw Kramikon_Error(context + ": brak pamięci na odczyt obrazka PNG.");

    if (!Read_Header(&reader))
        throw Kramikon_Error(context + ": obrazek PNG jest uszkodzony lub niepełny.");
    if (reader.width > Most_Side || reader.height > Most_Side)
        throw Kramikon_Error(context + ": obrazek PNG jest zbyt duży (" + std::to_string(reader.width) + " × "
                             + std::to_string(reader.height) + " pikseli).");
    const bool rgb_or_rgba = reader.channels == 3 || reader.channels == 4;
    if (!rgb_or_rgba || reader.row_bytes != reader.width * std::size_t(reader.channels))
        throw Kramikon_Error(context + ": nieobsługiwany rodzaj obrazka PNG.");

    std::vector<unsigned char> image(reader.row_bytes * reader.height);
    std::vector<png_bytep> rows(reader.height);
    for (png_uint_32 y = 0; y < reader.height; ++y)
        rows[y] = image.data() + y * reader.row_bytes;
    if (!Read_Rows(&reader, rows.data()))
        throw Kramikon_Error(context + ": obrazek PNG jest uszkodzony lub niepełny.");
    return To_Bitmap(reader, image);
}
