// Start-up, mode and level, sound and the exit marker, scores and merchant
// status, and what the rules allow.
#include "core/stall.h"

#include "data/error.h"

#include <array>
#include <utility>

namespace {

// Points for one solved timed puzzle, by level button.
const std::array<std::int32_t, 6> Points_Per_Level = {1, 2, 4, 8, 16, 32};

} // namespace

std::int32_t Level_Points(int button)
{
    if (button < 0 || button >= static_cast<int>(Points_Per_Level.size()))
        return 0;
    return Points_Per_Level[static_cast<std::size_t>(button)];
}

Stall::Stall(Host& host, Random_Generator& random, Program_Folders folders, Construction_Settings settings)
    : host_(host), random_(random), settings_(settings)
{
    // Named in errors even when it could not be read.
    catalogue_.path = std::move(folders.catalogue);
}

void Stall::Load_Catalogue(Catalogue catalogue)
{
    catalogue_ = std::move(catalogue);
    // The lines that read stay: every other level still plays.
    std::string report = Unreadable_Report(catalogue_);
    if (!report.empty())
        throw Kramikon_Error(report);
}

void Stall::Load_Level_Descriptions(std::int32_t merchant_threshold)
{
    merchant_threshold_ = merchant_threshold;
}

void Stall::Open()
{
    open_ = true;
    Cue(Cue::Start_Up);
}

void Stall::Cue(::Cue cue)
{
    if (!Sound_On())
        return;
    host_.Play_Cue(cue);
}

void Stall::Choose_Mode(Mode mode)
{
    // Whatever asks, a click past the hover guard or a key: the level of a
    // game on is the one it started with.
    if (!Choosing_Allowed())
        return;
    game_.mode_base = mode == Mode::Play ? First_Play_Level : 0;
    scores_shown_ = Timed_Level();
    Cue(mode == Mode::Play ? Cue::Play_Mode : Cue::Warm_Up_Mode);
}

void Stall::Choose_Level(int button)
{
    if (button < 0 || button >= Level_Buttons || !Choosing_Allowed())
        return;
    game_.button = button;
    scores_shown_ = Timed_Level();
}

void Stall::Toggle_Sound()
{
    muted_ = !muted_;
}

void Stall::Logo_Clicked()
{
    if (Closing_Allowed())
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
    return game_.Level_Played() < Riddle_Level || merchant_ || game_on_;
}

bool Stall::Next_Level_Allowed() const
{
    return game_.Level_Played() < Riddle_Level;
}

bool Stall::Choosing_Allowed() const
{
    return game_.state == Game_State::Idle;
}

bool Stall::Waiting() const
{
    return game_.state == Game_State::Idle || game_.state == Game_State::Solved;
}
