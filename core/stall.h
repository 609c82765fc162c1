#pragma once

#include "core/game_state.h"
#include "core/host.h"
#include "core/puzzle.h"
#include "data/catalogue_file.h"
#include "data/folders.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

class Random_Generator;

// The game clock ticks every 100 ms; a timed game lasts three minutes.
constexpr int Tick_Milliseconds = 100;
constexpr int Time_Limit = 1800; // ticks

// Points for one solved timed puzzle at level button `button`; none at the
// riddle level.
std::int32_t Level_Points(int button);

// Mode, level and state of the game.
struct Game_Status {
    std::int32_t mode_base = 0; // mode offset: 0 warm-up, First_Play_Level play
    std::int32_t button = 0; // index 0 … 6 of the chosen level button
    Game_State state = Game_State::Idle;
    std::int32_t list_size = -1; // puzzles in the level list; -1 before the first list
    bool random_order = false;     // the level's puzzles come in random order

    // The level played, from the mode and the button.
    std::int32_t Level_Played() const { return mode_base + button; }
};

// The scores.
struct Scores {
    std::int32_t best = 0;   // best score of this run
    std::int32_t current = 0; // score of the current timed game
};

// One row of the price list.
struct Price_Row {
    bool shown = false;
    std::optional<std::int32_t> entered; // the price the row shows, tenths of a zloty
    bool wrong = false;                  // the entry is not the price
    bool found = false;                  // the right price was found: the row is locked
};

// The stall: the rules of the game and everything it remembers while it runs.
// It owns the catalogue, the level list, the puzzle on the board, price entry,
// the clock, the scores and merchant status, and says which actions the rules
// allow now. It knows nothing of the screen: the window shows it and calls its
// operations, each named after what the player does, inside one dispatch.
class Stall {
public:
    Stall(Host& host, Random_Generator& random, Program_Folders folders, Construction_Settings settings = {});

    // --- Start-up, in this order, each step on its own so that a bad data
    // file does not keep the others from loading ---
    // The catalogue and the level descriptions as read at start-up; the
    // stall reads no file itself.
    void Load_Catalogue(Catalogue catalogue);
    void Load_Level_Descriptions(std::int32_t merchant_threshold);
    void Open(); // sound on, and the start-up cue

    // --- Mode, level, sound and the exit marker ---
    void Choose_Mode(Mode mode);   // tb_Warm_PlayClick
    void Choose_Level(int button); // Level_Click, button 0 … 6
    void Toggle_Sound();           // tb_SoundClick
    void Logo_Clicked();           // tb_CloseClick: closes the game where closing is allowed
    // The one rule of whether the game may be closed: while the teacher's
    // exit marker is there.
    bool Closing_Allowed() const { return host_.Exit_Marker_Present(); }

    // --- The game ---
    void Toggle_Start();        // tb_StartClick: start a game, or give up the one on
    void Tick();                // t_GameTimer
    void Go_On();               // l_ResultClick
    void Choose(Choice choice); // Control_Game
    void Play_Line(int index);  // lb_StoreClick: the puzzle of that line of the level list

    // --- Price entry ---
    void Open_Row(int row);                   // i_Change_Price
    void Enter_Digit(int digit);              // Calculator_Click, a digit key on the keypad
    void Close_Keypad();                      // p_CCalculClick
    void Enter_Price(int row, int digit);     // a digit typed on a row: open, then the digit

    // --- What the board shows ---
    const Game_Status& Game() const { return game_; }
    const Scores& Score() const { return shop_; }
    const Puzzle& Board() const { return puzzle_; }
    // How many puzzles have been built: a new one counts one more, even one
    // that looks like the last.
    std::int64_t Puzzles_Built() const { return puzzles_built_; }
    bool Customer_Shown(int customer) const { return board_shown_ && customer < puzzle_.kinds; }
    // The fruit (0 … 11) the board shows in `slot`; nothing where the slot is
    // empty or the board is not shown.
    std::optional<int> Fruit_In(Slot slot) const;
    const Price_Row& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    std::optional<int> Keypad_Row() const { return keypad_row_; }
    Result_Line Result() const { return result_; }
    Message Message_Shown() const { return message_; }
    int Progress() const { return progress_; } // clock ticks, or how far through the list
    Mode Chosen_Mode() const { return game_.mode_base == 0 ? Mode::Warm_Up : Mode::Play; }
    bool Game_On() const { return game_on_; }         // the start toggle is down
    bool Played_Before() const { return played_before_; }
    bool Scores_Shown() const { return scores_shown_; }
    // Cues sound once the stall is open, unless the player muted them.
    bool Sound_On() const { return open_ && !muted_; }
    bool Sound_Muted() const { return muted_; }
    bool Merchant() const { return merchant_; }
    std::int32_t Merchant_Threshold() const { return merchant_threshold_; }
    const std::vector<Catalogue_Line>& Level_List() const { return level_list_; }
    int Selected_Line() const { return selected_; }

    // --- What the rules allow now ---
    bool Start_Allowed() const;      // only merchants start the riddles; a game on can always stop
    bool Next_Level_Allowed() const; // there is no level after the riddles
    bool Choosing_Allowed() const;   // mode and level wait while a game is on
    bool Waiting() const;            // no puzzle is being worked on
    bool Row_Takes_Price(int row) const; // a puzzle is on and the row's price is still open

private:
    void Cue(::Cue cue);
    void Reset_Board();
    void Load_Level();
    const Catalogue_Line& Current_Line() const;
    void New_Puzzle(Puzzle_Source source);
    // New_Puzzle that stops the game when the puzzle cannot be built.
    void Build_Puzzle(Puzzle_Source source);
    // Has the host read every picture the new board shows, in the order its
    // slots are shown, so that a broken picture fails before the board is.
    void Load_Pictures();
    void Stop_Game();
    void Next_Puzzle();
    void End_Of_Time();
    void Check_Price(int row);
    void Solve_Row(int row);
    void Show_Results();
    bool Timed_Level() const { return Is_Timed_Level(game_.Level_Played()); }

    Host& host_;
    Random_Generator& random_;
    const Construction_Settings settings_;
    Catalogue catalogue_;

    Game_Status game_;
    Scores shop_;
    Puzzle puzzle_;
    bool board_shown_ = false;
    std::array<Price_Row, Most_Kinds> rows_{};
    std::vector<Catalogue_Line> level_list_;
    int selected_ = -1;

    std::optional<int> keypad_row_;     // the keypad is open by this row: the price being entered
    Result_Line result_ = Result_Line::Question;
    Message message_ = Message::None;
    int progress_ = 0;
    bool clock_held_ = false;                 // the clock of a timed game is held
    bool game_on_ = false;
    bool played_before_ = false;
    bool scores_shown_ = false;         // the result panel is up: solved puzzles score
    std::int64_t puzzles_built_ = 0;
    bool muted_ = false; // the sound button: the player's one sound switch
    bool open_ = false;  // start-up done: no cue before it
    bool merchant_ = false;
    // No score passes it until the level file gives one.
    std::int32_t merchant_threshold_ = std::numeric_limits<std::int32_t>::max();
};
