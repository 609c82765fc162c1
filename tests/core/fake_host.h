#pragma once

#include "core/host.h"

#include <string>
#include <vector>

// A host that records what the game asked of it.
class Fake_Host : public Host {
public:
    struct Message {
        std::string caption;
        std::string text;
    };

    void Play_Sound(const std::string& path) override { sounds.push_back(path); }
    void Show_Message(const std::string& caption, const std::string& text) override
    {
        messages.push_back({caption, text});
    }
    void Show_Error(const std::string& message) override { errors.push_back(message); }
    Screen_Metrics Screen() override { return screen; }
    void Paint_Tile(Picture& slot, const Bitmap& picture, int size) override;
    void Set_Focus(Element& element) override { focus = &element; }
    void Close_Window() override { ++closes; }
    std::uint32_t Clock_Seed() override { return seed; }

    // The cue numbers played, in order ("5" for ".../Sound/5.wav").
    std::vector<int> Cues() const;

    Screen_Metrics screen{1024, 768, 96};
    std::uint32_t seed = 12345;
    std::vector<std::string> sounds;
    std::vector<Message> messages;
    std::vector<std::string> errors;
    // Slot name and picture width of every tile painted.
    std::vector<std::pair<std::string, int>> tiles;
    Element* focus = nullptr;
    int closes = 0;
};
