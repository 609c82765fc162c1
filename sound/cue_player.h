#pragma once

#include "data/wave_file.h"
#include "sound/sound_output.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

// The game's cues by number on one output: cue N is the file N.wav of the
// sound folder, read the first time it plays and kept. A cue whose file does
// not read plays nothing; without the sound folder the game is silent,
// whatever the sound button says. While held, the last cue asked for waits
// for sound to start.
class Cue_Player {
public:
    // `folder`: the sound folder, ending in a separator.
    Cue_Player(std::string folder, std::unique_ptr<Sound_Output> output);

    // Sound is held back while the program starts: the audio system takes
    // time and memory the first frame does not need.
    void Hold() { held_ = true; }
    void Start();
    void Play(int cue);

private:
    const std::string folder_;
    std::unique_ptr<Sound_Output> output_;
    // Nothing for a cue that cannot sound.
    std::map<int, std::shared_ptr<const Wave>> waves_;
    bool held_ = false;
    std::optional<int> held_cue_;
};
