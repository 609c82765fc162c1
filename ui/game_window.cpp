#include "ui/game_window.h"

#include "core/stall.h"
#include "ui/a11y/accessible_roles.h"
#include "ui/a11y/announcer.h"
#include "ui/views/customers_view.h"
#include "ui/widgets/focus_ring.h"
#include "ui/widgets/game_buttons.h"
#include "ui/widgets/game_label.h"
#include "ui/views/help_view.h"
#include "ui/key_map.h"
#include "ui/widgets/key_edit.h"
#include "ui/views/keypad_view.h"
#include "ui/views/menu_view.h"
#include "ui/views/message_view.h"
#include "ui/widgets/panel.h"
#include "ui/views/presenter.h"
#include "ui/views/price_list_view.h"
#include "ui/views/result_view.h"
#include "ui/widgets/widget_sync.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>

namespace {

// The credit hint stays up while the pointer is on the project picture.
constexpr int Hint_Pause_Normal = 2500;
constexpr int Hint_Pause_Credit = 50000;

} // namespace

Game_Window::Game_Window(Stall& stall, Host& host, const Fruit_Picture_Cache& pictures, Screen_Mode mode)
    : stall_(stall), host_(host), mode_(mode)
{
    // Before any widget is made: a name given to a widget makes a screen
    // reader's view of it then and there.
    Install_Accessible_Roles();
    setObjectName("_Form");
    setWindowTitle("Kramikon");
    // A fixed border: a caption with the system menu, minimise and close only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (mode_ == Screen_Mode::Window)
        setFixedSize(Board_Width, Board_Height);
    else
        resize(Board_Width, Board_Height);

    Build_Board(pictures);
    game_timer_ = new QTimer(this);
    game_timer_->setObjectName("t_Game");
    game_timer_->setInterval(Tick_Milliseconds);
    presenter_ = std::make_unique<Presenter>(stall_, *menu_, *customers_, *price_list_, *result_, *keypad_, *message_,
                                             *help_, *announcer_);
    setAccessibleName(QStringLiteral("Kramikon"));
    Connect();
    Make_Shortcuts();
    Set_Tab_Order();
    Present();
    game_timer_->start();
    // Keys, clicks and the pointer over any of the window's widgets.
    qApp->installEventFilter(this);
}

Game_Window::~Game_Window()
{
    qApp->removeEventFilter(this);
}

void Game_Window::Connect()
{
    menu_->On_Start([this] { tb_StartClick(); });
    menu_->On_Mode([this] { tb_Warm_PlayClick(); });
    menu_->On_Level([this](int k) { Level_Click(k); });
    menu_->On_Sound([this] { tb_SoundClick(); });
    menu_->On_Help([this] { p_Help_Click(); });
    menu_->On_Logo([this] { tb_CloseClick(); });
    help_->On_Click([this] { p_Help_Click(); });
    price_list_->On_Row_Click([this](int row) { i_Change_Price(row); });
    keypad_->On_Digit([this](int digit) { Calculator_Click(digit); });
    keypad_->On_Key([this](int digit) { e_ControlKeyDown(digit); });
    keypad_->On_Close([this] { p_CCalculClick(); });
    result_->On_Click([this] { l_ResultClick(); });
    message_->On_Choice([this](Choice choice) { Control_Game(choice); });
    connect(game_timer_, &QTimer::timeout, this, &Game_Window::t_GameTimer);
}

void Game_Window::Make_Shortcuts()
{
    auto shortcut = [this](QKeySequence keys, auto action) {
        auto* made = new QShortcut(keys, this);
        made->setContext(Qt::WindowShortcut);
        connect(made, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::Key_F1), [this] {
        if (!help_shown_)
            p_Help_Click();
    });
    // Not under the help page: a game would start unseen.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_N), [this] {
        if (menu_->Start()->isEnabled() && !help_shown_)
            tb_StartClick();
    });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_M), [this] { tb_SoundClick(); });
    // A child who cannot see the clock asks for it.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_T), [this] {
        if (!help_shown_)
            presenter_->Announce_Time_Left();
    });
    // A child in a school lab can neither leave the full screen nor close the game.
    if (mode_ == Screen_Mode::Kiosk)
        return;
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    shortcut(QKeySequence(Qt::Key_F11), [this] { Toggle_Full_Screen(); });
}

