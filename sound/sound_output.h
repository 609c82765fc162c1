#pragma once

#include "data/wave_file.h"

#include <memory>

// Where the game's sound cues go. Play never waits for the sound device, and
// a new cue cuts the playing one short.
class Sound_Output {
public:
    virtual ~Sound_Output() = default;
    // Nothing stops the playing cue.
    virtual void Play(std::shared_ptr<const Wave> wave) = 0;
};

// ALSA's default device where the game is built with ALSA (Linux), Windows'
// sound player on Windows; elsewhere an output that stays silent.
std::unique_ptr<Sound_Output> Make_Sound_Output();
