/*
 * Sends numbered cues to the output, keeping the last cue asked for while held and playing it at
 * Start.
 */
#include "sound/cue_player.h"

#include "data/folders.h"

#include <utility>

Cue_Player::Cue_Player(std::string folder, std::unique_ptr<Sound_Output> output)
    : folder_(std::move(folder)), output_(std::move(output))
{
}

void Cue_Player::Start()
{
    held_ = false;
    if (!held_cue_)
        return;
    const int cue = *held_cue_;
    held_cue_.reset();
    Play(cue);
}

void Cue_Player::Play(int cue)
{
    if (!Folder_Exists(folder_))
        return;
    if (held_) {
        held_cue_ = cue;
        return;
    }
    // try_emplace reads each file only once; a failed read leaves a null entry, so that cue is
    // never read again and sends null.
    auto [wave, first_time] = waves_.try_emplace(cue);
    if (first_time) {
        if (std::optional<Wave> read = Read_Wave_File(folder_ + std::to_string(cue) + ".wav"))
            wave->second = std::make_shared<const Wave>(std::move(*read));
    }
    output_->Play(wave->second);
}
