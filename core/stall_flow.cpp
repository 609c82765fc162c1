// The flow of a game: start and stop, building puzzles, the clock, the next
// puzzle, the end of a list, the end of time and the message panel's choices.
#include "core/stall.h"

#include "core/random.h"
#include "data/error.h"

#include <algorithm>
#include <array>
#include <utility>

void Stall::Reset_Board()
{
    game_.state = Game_State::Idle;
    board_shown_ = false;
    for (Price_Row& row : rows_)
        row = Price_Row{};
    result_ = Result_Line::Empty;
    Close_Keypad();
    message_ = Message::None;
    progress_ = 0;
    shop_.current = 0;
    Show_Results();
}

void Stall::Toggle_Start()
{
    if (!Start_Allowed())
        return;
    game_on_ = !game_on_;
    Reset_Board();
    if (!game_on_) {
        Cue(Cue::Game_Stopped);
        return;
    }
    played_before_ = true;
    Build_Puzzle(Puzzle_Source::New_List);
    clock_held_ = false;
    Cue(Cue::Game_Started);
    if (game_.Level_Played() == Riddle_Level)
        result_ = Result_Line::Riddle;
}

void Stall::Load_Level()
{
    level_list_ = catalogue_.Level_Lines(game_.Level_Played());
    game_.list_size = static_cast<std::int32_t>(level_list_.size());
    game_.random_order = Timed_Level();
    // The generator moves on even for an empty list, as it always has.
    int first = game_.random_order ? random_.Random(game_.list_size) : 0;
    selected_ = level_list_.empty() ? -1 : first;
}

const Catalogue_Line& Stall::Current_Line() const
{
    if (selected_ < 0 || selected_ >= static_cast<int>(level_list_.size()))
        throw Kramikon_Error("W pliku " + catalogue_.path + " nie ma żadnej zagadki " +
                             Player_Level_Name(game_.Level_Played()) + ".");
    return level_list_[static_cast<std::size_t>(selected_)];
}

void Stall::New_Puzzle(Puzzle_Source source)
{
    board_shown_ = false;
    if (source == Puzzle_Source::New_List)
        Load_Level();
    Catalogue_Puzzle line = Puzzle_Of(catalogue_, Current_Line());
    puzzle_ = ::Build_Puzzle(line, settings_, random_);
    ++puzzles_built_;
    for (int i = 0; i < Most_Kinds; ++i) {
        const bool shown = i < puzzle_.kinds;
        rows_[static_cast<std::size_t>(i)] = Price_Row{shown, std::nullopt, false, false};
    }
    Load_Pictures();
    board_shown_ = true;
    game_.state = Timed_Level() ? Game_State::Timed : Game_State::Untimed;
}

void Stall::Load_Pictures()
{
    // Read afresh for every puzzle, so a store that breaks during a game
    // stops the next puzzle, but each fruit only once per puzzle.
    std::array<bool, Fruit_Count> loaded{};
    auto load = [&](int fruit) {
        if (std::exchange(loaded.at(static_cast<std::size_t>(fruit)), true))
            return;
        host_.Load_Fruit(fruit);
    };
    for (int i = 0; i < puzzle_.kinds; ++i)
        load(puzzle_.Fruit(i));
    for (int c = 0; c < puzzle_.kinds; ++c) {
        for (char piece : puzzle_.baskets[static_cast<std::size_t>(c)])
            load(Fruit_Of(piece));
    }
}

void Stall::Build_Puzzle(Puzzle_Source source)
{
    // A failed build would leave a half-drawn board and a game that cannot
    // go on (at a clock tick it would fail again at every tick): stop the
    // game, so the error is reported once and the player can choose.
    try {
        New_Puzzle(source);
    } catch (...) {
        Stop_Game();
        throw;
    }
}

void Stall::Stop_Game()
{
    Reset_Board();
    game_on_ = false;
}

void Stall::Tick()
{
    switch (game_.state) {
    case Game_State::Untimed:
        if (!level_list_.empty())
            progress_ = (selected_ + 1) * Time_Limit / static_cast<int>(level_list_.size());
        break;
    case Game_State::Timed:
        if (clock_held_)
            break;
        progress_ = std::min(progress_ + 1, Time_Limit);
        if (progress_ == Time_Limit)
            game_.state = Game_State::Time_Over;
        break;
    case Game_State::Next_Due:
        Next_Puzzle();
        break;
    case Game_State::Time_Over:
        End_Of_Time();
        break;
    default:
        break;
    }
}

void Stall::Next_Puzzle()
{
    const bool more = game_.random_order || selected_ < static_cast<int>(level_list_.size()) - 1;
    if (!more) {
        if (game_.Level_Played() == Riddle_Level) {
            result_ = Result_Line::Riddles_Done;
            game_.state = Game_State::Riddles_Done;
            return;
        }
        // The state stays "next due": every tick shows the panel again until
        // the player chooses.
        message_ = Message::Level_Done;
        return;
    }
    if (game_.random_order) {
        random_.Randomize(host_.Clock_Seed());
        selected_ = random_.Random(game_.list_size);
    } else {
        ++selected_;
    }
    Build_Puzzle(Puzzle_Source::Selected_Line);
}

void Stall::End_Of_Time()
{
    progress_ = 0;
    shop_.current = 0;
    Show_Results();
    Close_Keypad();
    // The board shows the right prices; rows found before stay marked found.
    for (int i = 0; i < puzzle_.kinds; ++i) {
        Price_Row& row = rows_[static_cast<std::size_t>(i)];
        row.entered = puzzle_.prices[static_cast<std::size_t>(i)];
        row.wrong = false;
    }
    result_ = Result_Line::Prices_Shown;
    game_.state = Game_State::Idle;
    message_ = Message::Time_Over;
}

void Stall::Go_On()
{
    if (game_.state != Game_State::Solved)
        return;
    game_.state = Game_State::Next_Due;
    clock_held_ = false;
    result_ = Result_Line::Question;
}

void Stall::Choose(Choice choice)
{
    if (message_ == Message::None)
        return;
    if (choice == Choice::Next_Level && !Next_Level_Allowed())
        return;
    Reset_Board();
    switch (choice) {
    case Choice::Same_Level:
        Build_Puzzle(Puzzle_Source::New_List);
        break;
    case Choice::Next_Level:
        game_.button += 1;
        if (game_.button == Level_Buttons) {
            // The last warm-up level leads to the first play level.
            game_.button = 0;
            game_.mode_base = First_Play_Level;
            scores_shown_ = true;
        }
        game_.random_order = Timed_Level();
        Build_Puzzle(Puzzle_Source::New_List);
        break;
    case Choice::Choose_Level:
        game_on_ = false;
        break;
    case Choice::End_Game:
        host_.Close_Window();
        break;
    }
    message_ = Message::None;
}

void Stall::Play_Line(int index)
{
    Reset_Board();
    selected_ = index >= 0 && index < static_cast<int>(level_list_.size()) ? index : -1;
    Build_Puzzle(Puzzle_Source::Selected_Line);
}
