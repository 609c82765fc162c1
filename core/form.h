#pragma once

#include "core/elements.h"
#include "core/host.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Mode, level and state of the game.
struct R_Game {
    std::int32_t T_Level = 0;   // mode offset: 0 warm-up, 7 play
    std::int32_t B_Level = 0;   // index 0..6 of the pressed level button
    std::int32_t S_Level = 0;   // effective level T_Level + B_Level, 0..13
    std::int32_t State = 0;     // game state code (see State_Code)
    std::int32_t G_Count = 0;   // lines in the level list; -1 before the first list
    bool G_Random = false;      // the level's puzzles come in random order
};

// The current puzzle and the scores. Prices are tenths of a zloty.
struct R_Shop {
    std::int32_t F_Count = 0;                          // fruit kinds = customers (2 or 3)
    std::array<std::uint8_t, 12> Fruits{};             // never read
    std::array<std::int32_t, 3> Prices{};
    std::array<bool, 3> NoPrices{};                    // the price of a kind is still open
    std::array<std::array<std::int32_t, 8>, 3> Bask_Price{};
    std::int32_t Result_Most = 0;                      // best score of this run
    std::int32_t Result_Actual = 0;                    // score of the current timed game
};

// Game state codes.
namespace State_Code {
constexpr std::int32_t Idle = -1;
constexpr std::int32_t Untimed = 0;
constexpr std::int32_t Timed = 1;
constexpr std::int32_t Next_Due = 2;
constexpr std::int32_t Time_Over = 3;
constexpr std::int32_t Solved = 4;
constexpr std::int32_t Riddles_Done = 6;
} // namespace State_Code

// Points for one solved timed puzzle at level button `b_level`; none at the
// riddle level.
std::int32_t Level_Points(std::int32_t b_level);

// An amount in tenths of a zloty as the game writes it: "10,00 zł".
std::string Money_Text(std::int32_t tenths, char decimal_separator = ',');

// Number formatting of money totals.
struct Format_Settings {
    char Decimal_Separator = 0;
};

// The main window of the game: it owns every element of the window, the whole
// game state and every handler. It knows nothing of the widget toolkit; the
// window layer shows its elements and routes every event through Dispatch.
class T_Form {
public:
    // Builds the elements in their design state. `program_folder` ends in a
    // separator; the data folders lie next to it.
    T_Form(Host& host, std::string program_folder);
    ~T_Form();
    T_Form(const T_Form&) = delete;
    T_Form& operator=(const T_Form&) = delete;

    // The one path of every event: runs `action`; an error becomes the error
    // box and abandons the action; then the status refresh runs.
    template <class Action> void Dispatch(Action&& action)
    {
        Run_Reported(action);
        if (status_hook_installed_)
            Refresh_Status();
    }

    // Events, as the window delivers them (call them inside Dispatch).
    void Click(Element& sender);
    void Mouse_Move(Element& sender);
    void Mouse_Leave(Element& sender);
    void Key_Down(Element& sender, int key);
    void Key_Up(Element& sender, int key);
    void Timer_Tick(Timer& sender);

    Element& Root() { return *root_; }
    // The element of that name; throws Kramikon_Error when there is none.
    Element& Find(const std::string& name);
    Host& Platform() { return host_; }
    // How long a hint stays up, in milliseconds.
    int Hint_Pause() const { return hint_pause_; }
    // The start was refused: the screen does not fit the game.
    bool Start_Refused() const { return Miss_Resolution || Miss_LCD; }

    // --- Start-up, mode and level ---
    void FormCreate();
    void FormActivate(Element& Sender);
    void tb_Warm_PlayClick(Element& Sender);
    void Level_Click(Element& Sender);
    void p_Help_Click(Element& Sender);
    void e_ControlKeyUp(Element& Sender, int Key);
    void Show_Game_Panel();

    // --- Folders, sounds, exit marker ---
    void Play_Sound(int n);
    void tb_SoundClick(Element& Sender);
    void tb_CloseClick(Element& Sender);

    // --- Catalogue and level lists ---
    void Load_Level();

    // --- Puzzle construction ---
    void New_Puzzle(int flag);
    void Choose_Fruits();
    void Set_Prices();
    void Fill_Baskets();
    void Draw_Fruit(int group, int index, int fruit);

    // --- Price entry ---
    void i_Change_Price(Element& Sender);
    void Calculator_Click(Element& Sender);
    void e_ControlKeyDown(Element& Sender, int Key);
    void p_CCalculClick(Element& Sender);
    void Commit_Price();
    void Check_Price();

    // --- Clock and flow ---
    void Reset_Board();
    void tb_StartClick(Element& Sender);
    void t_GameTimer(Element& Sender);
    void l_ResultClick(Element& Sender);
    void Control_Game(Element& Sender);
    void lb_StoreClick(Element& Sender);

