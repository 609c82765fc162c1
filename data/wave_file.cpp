#include "data/wave_file.h"

#include "data/data_file.h"
#include "data/file_name.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace {

// Ten times the largest shipped cue: a file beyond it is no cue, and reading
// one holds the window while it lasts.
constexpr std::uintmax_t Largest_Wave_File = 1024 * 1024;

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

// The first chunk of a RIFF body, taken off `rest`; nothing when no chunk is
// left. The last one may be cut short. Chunks are taken one at a time and
// none is kept, so a file of many empty chunks costs no more than a cue.
std::optional<Chunk> Take_Chunk(std::string_view& rest)
{
    if (rest.size() < 8)
        return std::nullopt;
    const std::size_t length = std::min<std::size_t>(Little_Endian(rest, 4, 4), rest.size() - 8);
    const Chunk chunk{rest.substr(0, 4), rest.substr(8, length)};
    // Bodies of odd length are padded to an even one.
    rest.remove_prefix(std::min(rest.size(), 8 + length + length % 2));
    return chunk;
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
    std::string_view rest = bytes.substr(12);
    while (const std::optional<Chunk> chunk = Take_Chunk(rest)) {
        if (chunk->id == "fmt ")
            wave = Format(chunk->body);
        if (chunk->id != "data" || !wave)
            continue;
        const std::string_view samples = chunk->body;
        const std::size_t whole = samples.size() - samples.size() % static_cast<std::size_t>(wave->Frame_Bytes());
        if (whole == 0)
            return std::nullopt;
        wave->samples.assign(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(whole));
        return wave;
    }
    return std::nullopt;
}

std::optional<Wave> Read_Wave_File(const std::string& path)
{
    std::error_code error;
    // Not a pipe or a device: reading one could wait for ever.
    if (!std::filesystem::is_regular_file(std::filesystem::status(File_Name(path), error)))
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(File_Name(path), error);
    if (error || size > Largest_Wave_File)
        return std::nullopt;
    File file(Open_File(path, "rb"));
    if (!file)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    return Read_Wave(bytes);
}
