#pragma once

// The parameters of the sound cues: voices (timbres) and, for each of the
// nine cues, its notes and mixing settings, read from a plain-text file.

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

constexpr int Cue_Count = 9;
constexpr double Longest_Cue = 2.0;  // seconds; the game expects short cues

// A fault in the parameter file; line 0 blames the file as a whole.
struct Param_Error : std::runtime_error {
    Param_Error(int at, const std::string& message) : std::runtime_error(message), line(at) {}
    int line;
};

struct Partial {
    double ratio = 1;
    double level = 1;
};

struct Voice {
    std::vector<Partial> partials = std::vector<Partial>(1);
    double attack = 0.005;
    double decay = 1.0;
    double sustain = 0.0;
    double release = 0.05;
    double damping = 0.0;
    double detune = 0.0;
    double fm_ratio = 0.0;
    double fm_index = 0.0;
    double glide = 0.0;
    double glide_time = 0.03;
};

struct Note {
    double frequency = 440;
    double start = 0;
    double length = 0.1;
    double level = 1;
    Voice voice;
};

// Settings a cue inherits from the lines above it and may change in its block.
struct Mix {
    int rate = 44100;
    double peak = -3;
    double room = 0;
    double room_time = 0.8;
    double tail = 0.1;
    double fade_in = 0.002;
    double fade_out = 0.02;
};

struct Cue {
    int line = 0;
    int number = 0;
    Mix mix;
    std::vector<Note> notes;
};

using Cue_Set = std::array<Cue, Cue_Count>;

// Reads and checks the parameter file; throws Param_Error naming the line.
Cue_Set Read_Cues(const std::string& path);

// Seconds from the start of the cue to the end of its last note.
double Cue_Seconds(const Cue& cue);
