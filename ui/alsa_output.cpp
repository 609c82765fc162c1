#include "ui/alsa_output.h"

#include <alsa/asoundlib.h>

#include <algorithm>

namespace {

// ALSA reports on stderr what it cannot find; a computer without a sound
// card is not a fault of the game.
extern "C" void Quiet(const char*, int, const char*, int, const char*, ...) {}

// Short enough that a cue cut short stops at once, long enough not to
// break up on a busy machine.
constexpr unsigned Latency_Microseconds = 60000;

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
        if (snd_pcm_open(&pcm_, name_.c_str(), SND_PCM_STREAM_PLAYBACK, 0) != 0) {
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

    // The next frames; false when the device gave up.
    bool Write(const unsigned char* frames, snd_pcm_uframes_t count)
    {
        while (count > 0) {
            snd_pcm_sframes_t written = snd_pcm_writei(pcm_, frames, count);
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
    void Drain() { snd_pcm_drain(pcm_); }

private:
    void Close()
    {
        if (pcm_ != nullptr)
            snd_pcm_close(pcm_);
        pcm_ = nullptr;
    }

    const std::string name_;
    snd_pcm_t* pcm_ = nullptr;
    Device_Format format_;
};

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
        if (!device.Write(wave.samples.data() + at * frame_bytes, std::min(piece, frames - at)))
            return;
    }
    if (interrupted)
        device.Drop();
    else
        device.Drain();
}

} // namespace

Alsa_Output::~Alsa_Output()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
        interrupted_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Alsa_Output::Play(std::shared_ptr<const Wave> wave)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        next_ = std::move(wave);
        pending_ = true;
        // Under the lock: the player clears it as it takes the cue.
        interrupted_ = true;
    }
    wake_.notify_one();
    if (!thread_.joinable())
        thread_ = std::thread([this] { Run(); });
}

void Alsa_Output::Run()
{
    Device device(device_);
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || quit_; });
        if (quit_)
            return;
        std::shared_ptr<const Wave> wave = std::move(next_);
        pending_ = false;
        interrupted_ = false;
        lock.unlock();
        if (wave)
            Play_Through(device, *wave, interrupted_);
        lock.lock();
    }
}
