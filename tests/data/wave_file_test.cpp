/*
 * Tests the wave reader twice over. Read_Wave works on bytes built in memory with the Riff,
 * Format, Chunk and Little helpers, and Read_Wave_File works on real files. Accepted PCM forms
 * must give the rate, channel count, sample width and raw samples. Each rejected input, and each
 * kind of path that is not a plain file, must give an empty optional instead of an exception. A
 * final test writes cues right at the 1 MiB file limit and just past it.
 */
#include "data/wave_file.h"
#include "tests/support/wave_bytes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

// An empty JUNK chunk is only its 8-byte header of id and size. The 1 MiB test's arithmetic counts
// on that.
std::string Empty_Chunks(std::size_t count)
{
    std::string chunks;
    for (std::size_t i = 0; i < count; ++i)
        chunks += Chunk("JUNK", "");
    return chunks;
}

// A 16-bit cue of exactly `size` bytes, `size` even.
std::string Cue_Of_Size(std::size_t size)
{
    // 12 bytes go to the RIFF header, format.size() to the format chunk and 8 to the data chunk
    // header, and the rest is samples. An even size needs no padding byte, and at the format
    // chunk's 24 bytes a 1 MiB cue holds 1048576 − 44 samples.
    const std::string format = Format(1, 1, 44100, 16);
    return Riff(format + Chunk("data", std::string(size - 12 - format.size() - 8, 'x')));
}

