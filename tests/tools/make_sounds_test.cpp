// Runs the built make_sounds on the shipped cues and on small made-up files,
// and reads back the WAV files it writes.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One decoded file: the sample rate from its fmt chunk and its data chunk's samples in order.
struct Wav {
    int rate = 0;
    std::vector<std::int16_t> samples;
};

// An unset variable gives an empty string, which SetUp treats as a setup error.
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Read_Bytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Reads size bytes starting at offset at as a little-endian number, folding in the highest byte
// first; the bytes 0x44 0xAC give 0xAC44, that is 44100.
std::uint32_t Little(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Walks the RIFF chunks as a player would, accepting only mono 16-bit PCM.
testing::AssertionResult Read_Wav(const fs::path& path, Wav& wav)
{
    const std::string bytes = Read_Bytes(path);
    // The header is 12 bytes: RIFF, a size, and WAVE.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return testing::AssertionFailure() << path << " is not RIFF/WAVE";
    // The RIFF size counts everything after its own 8 bytes, so a truncated file or one with
    // trailing bytes fails here.
    if (Little(bytes, 4, 4) != bytes.size() - 8)
        return testing::AssertionFailure() << path << " has a wrong RIFF size";
    bool format_seen = false;
    // Chunks are walked while a whole 8-byte header still fits, and each chunk's body must fit the
    // file.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size())
            return testing::AssertionFailure() << path << ": chunk " << id << " runs past the end";
        if (id == "fmt ") {
            // The fields at offsets 0, 2, 12 and 14 must give format 1, one channel, 2-byte blocks
            // and 16 bits.
            if (size < 16 || Little(bytes, body, 2) != 1 || Little(bytes, body + 2, 2) != 1
                || Little(bytes, body + 12, 2) != 2 || Little(bytes, body + 14, 2) != 16)
                return testing::AssertionFailure() << path << " is not mono 16-bit PCM";
            wav.rate = static_cast<int>(Little(bytes, body + 4, 4));
            // Mono 16-bit PCM has a byte rate of twice the sample rate, e.g. 44100 bytes per
            // second at 22050 Hz.
            if (Little(bytes, body + 8, 4) != static_cast<std::uint32_t>(wav.rate) * 2)
                return testing::AssertionFailure() << path << " has a wrong byte rate";
            format_seen = true;
        }
        // The first data chunk ends the walk, so chunks after it are never read; a data chunk met
        // before fmt fails.
        if (id == "data") {
            if (!format_seen)
                return testing::AssertionFailure() << path << ": data comes before fmt";
            // An odd last byte is ignored, and the cast makes 16-bit values from 0x8000 up
            // negative, so 0xFFFF reads as -1.
            for (std::size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(Little(bytes, body + i, 2)));
            return testing::AssertionSuccess();
        }
        // An odd-sized chunk is followed by one pad byte, which this step skips so every header is
        // read at an even offset.
        at = body + size + size % 2;
    }
    return testing::AssertionFailure() << path << " has no data chunk";
}

double Seconds(const Wav& wav)
{
    // Length in seconds, e.g. 11025 samples at 22050 Hz make 0.5 s.
    return static_cast<double>(wav.samples.size()) / wav.rate;
}

double Decibels(double level)
{
    // Level below full scale, taking 32768 as 0 dB: a peak of 16384 gives about -6.02 dB.
    return 20 * std::log10(level / 32768);
}

