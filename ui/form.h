#pragma once

#include "core/dispatch.h"
#include "core/game_state.h"
#include "core/host.h"
#include "core/puzzle.h"
#include "data/catalogue_file.h"

#include <QPoint>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class Announcer;
class Caption_Button;
class Focus_Frame;
class Fruit_Picture_Cache;
class Fruit_Tile;
class Game_Label;
class Key_Edit;
class Panel;
class Picture;
class Presenter;
struct Key_Command;
struct Key_Targets;
class QKeyEvent;
class QTimer;
class Stall;
class Strip_Button;
class Time_Bar;

// The board in design pixels: the client area of the 800 × 600 window.
constexpr int Board_Width = 794;
constexpr int Board_Height = 573;

// How the window is shown: in its own fixed window, over the whole screen,
// or over the whole screen for a school lab, where a child's keys can neither
// leave the full screen nor close the game.
enum class Screen_Mode { Window, Full_Screen, Kiosk };

// The rows of labels of the board, by what they show.
enum class Label_Group {
    Customer_Number = -1,
    Total = 0,
    Article = 1,
    Price = 2,
    Hint_Glyph = 3,
};

// The main window `_Form`: one Qt widget for every element of the game, at
// the game's fixed geometry, named as the game names them. It turns what the
// player does into the stall's operations, each through Dispatch, after
// which the presenter brings the widgets in line with the stall. It holds no
// rule of the game; what it keeps of its own is what only the screen has:
// the help page, the hover guard, how long a hint stays up.
class T_Form : public QWidget {
public:
    // The tiles show the pictures `pictures` holds, which the host fills.
    T_Form(Stall& stall, Host& host, const Fruit_Picture_Cache& pictures, Screen_Mode mode = Screen_Mode::Window);
    ~T_Form() override;

    // The one path from the player to the rules: runs `operation`; an error
    // becomes the error box over the board as it is at that moment; then
    // the widgets are brought in line with the stall.
    template <class Operation> void Dispatch(Operation&& operation)
    {
        Run_Reported(host_, std::forward<Operation>(operation));
        Present();
    }
    void Present();

    // --- What the player does ---
    void tb_StartClick();
    void tb_Warm_PlayClick();
    void Level_Click(int button);
    void tb_SoundClick();
    void tb_CloseClick();
    void p_Help_Click();
    void i_Change_Price(int row);
    void Calculator_Click(int digit);
    void e_ControlKeyDown(int key);
    void p_CCalculClick();
    void l_ResultClick();
    void Control_Game(Choice choice);
    void t_GameTimer();
    void tb_Enabled_Move(Strip_Button& sender);
    void tb_Enabled_Leave(Strip_Button& sender);
    void i_ProjektMouseMove();
    void i_ProjektMouseLeave();
    // The splash has faded: the game panel comes into view.
    void Show_Game_Panel();
    // Shows the window as its mode asks.
    void Open();
    // F11: full screen and back; nothing in a kiosk.
    void Toggle_Full_Screen();

    // --- Look-ups of the board's rows and slots ---
    Strip_Button& Level_Button(int k);
    Game_Label& Row_Label(Label_Group group, int row);
    Fruit_Tile& Slot_Image(Slot slot);

    // --- What only the screen keeps ---
    bool Help_Shown() const { return help_shown_; }
    bool Game_Panel_Shown() const { return game_panel_shown_; }
    bool Guarded(const Strip_Button& button) const;
    // The player uses the keyboard: the focused control shows its ring.
    bool Keyboard_In_Use() const { return keyboard_in_use_; }
    Screen_Mode Mode() const { return mode_; }
    double Zoom() const { return zoom_; }

