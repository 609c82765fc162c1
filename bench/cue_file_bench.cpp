// Reading a sound cue file, as the game does the first time it plays a cue:
// the window waits for it, so any cue file, however formed, must read in
// under 20 ms and a few MB. Besides the time, each benchmark reports the most
// memory one read held at once (peak_bytes).
#include "data/wave_file.h"
#include "tests/support/wave_bytes.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

namespace {

// What the program holds from operator new, and the most it held since
// `most` was last set: a read's own memory, whatever the allocator keeps
// resident. The benchmarks run on one thread.
std::size_t held = 0;
std::size_t most = 0;

} // namespace

void* operator new(std::size_t size)
{
    void* block = std::malloc(std::max<std::size_t>(size, 1));
    if (block == nullptr)
        throw std::bad_alloc();
    held += malloc_usable_size(block);
    most = std::max(most, held);
    return block;
}

void operator delete(void* block) noexcept
{
    if (block == nullptr)
        return;
    held -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

namespace {

// Writes a playable cue of exactly `size` bytes (a multiple of 8): 16-bit
// mono, its two frames after as many empty chunks as fill the rest. Written
// piece by piece, so making it leaves nothing in memory to blur the figures.
void Write_Cue_Of_Empty_Chunks(const std::filesystem::path& path, std::size_t size)
{
    const std::string format = Format(1, 1, 8000, 16);
    const std::string data = Chunk("data", "\x01\x02\x03\x04");
    const std::string empty = Chunk("JUNK", "");
    std::ofstream out(path, std::ios::binary);
    out << "RIFF" << Little(static_cast<std::uint32_t>(size - 8), 4) << "WAVE" << format;
    for (std::size_t left = size - 12 - format.size() - data.size(); left >= empty.size(); left -= empty.size())
        out << empty;
    out << data;
}

// The files, written once into a folder of this process's own.
class Cue_Files {
public:
    Cue_Files()
    {
        std::filesystem::create_directories(folder_);
        Write_Cue_Of_Empty_Chunks(Path(Empty_16_Mebibytes), 16 << 20);
        Write_Cue_Of_Empty_Chunks(Path(Empty_1_Mebibyte), 1 << 20);
    }
    ~Cue_Files() { std::filesystem::remove_all(folder_); }

    static constexpr const char* Empty_16_Mebibytes = "16_mib_empty_chunks.wav";
    static constexpr const char* Empty_1_Mebibyte = "1_mib_empty_chunks.wav";

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

private:
    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("kramikon_cue_bench_" + std::to_string(getpid()));
};

const Cue_Files& Files()
{
    static const Cue_Files files;
    return files;
}

std::string Largest_Shipped_Cue()
{
    std::filesystem::path largest;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KRAMIKON_GAME_DIR) + "Sound"))
        if (largest.empty() || entry.file_size() > std::filesystem::file_size(largest))
            largest = entry.path();
    return largest.string();
}

void Read_Cue(benchmark::State& state, const std::string& path)
{
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = held;
        most = held;
        benchmark::DoNotOptimize(Read_Wave_File(path));
        peak = std::max(peak, most - before);
    }
    state.counters["peak_bytes"] =
        benchmark::Counter(static_cast<double>(peak), benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}

void Largest_Shipped(benchmark::State& state) { Read_Cue(state, Largest_Shipped_Cue()); }
void Empty_Chunks_16_Mebibytes(benchmark::State& state) { Read_Cue(state, Files().Path(Cue_Files::Empty_16_Mebibytes)); }
void Empty_Chunks_1_Mebibyte(benchmark::State& state) { Read_Cue(state, Files().Path(Cue_Files::Empty_1_Mebibyte)); }

BENCHMARK(Largest_Shipped)->Unit(benchmark::kMillisecond);
BENCHMARK(Empty_Chunks_16_Mebibytes)->Unit(benchmark::kMillisecond);
BENCHMARK(Empty_Chunks_1_Mebibyte)->Unit(benchmark::kMillisecond);

} // namespace
