#pragma once

#include "core/host.h"
#include "data/wave_file.h"
#include "ui/widgets/picture_cache.h"
#include "sound/sound_output.h"

#include <map>
#include <memory>
#include <string>

class Game_Window;

// The stall's host on Qt: sound (each cue file read once, played by
// Sound_Output), the fruit pictures read from the picture store into the
// cache the window shows them from, the error box over the window, closing
// the window.
class Qt_Host : public Host {
public:
    // `picture_folder`: the folder of the picture store, ending in a separator.
    explicit Qt_Host(std::string picture_folder);
    ~Qt_Host() override;
    void Attach(Game_Window* window) { window_ = window; }
    // Sound is held back while the program starts: the audio system takes
    // time and memory the first frame does not need. A cue asked for before
    // plays when sound starts.
    void Hold_Sound() { sound_held_ = true; }
    void Start_Sound();
    const Fruit_Picture_Cache& Fruit_Pictures() const { return pictures_; }

    void Play_Sound(const std::string& path) override;
    void Load_Fruit(int fruit) override;
    void Show_Error(const std::string& message) override;
    void Close_Window() override;
    std::uint32_t Clock_Seed() override;

private:
    const std::string picture_folder_;
    Game_Window* window_ = nullptr;
    Fruit_Picture_Cache pictures_;
    // Nothing for a cue that cannot sound.
    std::map<std::string, std::shared_ptr<const Wave>> cues_;
    std::unique_ptr<Sound_Output> sound_ = Make_Sound_Output();
    bool sound_held_ = false;
    std::string held_cue_;
};
