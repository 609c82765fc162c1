// PNG decoding as the game draws its pictures.
#include "data/error.h"
#include "data/png_image.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        Bitmap picture = Decode_Png(data, size, "obrazek");
        // A decoded picture has exactly one pixel for every place.
        if (picture.pixels.size() != std::size_t(picture.width) * std::size_t(picture.height))
            std::abort();
        for (std::uint32_t pixel : picture.pixels)
            if (pixel >> 24 != 0xFF)
                std::abort();
    } catch (const Kramikon_Error&) {
    }
    return 0;
}