void Game_Window::Present()
{
    // The help page covers the board: what lies under it is hidden, so
    // neither Tab nor a screen reader finds it there.
    Sync_Visible(game_panel_, game_panel_shown_ && !help_shown_);
    presenter_->Present({help_shown_, keyboard_in_use_});
}

void Game_Window::tb_StartClick()
{
    Dispatch([this] { stall_.Toggle_Start(); });
}

void Game_Window::tb_Warm_PlayClick()
{
    Dispatch([this] { stall_.Choose_Mode(stall_.Chosen_Mode() == Mode::Play ? Mode::Warm_Up : Mode::Play); });
}

void Game_Window::Level_Click(int button)
{
    Dispatch([this, button] { stall_.Choose_Level(button); });
}

void Game_Window::tb_SoundClick()
{
    Dispatch([this] { stall_.Toggle_Sound(); });
}

void Game_Window::tb_CloseClick()
{
    // A file left beside the game after one lesson must not let any child
    // end the next: a school lab's game ends by the teacher's keys alone.
    if (mode_ == Screen_Mode::Kiosk)
        return;
    Dispatch([this] { stall_.Logo_Clicked(); });
}

void Game_Window::p_Help_Click()
{
    Dispatch([this] { help_shown_ = !help_shown_; });
}

void Game_Window::i_Change_Price(int row)
{
    Dispatch([this, row] { stall_.Open_Row(row); });
}

void Game_Window::Calculator_Click(int digit)
{
    Enter_And_Announce(stall_.Keypad_Row(), [this, digit] { stall_.Enter_Digit(digit); });
}

void Game_Window::e_ControlKeyDown(int digit)
{
    // Every key pressed in the edit goes through dispatch; only a digit
    // enters anything.
    Enter_And_Announce(stall_.Keypad_Row(), [this, digit] {
        if (digit != Key_Edit::No_Digit)
            stall_.Enter_Digit(digit);
    });
}

template <class Operation> void Game_Window::Enter_And_Announce(std::optional<int> row, Operation&& operation)
{
    Dispatch(std::forward<Operation>(operation));
    // The verdict comes after the focus has moved on, so a screen reader
    // says it last and whole.
    if (row)
        presenter_->Announce_Entry(*row);
}

void Game_Window::p_CCalculClick()
{
    Dispatch([this] { stall_.Close_Keypad(); });
}

void Game_Window::l_ResultClick()
{
    Dispatch([this] { stall_.Go_On(); });
}

void Game_Window::Control_Game(Choice choice)
{
    // A school lab's game does not close: its end is the choice of a level.
    if (mode_ == Screen_Mode::Kiosk && choice == Choice::End_Game)
        choice = Choice::Choose_Level;
    Dispatch([this, choice] { stall_.Choose(choice); });
}

void Game_Window::t_GameTimer()
{
    Dispatch([this] { stall_.Tick(); });
}

void Game_Window::Show_Game_Panel()
{
    Dispatch([this] { game_panel_shown_ = true; });
}

void Game_Window::tb_Enabled_Move(Strip_Button& sender)
{
    const int index = menu_->Guard_Index(&sender);
    if (index >= 0)
        Dispatch([this, index] { menu_->Set_Guarded(index, !stall_.Choosing_Allowed()); });
}

void Game_Window::tb_Enabled_Leave(Strip_Button& sender)
{
    const int index = menu_->Guard_Index(&sender);
    if (index >= 0)
        Dispatch([this, index] { menu_->Set_Guarded(index, false); });
}

void Game_Window::i_ProjektMouseMove()
{
    hint_pause_ = Hint_Pause_Credit;
}

void Game_Window::i_ProjektMouseLeave()
{
    hint_pause_ = Hint_Pause_Normal;
}

