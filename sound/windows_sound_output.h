#pragma once

#include "sound/sound_output.h"

#include <memory>
#include <vector>

// Plays one cue at a time through Windows' own sound player (PlaySound from
// memory, asynchronously), so the game never waits for the sound card; a new
// cue cuts the playing one short, as PlaySound does with the sound it plays.
//
// The player reads the cue's file image while it plays, so the image lives
// until the cue after next or the end. Stopping may block inside a stalled device;
// the output, when it goes, waits for the stop only a short while and then
// leaves it behind with the image.
class Windows_Sound_Output : public Sound_Output {
public:
    Windows_Sound_Output() = default;
    Windows_Sound_Output(const Windows_Sound_Output&) = delete;
    Windows_Sound_Output& operator=(const Windows_Sound_Output&) = delete;
    // Returns within a fraction of a second whatever the device does.
    ~Windows_Sound_Output() override;

    void Play(std::shared_ptr<const Wave> wave) override;

private:
    std::shared_ptr<const std::vector<unsigned char>> playing_;
    std::shared_ptr<const std::vector<unsigned char>> previous_;
};

// A RIFF WAVE file image of `wave`'s PCM samples, as PlaySound reads it.
std::vector<unsigned char> Wave_File_Image(const Wave& wave);
