// Sound cue reading as the game reads a cue file.
#include "data/wave_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::optional<Wave> wave = Read_Wave(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!wave)
        return 0;
    // What the sound card is given: whole frames of a format it takes, and
    // never more bytes than the file had.
    const bool format = (wave->bytes_per_sample == 1 || wave->bytes_per_sample == 2) && wave->channels >= 1 &&
                        wave->channels <= 2 && wave->rate > 0;
    if (!format || wave->samples.empty() || wave->samples.size() % std::size_t(wave->Frame_Bytes()) != 0 ||
        wave->samples.size() > size)
        std::abort();
    return 0;
}