TEST(Wave_File, Reads_Plain_Pcm)
{
    struct Case {
        const char* what;
        std::string bytes;
        int rate, channels, bytes_per_sample;
        std::string samples;
    };
    // The odd-length LIST chunk is followed by a padding byte that the reader must skip. A data
    // chunk that claims 4000 bytes but holds 10 keeps only the whole 4-byte stereo frames,
    // "12345678". The 100,000 empty chunks check that the number of chunks before or between the
    // needed ones does not matter.
    const Case cases[] = {
        {"16-bit mono", Riff(Format(1, 1, 44100, 16) + Chunk("data", "\x01\x02\x03\x04")), 44100, 1, 2,
         "\x01\x02\x03\x04"},
        {"8-bit stereo", Riff(Format(1, 2, 22050, 8) + Chunk("data", "abcd")), 22050, 2, 1, "abcd"},
        {"other chunks before and between, one of odd length",
         Riff(Chunk("LIST", "odd") + Format(1, 1, 8000, 16) + Chunk("fact", "1234") + Chunk("data", "wxyz")), 8000,
         1, 2, "wxyz"},
        {"data cut short plays its whole frames",
         Riff(Format(1, 2, 48000, 16) + Chunk("data", "12345678ab", 4000)), 48000, 2, 2, "12345678"},
        {"data of odd length last, without its padding byte",
         Riff(Format(1, 1, 8000, 8) + "data" + Little(3, 4) + "abc"), 8000, 1, 1, "abc"},
        {"format and data among 100,000 empty chunks",
         Riff(Empty_Chunks(50000) + Format(1, 1, 11025, 8) + Empty_Chunks(50000) + Chunk("data", "ab")), 11025, 1, 1,
         "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<Wave> wave = Read_Wave(c.bytes);
        ASSERT_TRUE(wave);
        EXPECT_EQ(wave->rate, c.rate);
        EXPECT_EQ(wave->channels, c.channels);
        EXPECT_EQ(wave->bytes_per_sample, c.bytes_per_sample);
        EXPECT_EQ(std::string(wave->samples.begin(), wave->samples.end()), c.samples);
    }
}

// Format tag 1 is plain PCM, and tag 3 (float) is refused. So are 24-bit samples, 0 or 6 channels,
// a rate of 0 and a format chunk that comes after data. Three bytes are less than one 4-byte frame
// of 16-bit stereo. A size near 2^32 must not lead past the end of the bytes.
TEST(Wave_File, Gives_Nothing_For_What_Cannot_Sound)
{
    const std::string data = Chunk("data", "\x01\x02\x03\x04");
    const std::string good = Riff(Format(1, 1, 44100, 16) + data);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not RIFF", "RIFX" + good.substr(4)},
        {"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12)},
        {"header only", good.substr(0, 12)},
        {"float samples", Riff(Format(3, 1, 44100, 32) + data)},
        {"24-bit samples", Riff(Format(1, 1, 44100, 24) + data)},
        {"no channels", Riff(Format(1, 0, 44100, 16) + data)},
        {"six channels", Riff(Format(1, 6, 44100, 16) + data)},
        {"rate 0", Riff(Format(1, 1, 0, 16) + data)},
        {"format after data", Riff(data + Format(1, 1, 44100, 16))},
        {"no data chunk", Riff(Format(1, 1, 44100, 16))},
        {"less than a frame", Riff(Format(1, 2, 44100, 16) + Chunk("data", "\x01\x02\x03"))},
        {"short format chunk", Riff(Chunk("fmt ", "\x01\x00\x01\x00") + data)},
        {"chunk size past the end", Riff(Chunk("fmt ", "", 0xFFFFFFF0u))},
        {"data chunk cut inside its header", Riff(Format(1, 1, 44100, 16) + "data" + Little(4, 2))},
        {"only empty chunks", Riff(Empty_Chunks(1000))},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(Read_Wave(bytes)) << what;
}

// With a pipe and symbolic links, as POSIX has them.
#ifndef _WIN32
TEST(Wave_File, Reads_Files_And_Refuses_Others)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kramikon_wave_test";
    std::filesystem::remove_all(folder);
    // A directory named like a wave file, so that the name alone cannot pass it.
    std::filesystem::create_directories(folder / "folder.wav");
    const std::string good = Riff(Format(1, 1, 44100, 16) + Chunk("data", "\x01\x02"));
    std::ofstream(folder / "good.wav", std::ios::binary) << good;
    std::filesystem::resize_file(folder / "good.wav", good.size());
    std::filesystem::copy_file(folder / "good.wav", folder / "huge.wav");
    // huge.wav starts with a valid wave, so only its 64 MiB size can make it fail.
    std::filesystem::resize_file(folder / "huge.wav", 64 * 1024 * 1024);
    // A reader that opened this FIFO for a blocking read would wait for a writer, so a refusal has
    // to come without hanging.
    ASSERT_EQ(mkfifo((folder / "pipe.wav").c_str(), 0600), 0);
    std::filesystem::create_symlink("good.wav", folder / "link.wav");
    // A link that points to itself can never be resolved.
    std::filesystem::create_symlink("loop.wav", folder / "loop.wav");

    ASSERT_TRUE(Read_Wave_File((folder / "good.wav").string()));
    EXPECT_EQ(Read_Wave_File((folder / "good.wav").string())->samples.size(), 2u);
    EXPECT_TRUE(Read_Wave_File((folder / "link.wav").string()));
    for (const char* name : {"missing.wav", "folder.wav", "huge.wav", "pipe.wav", "loop.wav"})
        EXPECT_FALSE(Read_Wave_File((folder / name).string())) << name;
    std::filesystem::remove_all(folder);
}

// Ten times the largest shipped cue; a file of empty chunks up to it still
// plays the cue at its end.
#endif

// The limit is inclusive: exactly 1048576 bytes is read, while two more bytes, kept even so that
// the data needs no padding, are refused. The empty-chunk file holds (1048576 − 12 − 24 − 12) / 8
// = 131066 JUNK chunks between the 24-byte format chunk and a 12-byte data chunk.
TEST(Wave_File, Reads_Cue_Files_Up_To_One_Mebibyte)
{
    const std::size_t limit = 1024 * 1024;
    const std::string empty_chunks = Riff(Format(1, 1, 8000, 8) + Empty_Chunks((limit - 12 - 24 - 12) / 8) +
                                          Chunk("data", "abcd"));
    ASSERT_EQ(empty_chunks.size(), limit);
    const struct {
        const char* what;
        std::string bytes;
        std::optional<std::size_t> samples;
    } cases[] = {
        {"a cue of 1 MiB", Cue_Of_Size(limit), limit - 44},
        {"1 MiB of empty chunks before the samples", empty_chunks, 4},
        {"a cue of 1 MiB and 2 bytes", Cue_Of_Size(limit + 2), std::nullopt},
    };
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "kramikon_wave_limit_test.wav";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // trunc replaces the previous case's file. The stream is closed at the end of the
        // statement, before the file is read.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        const std::optional<Wave> wave = Read_Wave_File(path.string());
        ASSERT_EQ(wave.has_value(), c.samples.has_value());
        if (wave) {
            EXPECT_EQ(wave->samples.size(), *c.samples);
        }
    }
    std::filesystem::remove(path);
}

} // namespace