    // --- The elements ---
    QWidget* board_ = nullptr; // holds them all, centred in the window
    Focus_Frame* focus_frame_ = nullptr; // over them all
    Panel* p_Game = nullptr;
    Picture* i_AllRights = nullptr;
    Picture* i_Graphic = nullptr;
    Panel* p_Menu = nullptr;
    Picture* i_Logo = nullptr;
    Strip_Button* tb_Start = nullptr;
    Strip_Button* tb_Warm_Play = nullptr;
    std::array<Strip_Button*, Level_Buttons> tb_Level{};
    Game_Label* l_Prices = nullptr;
    Panel* p_Store = nullptr;
    Panel* p_Customers = nullptr;
    Panel* p_PriceList = nullptr;
    std::array<Panel*, Most_Kinds> p_Custom{};
    std::array<Panel*, Most_Kinds> p_Fruits{};
    std::array<Game_Label*, Most_Kinds> l_No_Cl{};
    std::array<std::array<Fruit_Tile*, Basket_Places>, Most_Kinds> Basket_Slots{};
    std::array<Game_Label*, Most_Kinds> l_Cost{};
    std::array<Fruit_Tile*, Most_Kinds> i_PL{};
    std::array<Game_Label*, Most_Kinds> l_NFruit{};
    std::array<Game_Label*, Most_Kinds> l_Price{};
    std::array<Game_Label*, Most_Kinds> l_Co{};
    Game_Label* l_Result = nullptr;
    Panel* p_Result = nullptr;
    Game_Label* l_Result_Most = nullptr;
    Game_Label* l_Result_Actual = nullptr;
    Time_Bar* pb_Time = nullptr;
    Picture* i_Projekt = nullptr;
    Strip_Button* tb_Help = nullptr;
    Strip_Button* tb_Sound = nullptr;
    Panel* _Calculator = nullptr;
    std::array<Caption_Button*, 10> sb_Digit{}; // sb_00 … sb_09
    Panel* p_CCalcul = nullptr;
    Key_Edit* e_Control = nullptr;
    Panel* _Message = nullptr;
    Game_Label* l_Message = nullptr;
    Caption_Button* sb_Same = nullptr;
    Caption_Button* sb_Next = nullptr;
    Caption_Button* SpeedButton1 = nullptr;
    Caption_Button* sb_Close = nullptr;
    Panel* _Help = nullptr;
    Picture* i_Help = nullptr;
    Announcer* announcer_ = nullptr; // over them all, seen by a screen reader only
    QTimer* t_Game = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Build_Lower_Part();
    void Build_Menu();
    void Build_Store();
    void Build_Customer_Row(int n);
    void Build_Price_Row(int n);
    void Build_Result_Bands();
    void Build_Keypad();
    void Build_Message_Panel();
    void Build_Help();
    void Connect();
    // What a screen reader calls the controls whose name never changes.
    void Name_Controls();
    void Make_Shortcuts();
    void Set_Tab_Order();
    void Lay_Out_Board();
    void Cover_The_Screen();
    void Leave_Full_Screen();
    void Use_Keyboard(bool in_use);
    // What the keys need to know of the window now.
    Key_Targets Key_Targets_Now() const;
    // Whether a key that reached one of the window's widgets is the player's
    // key for the game: not one of a box over it, nor the repeat of a key
    // that went down elsewhere.
    bool Meant_For_Window(const QKeyEvent& key);
    // Carries out what a key asks for; false when it is not the window's.
    bool Perform(const Key_Command& command);
    // Runs a price entry on `row` through Dispatch, then tells a screen
    // reader how it went.
    template <class Operation> void Enter_And_Announce(std::optional<int> row, Operation&& operation);
    // The hover guard's index of a level button or the mode toggle; -1 for
    // any other widget.
    int Guard_Index(const QObject* widget) const;

    Stall& stall_;
    Host& host_;
    const Screen_Mode mode_;
    double zoom_ = 1.0;
    bool keyboard_in_use_ = false;
    std::unique_ptr<Presenter> presenter_;
    bool help_shown_ = true; // the start shows the help page first
    bool game_panel_shown_ = false;
    std::array<bool, Level_Buttons + 1> guarded_{}; // the level buttons, then the mode toggle
    int hint_pause_ = 2500;
    int key_pressed_here_ = 0; // the last key that went down in this window
    std::optional<QPoint> framed_place_; // of the window's inside, when it was last in its frame
};
