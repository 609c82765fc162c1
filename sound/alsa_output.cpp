#include "sound/alsa_output.h"

#include <alsa/asoundlib.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// ALSA reports on stderr what it cannot find; a computer without a sound
// card is not a fault of the game.
extern "C" void Quiet(const char*, int, const char*, int, const char*, ...) {}

// Short enough that a cue cut short stops at once, long enough not to
// break up on a busy machine.
constexpr unsigned Latency_Microseconds = 60000;

// The longest the player waits for a full device before it looks again
// whether its cue was cut short or the output is going.
constexpr int Device_Wait_Milliseconds = 20;

// A device that answers lets the player stop within a few of the waits above;
// closing the game must not wait for one that does not.
constexpr std::chrono::milliseconds Longest_Stop{300};

struct Device_Format {
    int rate = 0;
    int channels = 0;
    int bytes_per_sample = 0;
    bool operator==(const Device_Format& other) const
    {
        return rate == other.rate && channels == other.channels && bytes_per_sample == other.bytes_per_sample;
    }
};

class Device {
public:
    explicit Device(const std::string& name) : name_(name) {}
    ~Device() { Close(); }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Ready for `wave`'s format, opening the device when needed.
    bool Prepare(const Wave& wave)
    {
        const Device_Format format{wave.rate, wave.channels, wave.bytes_per_sample};
        if (pcm_ != nullptr && format == format_)
            return snd_pcm_prepare(pcm_) == 0;
        Close();
        snd_lib_error_set_handler(Quiet);
        // A busy card refuses at once instead of holding the player.
        if (snd_pcm_open(&pcm_, name_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) != 0) {
            pcm_ = nullptr;
            return false;
        }
        const snd_pcm_format_t sample = wave.bytes_per_sample == 1 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
        if (snd_pcm_set_params(pcm_, sample, SND_PCM_ACCESS_RW_INTERLEAVED, static_cast<unsigned>(wave.channels),
                               static_cast<unsigned>(wave.rate), 1, Latency_Microseconds) != 0) {
            Close();
            return false;
        }
        format_ = format;
        return true;
    }

    // The next frames, as the device takes them, until `interrupted`; false
    // when the device gave up.
    bool Write(const unsigned char* frames, snd_pcm_uframes_t count, const std::atomic<bool>& interrupted)
    {
        while (count > 0 && !interrupted) {
            const snd_pcm_sframes_t written = snd_pcm_writei(pcm_, frames, count);
            if (written == -EAGAIN) {
                const int waited = snd_pcm_wait(pcm_, Device_Wait_Milliseconds);
                if (waited < 0 && snd_pcm_recover(pcm_, waited, 1) < 0)
                    return false;
                continue;
            }
            if (written < 0 && snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0)
                return false;
            if (written <= 0)
                continue;
            count -= static_cast<snd_pcm_uframes_t>(written);
            frames += written * format_.channels * format_.bytes_per_sample;
        }
        return true;
    }

    void Drop() { snd_pcm_drop(pcm_); }

    // A device that gave up is opened afresh at the next cue: a sound
    // server or recorder that went away may be back by then.
    void Close()
    {
        if (pcm_ != nullptr)
            snd_pcm_close(pcm_);
        pcm_ = nullptr;
    }

    // Drained blocking: a drain without blocking leaves its end to each
    // plugin, and they differ. What is left is one buffer, 60 ms.
    void Drain()
    {
        snd_pcm_nonblock(pcm_, 0);
        snd_pcm_drain(pcm_);
        snd_pcm_nonblock(pcm_, 1);
    }

private:
    const std::string name_;
    snd_pcm_t* pcm_ = nullptr;
    Device_Format format_;
};

sigset_t Broken_Pipe()
{
    sigset_t broken_pipe;
    sigemptyset(&broken_pipe);
    sigaddset(&broken_pipe, SIGPIPE);
    return broken_pipe;
}

