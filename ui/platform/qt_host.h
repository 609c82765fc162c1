#pragma once

#include "core/host.h"
#include "data/folders.h"
#include "sound/cue_player.h"
#include "ui/widgets/picture_cache.h"

#include <string>

class Game_Window;

// The stall's host on Qt: sound (the cues by Cue_Player), the exit marker,
// the fruit pictures read from the picture store into the
// cache the window shows them from, the error box over the window, closing
// the window.
class Qt_Host : public Host {
public:
    explicit Qt_Host(const Program_Folders& folders);
    ~Qt_Host() override;
    void Attach(Game_Window* window) { window_ = window; }
    // A cue asked for while sound is held plays when it starts.
    void Hold_Sound() { cues_.Hold(); }
    void Start_Sound() { cues_.Start(); }
    const Fruit_Picture_Cache& Fruit_Pictures() const { return pictures_; }

    void Play_Cue(Cue cue) override { cues_.Play(static_cast<int>(cue)); }
    bool Exit_Marker_Present() override;
    void Load_Fruit(int fruit) override;
    void Show_Error(const std::string& message) override;
    void Close_Window() override;
    std::uint32_t Clock_Seed() override;

private:
    const std::string picture_folder_;
    const std::string work_folder_;
    Game_Window* window_ = nullptr;
    Fruit_Picture_Cache pictures_;
    Cue_Player cues_;
};
