#pragma once

#include "sound/sound_output.h"

#include <memory>
#include <string>
#include <thread>

// Plays one cue at a time on an ALSA device, from a thread of its own so the
// game never waits for the sound card; a new cue cuts the playing one short.
// Without a device the game is silent. The thread and the device are opened
// at the first cue. A device writing into a pipe whose reader went away
// loses its cue, never the game: it is opened afresh at the next cue.
//
// A device can block for good inside ALSA (a frozen sound server, a stalled
// output). The thread therefore holds everything it touches in state shared
// with the output, and the output, when it goes, waits for the thread only a
// short while and then leaves it behind.
class Alsa_Output : public Sound_Output {
public:
    // `device`: an ALSA device name.
    explicit Alsa_Output(std::string device);
    Alsa_Output(const Alsa_Output&) = delete;
    Alsa_Output& operator=(const Alsa_Output&) = delete;
    // Returns within a fraction of a second whatever the device does.
    ~Alsa_Output() override;

    void Play(std::shared_ptr<const Wave> wave) override;

private:
    struct Shared;
    static void Run(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};
