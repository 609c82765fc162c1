#pragma once

#include "core/host.h"
#include "data/wave_file.h"
#include "ui/sound_output.h"

#include <map>
#include <memory>
#include <string>

class Game_Window;

// The game's host on Qt: sound (each cue file read once, played by
// Sound_Output), message boxes, the primary screen, the tile painter, focus
// and closing through the main window.
class Qt_Host : public Host {
public:
    Qt_Host();
    ~Qt_Host() override;
    void Attach(Game_Window* window) { window_ = window; }
    // Sound is held back while the program starts: the audio system takes
    // time and memory the first frame does not need. A cue asked for before
    // plays when sound starts.
    void Hold_Sound() { sound_held_ = true; }
    void Start_Sound();

    void Play_Sound(const std::string& path) override;
    void Show_Message(const std::string& caption, const std::string& text) override;
    void Show_Error(const std::string& message) override;
    Screen_Metrics Screen() override;
    void Paint_Tile(Picture& slot, const Bitmap& picture, int size) override;
    void Set_Focus(Element& element) override;
    void Close_Window() override;
    std::uint32_t Clock_Seed() override;

private:
    Game_Window* window_ = nullptr;
    // Nothing for a cue that cannot sound.
    std::map<std::string, std::shared_ptr<const Wave>> cues_;
    std::unique_ptr<Sound_Output> sound_ = Make_Sound_Output();
    bool sound_held_ = false;
    std::string held_cue_;
};
