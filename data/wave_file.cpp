#include "data/wave_file.h"

#include "data/data_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>

namespace {

// Far above a cue of a few seconds; keeps a wrong file from filling memory.
constexpr std::uint32_t Largest_Wave_File = 16 * 1024 * 1024;

std::uint32_t Little_Endian(std::string_view bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Chunk {
    std::string_view id;
    std::string_view body;
};

// The chunks of a RIFF body; the last one may be cut short.
std::vector<Chunk> Chunks(std::string_view body)
{
    std::vector<Chunk> chunks;
    std::size_t at = 0;
    while (body.size() - at >= 8) {
        const std::size_t size = Little_Endian(body, at + 4, 4);
        const std::size_t start = at + 8;
        const std::size_t length = std::min(size, body.size() - start);
        chunks.push_back({body.substr(at, 4), body.substr(start, length)});
        // Bodies of odd length are padded to an even one.
        at = start + length + (length % 2);
        if (at > body.size())
            break;
    }
    return chunks;
}

// Plain PCM only: 8 or 16 bits, mono or stereo, a rate a sound card takes.
std::optional<Wave> Format(std::string_view fmt)
{
    if (fmt.size() < 16 || Little_Endian(fmt, 0, 2) != 1)
        return std::nullopt;
    Wave wave;
    wave.channels = static_cast<int>(Little_Endian(fmt, 2, 2));
    const std::uint32_t rate = Little_Endian(fmt, 4, 4);
    const std::uint32_t bits = Little_Endian(fmt, 14, 2);
    if (wave.channels < 1 || wave.channels > 2 || rate < 4000 || rate > 192000)
        return std::nullopt;
    if (bits != 8 && bits != 16)
        return std::nullopt;
    wave.rate = static_cast<int>(rate);
    wave.bytes_per_sample = static_cast<int>(bits / 8);
    return wave;
}

} // namespace

std::optional<Wave> Read_Wave(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<Wave> wave;
    for (const Chunk& chunk : Chunks(bytes.substr(12))) {
        if (chunk.id == "fmt ")
            wave = Format(chunk.body);
        if (chunk.id != "data" || !wave)
            continue;
        const std::size_t whole = chunk.body.size() - chunk.body.size() % static_cast<std::size_t>(wave->Frame_Bytes());
        if (whole == 0)
            return std::nullopt;
        wave->samples.assign(chunk.body.begin(), chunk.body.begin() + static_cast<std::ptrdiff_t>(whole));
        return wave;
    }
    return std::nullopt;
}

std::optional<Wave> Read_Wave_File(const std::string& path)
{
    struct stat status {};
    // Not a pipe or a device: reading one could wait for ever.
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > Largest_Wave_File)
        return std::nullopt;
    File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    return Read_Wave(bytes);
}