    // --- Scores ---
    void Show_Results();
    // The word for points after `count`, also past the table's end.
    const std::string& Point_Word(std::int32_t count) const;

    // --- Look-ups ---
    Speed_Button& Level_Button(int k);
    Label& Row_Label(int group, int row);
    void Show_Labels(int group, int first, int last, bool visible);
    Picture& Slot_Image(int group, int index);
    void Show_Images(int group, bool visible);

    // --- Status refresh, hover guard, credit hint ---
    void Refresh_Status();
    void tb_Enabled_Move(Element& Sender);
    void tb_Enabled_Leave(Element& Sender);
    void i_ProjektMouseMove(Element& Sender);
    void i_ProjektMouseLeave(Element& Sender);
    static std::string Credit_Text();

    // --- Start-up checks ---
    void Resolution_Message(int ppi);
    void Screen_Size_Message(int width, int height, int program_width, int program_height);

    // --- Game state ---
    Format_Settings FormatSet;
    std::string Base_B, Base_W, Base_S;
    bool Miss_LCD = false;
    bool Miss_Resolution = false;
    bool B_Sound = false;
    bool Pause = false;
    R_Game Game;
    R_Shop Z_Shop;
    std::string SetFruits;
    std::string S_Price;
    Label* E_Label = nullptr;
    std::int32_t C_Error = 0;
    bool BKupiec = false;
    std::int32_t IKupiec = 0;
    std::vector<std::string> T_Number;

    // --- Elements ---
    Panel* _Form;
    Panel* p_Game;
    Panel* p_Menu;
    Picture* i_Logo;
    Speed_Button* tb_Start;
    Speed_Button* tb_Warm_Play;
    std::array<Speed_Button*, 7> tb_Level{};
    Label* l_Prices;
    Panel* p_Store;
    Panel* p_Customers;
    Panel* p_PriceList;
    std::array<Panel*, 3> p_Custom{};
    std::array<Panel*, 3> p_Fruits{};
    std::array<Label*, 3> l_No_Cl{};
    std::array<std::array<Picture*, 8>, 3> Basket_Slots{};
    std::array<Label*, 3> l_Cost{};
    std::array<Picture*, 3> i_PL{};
    std::array<Label*, 3> l_NFruit{};
    std::array<Label*, 3> l_Price{};
    std::array<Label*, 3> l_Co{};
    Label* l_Result;
    Panel* p_Result;
    Label* l_Result_Most;
    Label* l_Result_Actual;
    Progress_Bar* pb_Time;
    Picture* i_Graphic;
    Picture* i_AllRights;
    Picture* i_Projekt;
    Speed_Button* tb_Help;
    Speed_Button* tb_Sound;
    Panel* _Calculator;
    std::array<Speed_Button*, 10> sb_Digit{}; // sb_00 … sb_09
    Panel* p_CCalcul;
    Edit_Box* e_Control;
    Panel* _Message;
    Label* l_Message;
    Speed_Button* sb_Same;
    Speed_Button* sb_Next;
    Speed_Button* SpeedButton1;
    Speed_Button* sb_Close;
    Panel* _Help;
    Picture* i_Help;
    Panel* pc_Work;
    List_Box* lb_Description;
    List_Box* lb_Base;
    List_Box* lb_Store;
    Panel* p_Work;
    Track_Bar* tb_Count_Equals;
    Track_Bar* tb_DeNominal;
    Check_Box* cb_Random;
    Timer* t_Game;

private:
    void Build_Elements();
    void Build_Menu();
    void Build_Store();
    void Build_Lower_Part();
    void Build_Panels();
    void Build_Work_Area();
    void Report(const std::exception& error);
    // The error handling of Dispatch, for a step of a handler that must not
    // stop the steps after it: an error becomes the error box and abandons
    // only `action`.
    template <class Action> void Run_Reported(Action&& action)
    {
        try {
            action();
        } catch (const std::exception& error) {
            Report(error);
        }
    }
    void Press(Speed_Button& button);
    // Plays cue n unless the sound folder is missing.
    void Cue(int n);
    void Load_Catalogue();
    void Load_Level_Descriptions();
    void Fill_Point_Words();
    bool Timed_Level() const;
    const std::string& Current_Line() const;
    std::int32_t Count_Field(const std::string& line, int column) const;
    void Next_Puzzle();
    // New_Puzzle that stops the game when the puzzle cannot be built.
    void Build_Puzzle(int flag);
    void End_Of_Time();
    void Close_Keypad();
    void Stop_Game();
    void Solve_Row(int n);

    Host& host_;
    std::string program_folder_;
    std::unique_ptr<Panel> root_;
    bool status_hook_installed_ = false;
    int hint_pause_ = 2500;
};
