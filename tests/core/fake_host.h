#pragma once

#include "core/host.h"

#include <string>
#include <utility>
#include <vector>

// A host that records what the rules asked of it. With a picture folder it
// reads every fruit it is asked to draw from the picture store there, so a
// broken store fails as it does in the game.
class Fake_Host : public Host {
public:
    void Play_Sound(const std::string& path) override { sounds.push_back(path); }
    void Draw_Fruit(Slot slot, int fruit) override;
    void Show_Error(const std::string& message) override { errors.push_back(message); }
    void Close_Window() override { ++closes; }
    std::uint32_t Clock_Seed() override { return seed; }

    // The cue numbers played, in order (5 for ".../Sound/5.wav").
    std::vector<int> Cues() const;

    std::string picture_folder;
    std::uint32_t seed = 12345;
    std::vector<std::string> sounds;
    std::vector<std::string> errors;
    std::vector<std::pair<Slot, int>> drawn; // every tile asked for, with its fruit
    int closes = 0;
};
