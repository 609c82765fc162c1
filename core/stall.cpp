// Start-up, mode and level, sound and the exit marker, scores and merchant
// status, and what the rules allow.
#include "core/stall.h"

#include "data/error.h"
#include "data/level_file.h"

#include <array>
#include <utility>

namespace {

// Points for one solved timed puzzle, by level button.
const std::array<std::int32_t, 6> Points_Per_Level = {1, 2, 4, 8, 16, 32};

} // namespace

std::int32_t Level_Points(int b_level)
{
    if (b_level < 0 || b_level >= static_cast<int>(Points_Per_Level.size()))
        return 0;
    return Points_Per_Level[static_cast<std::size_t>(b_level)];
}

Stall::Stall(Host& host, Random_Generator& random, Program_Folders folders, Construction_Settings settings)
    : host_(host), random_(random), folders_(std::move(folders)), settings_(settings)
{
    // Named in errors even when it could not be read.
    catalogue_.path = folders_.catalogue;
}

void Stall::Load_Catalogue()
{
    catalogue_ = Read_Catalogue(catalogue_.path);
    // The lines that read stay: every other level still plays.
    std::string report = Unreadable_Report(catalogue_);
    if (!report.empty())
        throw Kramikon_Error(report);
}

void Stall::Load_Level_Descriptions()
{
    merchant_threshold_ = Read_Merchant_Threshold(folders_.level_file);
}

void Stall::Open()
{
    sound_on_ = true;
    Cue(Cue::Start_Up);
}

void Stall::Cue(::Cue cue)
{
    // A missing sound folder silences the game whatever the sound button says.
    if (!sound_on_ || !Folder_Exists(folders_.base_s))
        return;
    host_.Play_Sound(folders_.base_s + std::to_string(static_cast<int>(cue)) + ".wav");
}

void Stall::Choose_Mode(Mode mode)
{
    // Whatever asks, a click past the hover guard or a key: the level of a
    // game on is the one it started with.
    if (!Choosing_Allowed())
        return;
    game_.mode_base = mode == Mode::Play ? First_Play_Level : 0;
    game_.level_played = game_.mode_base + game_.button;
    scores_shown_ = Timed_Level();
    Cue(mode == Mode::Play ? Cue::Play_Mode : Cue::Warm_Up_Mode);
}

void Stall::Choose_Level(int button)
{
    if (button < 0 || button >= Level_Buttons || !Choosing_Allowed())
        return;
    game_.button = button;
    game_.level_played = game_.button + game_.mode_base;
    scores_shown_ = Timed_Level();
}

void Stall::Toggle_Sound()
{
    muted_ = !muted_;
    sound_on_ = !muted_;
}

void Stall::Logo_Clicked()
{
    if (File_Exists(folders_.base_w + "A.txt"))
        host_.Close_Window();
}

void Stall::Show_Results()
{
    if (shop_.best < shop_.current)
        shop_.best = shop_.current;
    if (merchant_ || merchant_threshold_ >= shop_.best)
        return;
    merchant_ = true;
    Cue(Cue::Merchant);
}

std::optional<int> Stall::Fruit_In(Slot slot) const
{
    if (!board_shown_ || slot.index < 0)
        return std::nullopt;
    if (slot.group == Slot_Group::Price_List) {
        if (slot.index >= puzzle_.kinds)
            return std::nullopt;
        return puzzle_.Fruit(slot.index);
    }
    const int customer = static_cast<int>(slot.group);
    if (!Customer_Shown(customer))
        return std::nullopt;
    const std::string& basket = puzzle_.baskets[static_cast<std::size_t>(customer)];
    if (slot.index >= static_cast<int>(basket.size()))
        return std::nullopt;
    return Fruit_Of(basket[static_cast<std::size_t>(slot.index)]);
}

bool Stall::Start_Allowed() const
{
    return game_.level_played < Riddle_Level || merchant_ || game_on_;
}

bool Stall::Next_Level_Allowed() const
{
    return game_.level_played < Riddle_Level;
}

bool Stall::Choosing_Allowed() const
{
    return game_.state == Game_State::Idle;
}

bool Stall::Waiting() const
{
    return game_.state == Game_State::Idle || game_.state == Game_State::Solved;
}
