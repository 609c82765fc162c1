#include "ui/alsa_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <unistd.h>

namespace {

// ALSA's file device: what reaches the device lands in the file.
struct Recorded_Device {
    std::filesystem::path file = std::filesystem::temp_directory_path() / ("kramikon_sound_output_" + std::to_string(getpid()) + ".raw");
    Recorded_Device() { std::filesystem::remove(file); }
    ~Recorded_Device() { std::filesystem::remove(file); }
    std::string Name() const { return "file:FILE='" + file.string() + "',FORMAT=raw"; }

    // The bytes once there are `size` of them, or what came within 5 s.
    std::string Bytes(std::size_t size) const
    {
        std::string bytes;
        for (int tries = 0; tries < 500 && bytes.size() < size; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        return bytes;
    }
};

std::shared_ptr<const Wave> Cue(unsigned char first, std::size_t frames)
{
    auto wave = std::make_shared<Wave>();
    wave->rate = 8000;
    wave->channels = 1;
    wave->bytes_per_sample = 2;
    for (std::size_t i = 0; i < 2 * frames; ++i)
        wave->samples.push_back(static_cast<unsigned char>(first + i));
    return wave;
}

std::string Samples(const Wave& wave) { return std::string(wave.samples.begin(), wave.samples.end()); }

// The device stays open between cues and must be made ready again after
// each one has played out.
TEST(Alsa_Output, Plays_Each_Cue_Whole_Again_And_Again)
{
    Recorded_Device device;
    Alsa_Output output(device.Name());
    const auto cue = Cue(1, 400);
    const auto other = Cue(7, 100);

    output.Play(cue);
    ASSERT_EQ(device.Bytes(800), Samples(*cue));
    output.Play(cue);
    ASSERT_EQ(device.Bytes(1600), Samples(*cue) + Samples(*cue));
    output.Play(other);
    EXPECT_EQ(device.Bytes(1800), Samples(*cue) + Samples(*cue) + Samples(*other));
}

} // namespace
