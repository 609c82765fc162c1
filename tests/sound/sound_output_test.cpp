#include "sound/alsa_output.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <initializer_list>
#include <iterator>
#include <thread>

namespace {

using namespace std::chrono_literals;

const std::filesystem::path Temporary = std::filesystem::temp_directory_path();

std::string Process_Name(const std::string& stem, const std::string& extension)
{
    return (Temporary / ("kramikon_" + stem + "_" + std::to_string(getpid()) + extension)).string();
}

// ALSA's file device: what reaches the device lands in the file.
struct Recorded_Device {
    std::filesystem::path file = Process_Name("sound_output", ".raw");
    Recorded_Device() { std::filesystem::remove(file); }
    ~Recorded_Device() { std::filesystem::remove(file); }
    std::string Name() const { return "file:FILE='" + file.string() + "',FORMAT=raw"; }

    // The bytes once there are `size` of them, or what came within 5 s.
    std::string Bytes(std::size_t size) const
    {
        std::string bytes;
        for (int tries = 0; tries < 500 && bytes.size() < size; ++tries) {
            std::this_thread::sleep_for(10ms);
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        return bytes;
    }
};

// ALSA's file device writing into a FIFO. With no reader the device's open
// waits; with a reader that does not read, a write waits once the pipe's one
// page is full.
class Stalled_Device {
public:
    explicit Stalled_Device(bool idle_reader)
    {
        std::filesystem::remove(fifo_);
        if (mkfifo(fifo_.c_str(), 0600) != 0)
            throw std::runtime_error("cannot make " + fifo_);
        if (idle_reader)
            Open_Reader(4096);
    }
    ~Stalled_Device()
    {
        Leave();
        std::filesystem::remove(fifo_);
    }
    Stalled_Device(const Stalled_Device&) = delete;
    Stalled_Device& operator=(const Stalled_Device&) = delete;

    std::string Name() const { return "file:FILE='" + fifo_ + "',FORMAT=raw"; }

    // Reads what the device writes until the device is closed, so whoever
    // waited in it goes on; false when it was not closed within 5 s.
    bool Release()
    {
        if (reader_ < 0)
            Open_Reader(0);
        char buffer[4096];
        for (auto deadline = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < deadline;) {
            pollfd ready{reader_, POLLIN, 0};
            if (poll(&ready, 1, 10) <= 0)
                continue;
            const ssize_t got = read(reader_, buffer, sizeof buffer);
            if (got == 0)
                return true; // no writer left
        }
        return false;
    }

    // The reader goes away: a writer waiting in the device, or the next to
    // write, meets a pipe with no reader.
    void Leave()
    {
        if (reader_ >= 0)
            close(reader_);
        reader_ = -1;
    }

    // A new reader, then what reaches it (see Read).
    std::string Read_Again(std::size_t size)
    {
        Open_Reader(0);
        return Read(size);
    }

    // What reaches the reader once there are `size` bytes, or what came
    // within 5 s.
    std::string Read(std::size_t size)
    {
        std::string bytes;
        char buffer[4096];
        for (auto deadline = std::chrono::steady_clock::now() + 5s;
             bytes.size() < size && std::chrono::steady_clock::now() < deadline;) {
            pollfd ready{reader_, POLLIN, 0};
            if (poll(&ready, 1, 10) <= 0)
                continue;
            const ssize_t got = read(reader_, buffer, sizeof buffer);
            if (got > 0)
                bytes.append(buffer, static_cast<std::size_t>(got));
        }
        return bytes;
    }

private:
    void Open_Reader(int pipe_size)
    {
        reader_ = open(fifo_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (reader_ < 0 || (pipe_size > 0 && fcntl(reader_, F_SETPIPE_SZ, pipe_size) < 0))
            throw std::runtime_error("cannot read " + fifo_);
    }

    const std::string fifo_ = Process_Name("stalled_device", ".fifo");
    int reader_ = -1;
};

// Whether some thread of this process waits in one of these kernel functions.
bool A_Thread_Waits_In(std::initializer_list<std::string> functions)
{
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string function;
        std::ifstream(task.path() / "wchan") >> function;
        if (std::find(functions.begin(), functions.end(), function) != functions.end())
            return true;
    }
    return false;
}

bool Within_5_Seconds(const std::function<bool()>& condition)
{
    for (int tries = 0; tries < 500; ++tries) {
        if (condition())
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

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

// Closing the game ends the output: neither a new cue nor the output's end may
// wait for a device that blocks. The player left behind goes on when the
// device moves again, after the output is gone (the sanitizers' run shows any
// touch of what the output freed).
TEST(Alsa_Output, Neither_A_Cue_Nor_The_End_Waits_For_A_Stalled_Device)
{
    const struct {
        const char* what;
        bool idle_reader;
        std::initializer_list<std::string> waits_in;
    } cases[] = {
        {"nobody reads: the open waits", false, {"wait_for_partner"}},
        {"a reader that never reads: a write waits", true, {"pipe_write", "anon_pipe_write"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Stalled_Device device(c.idle_reader);
        auto output = std::make_unique<Alsa_Output>(device.Name());
        output->Play(Cue(1, 8000));
        ASSERT_TRUE(Within_5_Seconds([&c] { return A_Thread_Waits_In(c.waits_in); }));

        // On a thread of its own, so a call that hangs fails the test instead of holding it.
        std::promise<void> done;
        std::future<void> returned = done.get_future();
        std::thread([output = std::move(output), done = std::move(done)]() mutable {
            output->Play(Cue(7, 100));
            output.reset();
            done.set_value();
        }).detach();
        // Generous: the output waits 0.3 s for its player.
        EXPECT_EQ(returned.wait_for(2s), std::future_status::ready);

        EXPECT_TRUE(device.Release());
        ASSERT_EQ(returned.wait_for(5s), std::future_status::ready);
    }
}

// A device writing into a pipe whose reader goes away (a recorder or sound
// server that ended) fails the write instead of ending this process with
// SIGPIPE; the cue is dropped and the next one reaches a new reader whole.
TEST(Alsa_Output, A_Reader_Gone_Mid_Cue_Or_At_Rest_Ends_Nothing)
{
    const struct {
        const char* what;
        bool mid_cue;
    } cases[] = {
        {"mid-cue: a write waits on the full pipe", true},
        {"at rest: the reader read the cue whole", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Stalled_Device device(true);
        Alsa_Output output(device.Name());
        const auto first = Cue(1, c.mid_cue ? 8000 : 100); // 8000 frames: more than the one page holds
        output.Play(first);
        if (c.mid_cue)
            ASSERT_TRUE(Within_5_Seconds([] { return A_Thread_Waits_In({"pipe_write", "anon_pipe_write"}); }));
        else
            ASSERT_EQ(device.Read(first->samples.size()), Samples(*first));
        device.Leave();
        // Met by the write that waited, or by this cue's first.
        output.Play(Cue(3, 100));
        std::this_thread::sleep_for(200ms);
        const auto next = Cue(7, 400);
        output.Play(next);
        EXPECT_EQ(device.Read_Again(800), Samples(*next));
    }
}

} // namespace
