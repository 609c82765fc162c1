#pragma once

#include "tools/sound_cues.h"

#include <cstdint>
#include <string>
#include <vector>

// The samples of a cue at its rate, scaled to its peak.
std::vector<std::int16_t> Render(const Cue& cue);

// A mono 16-bit PCM WAV file of `pcm`.
std::string Wav_Bytes(const std::vector<std::int16_t>& pcm, int rate);
