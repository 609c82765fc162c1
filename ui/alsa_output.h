#pragma once

#include "ui/sound_output.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// Plays one cue at a time on an ALSA device, from a thread of its own so the
// game never waits for the sound card; a new cue cuts the playing one short.
// Without a device the game is silent. The thread and the device are opened
// at the first cue.
class Alsa_Output : public Sound_Output {
public:
    // `device`: an ALSA device name.
    explicit Alsa_Output(std::string device) : device_(std::move(device)) {}
    Alsa_Output(const Alsa_Output&) = delete;
    Alsa_Output& operator=(const Alsa_Output&) = delete;
    ~Alsa_Output() override;

    void Play(std::shared_ptr<const Wave> wave) override;

private:
    void Run();

    const std::string device_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<const Wave> next_;
    bool pending_ = false;
    bool quit_ = false;
    // Read by the player between two pieces of a cue.
    std::atomic<bool> interrupted_{false};
    std::thread thread_;
};
