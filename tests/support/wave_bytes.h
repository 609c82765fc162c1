#pragma once

// The bytes of RIFF WAVE files, built by hand for the wave reader's tests and
// benchmark, so each can make the files a reader must refuse.
#include <cstdint>
#include <string>

inline std::string Little(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

// A chunk padded to an even length; `declared` puts another size in its header.
inline std::string Chunk(const std::string& id, const std::string& body, std::uint32_t declared = UINT32_MAX)
{
    const std::uint32_t size = declared == UINT32_MAX ? static_cast<std::uint32_t>(body.size()) : declared;
    return id + Little(size, 4) + body + (body.size() % 2 ? std::string(1, '\0') : std::string());
}

inline std::string Format(int encoding, int channels, int rate, int bits)
{
    const int frame = channels * bits / 8;
    return Chunk("fmt ", Little(encoding, 2) + Little(channels, 2) + Little(rate, 4) + Little(rate * frame, 4) +
                             Little(frame, 2) + Little(bits, 2));
}

inline std::string Riff(const std::string& chunks)
{
    return "RIFF" + Little(static_cast<std::uint32_t>(chunks.size() + 4), 4) + "WAVE" + chunks;
}