bool Game_Window::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Where the key goes first, before any widget takes it, and at the
        // window, where one no widget took arrives; a key this window takes
        // goes no further, so it is never taken twice.
        if (widget != QApplication::focusWidget() && widget != this)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!Meant_For_Window(*key))
            return false;
        Use_Keyboard(true);
        return Perform(Command_For_Key(Key_Targets_Now(), QApplication::focusWidget(), *key));
    }
    case QEvent::MouseButtonPress:
        Use_Keyboard(false);
        return false;
    case QEvent::ToolTip: {
        // Hints show for as long as the game says, also on disabled buttons.
        if (widget->toolTip().isEmpty())
            return false;
        auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), hint_pause_);
        return true;
    }
    case QEvent::MouseMove:
        // Seen here, before a disabled button would drop it: the hover guard
        // must also hear the pointer over a button it has just disabled.
        if (menu_->Is_Credit(widget))
            i_ProjektMouseMove();
        else if (menu_->Guard_Index(widget) >= 0)
            tb_Enabled_Move(*static_cast<Strip_Button*>(widget));
        return false;
    case QEvent::Leave:
        if (menu_->Is_Credit(widget))
            i_ProjektMouseLeave();
        else if (menu_->Guard_Index(widget) >= 0)
            tb_Enabled_Leave(*static_cast<Strip_Button*>(widget));
        return false;
    default:
        return false;
    }
}

bool Game_Window::Meant_For_Window(const QKeyEvent& key)
{
    // A box over the window has the keys; and a key held down on a box that
    // has just closed repeats into the window without being meant for it.
    if (QApplication::activeModalWidget() != nullptr || QApplication::activeWindow() != this)
        return false;
    if (!key.isAutoRepeat()) {
        key_pressed_here_ = key.key();
        return true;
    }
    return key.key() == key_pressed_here_;
}

Key_Targets Game_Window::Key_Targets_Now() const
{
    Key_Targets targets;
    targets.levels.assign(menu_->Levels().begin(), menu_->Levels().end());
    targets.price_rows.assign(price_list_->Prices().begin(), price_list_->Prices().end());
    targets.keypad_digits = keypad_->Digits();
    targets.choices = message_->Choices();
    targets.result_line = result_->Result_Line();
    targets.keypad_edit = keypad_->Edit();
    targets.help_shown = help_shown_;
    targets.keypad_open = stall_.Keypad_Row().has_value();
    targets.solved = stall_.Game().state == Game_State::Solved;
    targets.full_screen_leavable = isFullScreen() && mode_ != Screen_Mode::Kiosk;
    return targets;
}

bool Game_Window::Perform(const Key_Command& command)
{
    switch (command.request) {
    case Key_Request::None: return false;
    case Key_Request::Taken: break;
    case Key_Request::Close_Help: p_Help_Click(); break;
    case Key_Request::Keypad_Digit: Calculator_Click(command.digit); break;
    case Key_Request::Close_Keypad: p_CCalculClick(); break;
    case Key_Request::Price_Digit:
        Enter_And_Announce(command.row, [this, command] { stall_.Enter_Price(command.row, command.digit); });
        break;
    case Key_Request::Open_Row:
        i_Change_Price(command.row);
        // Opened by a key, the keypad's digits take the arrows.
        if (stall_.Keypad_Row())
            keypad_->Digit(1)->setFocus(Qt::TabFocusReason);
        break;
    case Key_Request::Go_On: l_ResultClick(); break;
    case Key_Request::Leave_Full_Screen: Toggle_Full_Screen(); break;
    }
    return true;
}

void Game_Window::Use_Keyboard(bool in_use)
{
    if (in_use) {
        // The hover guard keeps a click under the pointer from changing the
        // level; it never blocks a key.
        if (menu_->Lift_Guards())
            Present();
    }
    if (keyboard_in_use_ == in_use)
        return;
    keyboard_in_use_ = in_use;
    focus_frame_->Use_Keyboard(in_use);
}

void Game_Window::closeEvent(QCloseEvent* event)
{
    // A school lab's game ends by the teacher's keys alone, which end the
    // event loop without asking the window.
    if (mode_ == Screen_Mode::Kiosk) {
        event->ignore();
        return;
    }
    event->accept();
    QApplication::quit();
}
