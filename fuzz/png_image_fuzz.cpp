// PNG decoding as the game draws its pictures. Each input is decoded as it is
// and once more with the checksums of its chunks set right, so mutations get
// past libpng's checksum test to the chunk handling behind it.
#include "data/error.h"
#include "data/png_image.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void Decode(const std::uint8_t* data, std::size_t size)
{
    try {
        Bitmap picture = Decode_Png(data, size, "obrazek");
        // A decoded picture has exactly one opaque pixel for every place.
        if (picture.pixels.size() != std::size_t(picture.width) * std::size_t(picture.height))
            std::abort();
        for (std::uint32_t pixel : picture.pixels)
            if (pixel >> 24 != 0xFF)
                std::abort();
    } catch (const Kramikon_Error&) {
    }
}

std::uint32_t Get_Big_Endian(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Rewrites the checksum of every whole chunk after the signature.
void Repair_Checksums(std::vector<std::uint8_t>& bytes)
{
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const std::size_t length = Get_Big_Endian(&bytes[at]);
        if (length > bytes.size() - at - 12)
            return;
        const uLong crc = crc32(0, &bytes[at + 4], static_cast<uInt>(length + 4));
        for (int i = 0; i < 4; ++i)
            bytes[at + 8 + length + std::size_t(i)] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at += length + 12;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Decode(data, size);
    std::vector<std::uint8_t> repaired(data, data + size);
    Repair_Checksums(repaired);
    Decode(repaired.data(), repaired.size());
    return 0;
}
