#pragma once

#include "core/host.h"

#include <string>
#include <vector>

// A host that records what the rules asked of it. With a picture folder it
// reads every fruit it is asked to load from the picture store there, so a
// broken store fails as it does in the game.
class Fake_Host : public Host {
public:
    void Play_Cue(Cue cue) override { cues.push_back(static_cast<int>(cue)); }
    // With a work folder, whether the exit marker is there; else never.
    bool Exit_Marker_Present() override;
    void Load_Fruit(int fruit) override;
    void Show_Error(const std::string& message) override { errors.push_back(message); }
    void Close_Window() override { ++closes; }
    std::uint32_t Clock_Seed() override { return seed; }

    // The cue numbers played, in order.
    const std::vector<int>& Cues() const { return cues; }

    std::string picture_folder;
    std::string work_folder;
    std::uint32_t seed = 12345;
    std::vector<int> cues;
    std::vector<std::string> errors;
    std::vector<int> loaded; // every fruit asked for, in order
    int closes = 0;
};