double Peak(const Wav& wav)
{
    // Largest magnitude; a sample of -32768 gives 32768, which int holds.
    int peak = 0;
    for (std::int16_t sample : wav.samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

double Rms(const Wav& wav)
{
    // Root mean square of all samples, on the same scale as Peak so Decibels applies to both.
    double sum = 0;
    for (std::int16_t sample : wav.samples)
        sum += static_cast<double>(sample) * sample;
    return std::sqrt(sum / wav.samples.size());
}

// Upward zero crossings, placed between samples by linear interpolation.
double Frequency(const Wav& wav, double from, double to)
{
    // The window from..to, in seconds, becomes sample indices, its end clipped to the file.
    const std::size_t first = static_cast<std::size_t>(from * wav.rate);
    const std::size_t last = std::min(wav.samples.size(), static_cast<std::size_t>(to * wav.rate));
    std::vector<double> crossings;
    for (std::size_t i = first; i + 1 < last; ++i) {
        const double a = wav.samples[i];
        const double b = wav.samples[i + 1];
        // The crossing's fractional place comes from linear interpolation between the two samples:
        // a = -1 and b = 3 put it a quarter of the way along, at i + 0.25.
        if (a < 0 && b >= 0)
            crossings.push_back(i + a / (a - b));
    }
    if (crossings.size() < 2)
        return 0;
    // Whole periods between the first and last crossing, over their distance in seconds: two
    // periods spanning 100.2 samples at 22050 Hz give about 440 Hz. Fewer than two crossings give
    // 0.
    return (crossings.size() - 1) * wav.rate / (crossings.back() - crossings.front());
}

class Sound_Maker : public testing::Test {
protected:
    // Each test gets its own temporary folder named by test name and process id, cleared first in
    // case an earlier run left it behind.
    void SetUp() override
    {
        tool = Environment("KRAMIKON_MAKE_SOUNDS");
        source = Environment("KRAMIKON_SOURCE_DIR");
        // A fatal assertion here stops the test before its body, and folder is then still empty,
        // so TearDown removes nothing.
        ASSERT_FALSE(tool.empty() || source.empty())
            << "run through ctest: KRAMIKON_MAKE_SOUNDS and KRAMIKON_SOURCE_DIR must be set";
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path()
                 / ("make_sounds_" + std::string(test->name()) + "_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    void TearDown() override
    {
        if (!folder.empty())
            fs::remove_all(folder);
    }

    // The exit code, or -1 when the tool did not exit normally (a crash).
    int Run(const fs::path& params, const fs::path& output)
    {
        fs::create_directories(output);
        // Every path is wrapped in single quotes for the shell, and stderr goes to one file in the
        // folder; each Run overwrites that file, which Error_Text reads.
        const std::string command = "'" + tool + "' '" + params.string() + "' '" + output.string() + "' 2> '"
                                    + (folder / "stderr.txt").string() + "'";
        const int status = std::system(command.c_str());
        // A tool that exits gives its exit code; a crash or signal gives -1, which the tests
        // expecting a positive code then count as a failure.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Error_Text()
    {
        return Read_Bytes(folder / "stderr.txt");
    }

    fs::path Write_Params(const std::vector<std::string>& lines)
    {
        // Always the same cues.txt, so each call replaces the file written before.
        const fs::path path = folder / "cues.txt";
        std::ofstream file(path);
        for (const std::string& line : lines)
            file << line << '\n';
        return path;
    }

    fs::path Shipped() const
    {
        return fs::path(source) / "assets" / "sounds" / "cues.txt";
    }

    std::string tool;
    std::string source;
    fs::path folder;
};

// One pure sine voice and nine one-note cues, so each line's number is known:
// cue N opens on line 11 + 3N and its note is on line 12 + 3N.
std::vector<std::string> Sine_Cues(const std::vector<std::string>& pitches)
{
    // The header sets rate 22050 and peak -6, which NotesSoundAtTheirPitchAndTheFileSettings
    // checks in every output.
    std::vector<std::string> lines = {
        "# sine test cues", "rate 22050", "peak -6", "room 0 0.5", "voice sine",
        "  partials 1:1", "  attack 0.01", "  sustain 1", "  release 0.05", "end",
    };
    for (std::size_t cue = 0; cue < pitches.size(); ++cue) {
        lines.push_back("cue " + std::to_string(cue));
        // Counting lines from 0, cue N opens at index 10 + 3N, the numbering the fault cases below
        // use.
        lines.push_back("  note " + pitches[cue] + " 0 0.5 sine");
        lines.push_back("end");
    }
    return lines;
}

TEST_F(Sound_Maker, ShippedCuesAreShortCleanMonoPcm)
{
    // The shipped cues must yield the files 0.wav to 8.wav in the output folder.
    ASSERT_EQ(Run(Shipped(), folder / "out"), 0) << Error_Text();
    std::vector<Wav> cues(9);
    for (int cue = 0; cue < 9; ++cue) {
        SCOPED_TRACE("cue " + std::to_string(cue));
        ASSERT_TRUE(Read_Wav(folder / "out" / (std::to_string(cue) + ".wav"), cues[cue]));
        const Wav& wav = cues[cue];
        // Each cue must have a common rate, last 0.1 to 2 s, peak between -10 and -1 dB, reach at
        // least -30 dB RMS, start and end below 100 in magnitude, and differ from every earlier
        // cue.
        EXPECT_TRUE(wav.rate == 22050 || wav.rate == 44100) << wav.rate;
        EXPECT_GE(Seconds(wav), 0.1);
        EXPECT_LT(Seconds(wav), 2.0);
        EXPECT_LE(Decibels(Peak(wav)), -1.0) << "no headroom, or clipped";
        EXPECT_GE(Decibels(Peak(wav)), -10.0) << "not normalised";
        EXPECT_GE(Decibels(Rms(wav)), -30.0) << "nearly silent";
        EXPECT_LT(std::abs(wav.samples.front()), 100) << "starts with a click";
        EXPECT_LT(std::abs(wav.samples.back()), 100) << "ends with a click";
        for (int other = 0; other < cue; ++other)
            EXPECT_NE(wav.samples, cues[other].samples) << "same as cue " << other;
    }
    // Cue 8 must be strictly longer than each of cues 0 to 7.
    for (int cue = 0; cue < 8; ++cue)
        EXPECT_LT(Seconds(cues[cue]), Seconds(cues[8])) << "the merchant fanfare is the longest cue";
}

TEST_F(Sound_Maker, TwoRunsWriteIdenticalBytes)
{
    // Two runs into separate folders must write byte-identical files.
    ASSERT_EQ(Run(Shipped(), folder / "first"), 0) << Error_Text();
    ASSERT_EQ(Run(Shipped(), folder / "second"), 0) << Error_Text();
    for (int cue = 0; cue < 9; ++cue) {
        const std::string name = std::to_string(cue) + ".wav";
        const std::string first = Read_Bytes(folder / "first" / name);
        EXPECT_FALSE(first.empty()) << name;
        EXPECT_EQ(first, Read_Bytes(folder / "second" / name)) << name;
    }
}

TEST_F(Sound_Maker, NotesSoundAtTheirPitchAndTheFileSettings)
{
    struct Case {
        const char* pitch;
        double hertz;
    };
    // Note names with sharps and flats plus a raw frequency; the expected values are
    // equal-tempered pitches relative to A4 at 440 Hz.
    const Case cases[] = {
        {"A4", 440.0},   {"A3", 220.0},    {"C4", 261.626},  {"C5", 523.251}, {"F#4", 369.994},
        {"Bb3", 233.082}, {"Eb5", 622.254}, {"1000Hz", 1000}, {"G2", 97.999},
    };
    std::vector<std::string> pitches;
    for (const Case& c : cases)
        pitches.push_back(c.pitch);
    ASSERT_EQ(Run(Write_Params(Sine_Cues(pitches)), folder / "out"), 0) << Error_Text();
    for (std::size_t cue = 0; cue < std::size(cases); ++cue) {
        SCOPED_TRACE(cases[cue].pitch);
        Wav wav;
        ASSERT_TRUE(Read_Wav(folder / "out" / (std::to_string(cue) + ".wav"), wav));
        EXPECT_EQ(wav.rate, 22050);
        // Within 0.1 dB of the -6 set in the header.
        EXPECT_NEAR(Decibels(Peak(wav)), -6.0, 0.1);
        // Measured from 0.05 to 0.45 s, past the 0.01 s attack, within 0.2% of the target, so a
        // 440 Hz note may be off by 0.88 Hz.
        EXPECT_NEAR(Frequency(wav, 0.05, 0.45), cases[cue].hertz, cases[cue].hertz * 0.002);
    }
}

TEST_F(Sound_Maker, FaultyFileIsRejectedNamingTheLine)
{
    struct Case {
        const char* fault;
        std::size_t first;  // lines (from 0) replaced by `text`, or dropped when it is empty
        std::size_t count;
        const char* text;
        const char* blamed;  // what the message must begin with after the path
        const char* names;   // a word the message must contain
    };
    // Indices count from 0 while messages count from 1, so replacing index 6 is blamed on :7:. A
    // note running too long is blamed on its cue's opening line at index 10. Index 34 is cue 8's
    // opening line; dropping index 36, its end, is blamed on that line, and dropping all three
    // lines leaves a file-wide message naming the missing cue.
    const Case cases[] = {
        {"unknown voice setting", 6, 1, "  atack 0.01", ":7:", "atack"},
        {"not a pitch", 11, 1, "  note H4 0 0.5 sine", ":12:", "H4"},
        {"unknown voice", 14, 1, "  note A4 0 0.5 flute", ":15:", "flute"},
        {"peak out of range", 2, 1, "peak 3", ":3:", "peak"},
        {"not a number", 17, 1, "  note A4 0 long sine", ":18:", "long"},
        {"too few values", 3, 1, "room 0.2", ":4:", "room"},
        {"cue too long", 11, 1, "  note A4 0.5 1.6 sine", ":11:", "2 s"},
        {"cue number too big", 34, 1, "cue 9", ":35:", "9"},
        {"block without end", 36, 1, "", ":35:", "end"},
        {"missing cue", 34, 3, "", ": ", "cue 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        std::vector<std::string> lines = Sine_Cues(std::vector<std::string>(9, "A4"));
        lines.erase(lines.begin() + c.first, lines.begin() + c.first + c.count);
        // An empty text only drops the lines.
        if (*c.text)
            lines.insert(lines.begin() + c.first, c.text);
        const fs::path params = Write_Params(lines);
        const fs::path output = folder / c.fault;
        // A positive code means neither success nor a crash, which Run reports as -1.
        EXPECT_GT(Run(params, output), 0);
        const std::string message = Error_Text();
        // The message must begin with the params path followed by the blamed line.
        EXPECT_EQ(message.rfind(params.string() + c.blamed, 0), 0u) << message;
        EXPECT_NE(message.find(c.names), std::string::npos) << message;
        // Each fault writes to its own folder, which Run creates, and the tool must leave that
        // folder empty.
        EXPECT_TRUE(fs::is_empty(output)) << "a faulty file must not write any cue";
    }
}

}  // namespace