// A device may write into a pipe (ALSA's file device, a recorder, a sound
// server's socket) whose reader goes away; the write then raises SIGPIPE,
// which would end the whole game. Blocked on the player's thread (and the
// threads a device starts from it, which inherit the mask), the signal stays
// pending there and the write fails with EPIPE.
void Keep_Broken_Pipes_From_Ending_The_Game()
{
    const sigset_t broken_pipe = Broken_Pipe();
    pthread_sigmask(SIG_BLOCK, &broken_pipe, nullptr);
}

// Whether a write of this thread met a pipe with no reader since it last
// looked. ALSA's file device does not report such a failed write, and
// carries on from a stale place in its buffer: the device is opened afresh.
bool Reader_Gone()
{
    const sigset_t broken_pipe = Broken_Pipe();
    const timespec now{0, 0};
    return sigtimedwait(&broken_pipe, nullptr, &now) == SIGPIPE;
}

// Closed after a reader went away, to be opened afresh at the next cue; the
// close may meet the gone reader once more, which is no news then.
void Let_Go(Device& device)
{
    device.Close();
    Reader_Gone();
}

// Plays `wave` to its end or until `interrupted`, when what the device still
// holds is dropped.
void Play_Through(Device& device, const Wave& wave, const std::atomic<bool>& interrupted)
{
    if (!device.Prepare(wave))
        return;
    // Pieces of 20 ms, so a new cue is heard within one.
    const std::size_t piece = static_cast<std::size_t>(std::max(1, wave.rate / 50));
    const std::size_t frame_bytes = static_cast<std::size_t>(wave.Frame_Bytes());
    const std::size_t frames = wave.Frames();
    for (std::size_t at = 0; at < frames && !interrupted; at += piece) {
        if (!device.Write(wave.samples.data() + at * frame_bytes, std::min(piece, frames - at), interrupted) ||
            Reader_Gone()) {
            Let_Go(device); // the rest of the cue is dropped
            return;
        }
    }
    if (interrupted)
        device.Drop();
    else
        device.Drain();
    if (Reader_Gone())
        Let_Go(device);
}

} // namespace

// All the player touches, so a player left behind in the device never
// reaches into a destroyed output.
struct Alsa_Output::Shared {
    explicit Shared(std::string device_name) : device(std::move(device_name)) {}

    const std::string device;
    std::mutex mutex;
    // The player waits on `wake` for a cue or the end, the going output on
    // `stopped_wake` for the player.
    std::condition_variable wake;
    std::condition_variable stopped_wake;
    std::shared_ptr<const Wave> next;
    bool pending = false;
    bool quit = false;
    bool stopped = false;
    // Read by the player between two pieces of a cue.
    std::atomic<bool> interrupted{false};
};

Alsa_Output::Alsa_Output(std::string device) : shared_(std::make_shared<Shared>(std::move(device))) {}

Alsa_Output::~Alsa_Output()
{
    if (!thread_.joinable())
        return;
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->quit = true;
    shared_->interrupted = true;
    shared_->wake.notify_one();
    const bool stopped = shared_->stopped_wake.wait_for(lock, Longest_Stop, [this] { return shared_->stopped; });
    lock.unlock();
    if (stopped)
        thread_.join();
    else
        thread_.detach(); // the process may end with it still inside the device
}

void Alsa_Output::Play(std::shared_ptr<const Wave> wave)
{
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->next = std::move(wave);
        shared_->pending = true;
        // Under the lock: the player clears it as it takes the cue.
        shared_->interrupted = true;
    }
    shared_->wake.notify_one();
    if (!thread_.joinable())
        thread_ = std::thread(Run, shared_);
}

void Alsa_Output::Run(std::shared_ptr<Shared> shared)
{
    Keep_Broken_Pipes_From_Ending_The_Game();
    {
        Device device(shared->device);
        std::unique_lock<std::mutex> lock(shared->mutex);
        for (;;) {
            shared->wake.wait(lock, [&shared] { return shared->pending || shared->quit; });
            if (shared->quit)
                break;
            std::shared_ptr<const Wave> wave = std::move(shared->next);
            shared->pending = false;
            shared->interrupted = false;
            lock.unlock();
            if (wave)
                Play_Through(device, *wave, shared->interrupted);
            lock.lock();
        }
    } // the device closes before the output hears it stopped
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->stopped = true;
    shared->stopped_wake.notify_one();
}
