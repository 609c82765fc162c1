#pragma once

#include "core/dispatch.h"
#include "core/game_state.h"
#include "core/host.h"
#include "core/puzzle.h"
#include "data/catalogue_file.h"
#include "ui/widgets/board_size.h"

#include <QPoint>
#include <QWidget>

#include <memory>
#include <optional>

class Announcer;
class Customers_View;
class Focus_Frame;
class Fruit_Picture_Cache;
class Fruit_Tile;
class Game_Label;
class Help_View;
class Keypad_View;
class Menu_View;
class Message_View;
class Panel;
class Picture;
class Presenter;
class Price_List_View;
class Result_View;
struct Key_Command;
struct Key_Targets;
class QKeyEvent;
class QTimer;
class Stall;
class Strip_Button;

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

// The main window `_Form`: the board made of views (the menu band, the
// customers, the price list, the result bands, the keypad, the message
// panel, the help page), each owning its widgets, named as the game names
// them. It turns what the player does into the stall's operations, each
// through Dispatch, after which every view shows its part of the stall. It
// holds no rule of the game; what it keeps of its own is what only the
// screen has: whether the help page is up, how long a hint stays up.
class Game_Window : public QWidget {
public:
    // The tiles show the pictures `pictures` holds, which the host fills.
    Game_Window(Stall& stall, Host& host, const Fruit_Picture_Cache& pictures, Screen_Mode mode = Screen_Mode::Window);
    ~Game_Window() override;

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
    void e_ControlKeyDown(int digit); // a key in the keypad's edit: its digit or Key_Edit::No_Digit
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
    // The player uses the keyboard: the focused control shows its ring.
    bool Keyboard_In_Use() const { return keyboard_in_use_; }
    Screen_Mode Mode() const { return mode_; }
    double Zoom() const { return zoom_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The board and its views, in the order they are drawn.
    void Build_Board(const Fruit_Picture_Cache& pictures);
    void Connect();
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

    Stall& stall_;
    Host& host_;
    const Screen_Mode mode_;
    double zoom_ = 1.0;
    bool keyboard_in_use_ = false;
    QWidget* board_ = nullptr;           // holds them all, centred in the window
    Panel* game_panel_ = nullptr;
    Focus_Frame* focus_frame_ = nullptr; // over them all
    Announcer* announcer_ = nullptr;     // over them all, seen by a screen reader only
    QTimer* game_timer_ = nullptr;
    std::unique_ptr<Menu_View> menu_;
    std::unique_ptr<Price_List_View> price_list_;
    std::unique_ptr<Customers_View> customers_;
    std::unique_ptr<Result_View> result_;
    std::unique_ptr<Keypad_View> keypad_;
    std::unique_ptr<Message_View> message_;
    std::unique_ptr<Help_View> help_;
    std::unique_ptr<Presenter> presenter_;
    bool help_shown_ = true; // the start shows the help page first
    bool game_panel_shown_ = false;
    int hint_pause_ = 2500;
    int key_pressed_here_ = 0; // the last key that went down in this window
    std::optional<QPoint> framed_place_; // of the window's inside, when it was last in its frame
};
