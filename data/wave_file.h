#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The samples of a sound cue, as the sound output plays them: interleaved
// frames of unsigned 8-bit or signed 16-bit little-endian PCM.
struct Wave {
    int rate = 0;
    int channels = 0;
    int bytes_per_sample = 0;
    std::vector<unsigned char> samples;

    int Frame_Bytes() const { return channels * bytes_per_sample; }
    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(Frame_Bytes()); }
};

// The PCM samples of a RIFF WAVE file. A cue the game cannot play (another
// encoding, a broken header, no samples) gives nothing: a cue that does not
// sound is not an error of the game. A data chunk cut short plays as far as
// it goes.
std::optional<Wave> Read_Wave(std::string_view bytes);

// The same from a file; nothing as well when it is missing, not a plain file
// or larger than a cue needs to be (1 MiB).
std::optional<Wave> Read_Wave_File(const std::string& path);
