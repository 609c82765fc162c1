#include "ui/form.h"

#include "core/stall.h"
#include "data/folders.h"
#include "ui/accessible_roles.h"
#include "ui/announcer.h"
#include "ui/focus_ring.h"
#include "ui/fruit_tile.h"
#include "ui/game_buttons.h"
#include "ui/game_label.h"
#include "ui/key_map.h"
#include "ui/key_edit.h"
#include "ui/kiosk_guard.h"
#include "ui/look.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/presenter.h"
#include "words/texts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

// The credit hint stays up while the pointer is on the project picture.
constexpr int Hint_Pause_Normal = 2500;
constexpr int Hint_Pause_Credit = 50000;

} // namespace

T_Form::T_Form(Stall& stall, Host& host, const Fruit_Picture_Cache& pictures, Screen_Mode mode)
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

    board_ = new QWidget(this);
    board_->setObjectName("board");
    board_->setGeometry(0, 0, Board_Width, Board_Height);
    p_Game = new Panel(board_, "p_Game", QRect(0, 0, Board_Width, Board_Height), Game_Panel_Colour);
    Build_Lower_Part();
    Build_Menu();
    l_Prices = new Game_Label(p_Game, "l_Prices", QRect(0, 63, 794, 20), 15);
    l_Prices->setText(QStringLiteral(" Wpisz do cennika ceny owoców, które kupili klienci:"));
    l_Prices->Set_Text_Colour(White);
    l_Prices->Set_Background(Bar_Blue);
    Build_Store();
    Build_Result_Bands();
    // Drawn over the decorative band.
    i_Projekt = new Picture(p_Game, "i_Projekt", QRect(20, 470, 70, 70), "project", true);
    i_Projekt->setToolTip(Credit_Text());
    tb_Help = new Strip_Button(p_Game, "tb_Help", QRect(621, 470, 160, 70), "tb_help");
    tb_Help->setToolTip(QStringLiteral("Zasady gry"));
    tb_Sound = new Strip_Button(p_Game, "tb_Sound", QRect(570, 483, 45, 45), "tb_sound");
    tb_Sound->setCheckable(true);
    tb_Sound->setToolTip(QStringLiteral("Włącz / wyłącz dźwięki"));
    Build_Keypad();
    Build_Message_Panel();
    Build_Help();
    focus_frame_ = new Focus_Frame(board_);
    announcer_ = new Announcer(board_);

    t_Game = new QTimer(this);
    t_Game->setInterval(Tick_Milliseconds);
    presenter_ = std::make_unique<Presenter>(stall_, *this, pictures);
    Name_Controls();
    Connect();
    Make_Shortcuts();
    Set_Tab_Order();
    Present();
    t_Game->start();
    // Keys, clicks and the pointer over any of the window's widgets.
    qApp->installEventFilter(this);
    if (mode_ == Screen_Mode::Kiosk)
        new Kiosk_Guard(*this);
}

T_Form::~T_Form()
{
    qApp->removeEventFilter(this);
}

void T_Form::Connect()
{
    connect(tb_Start, &QAbstractButton::clicked, this, &T_Form::tb_StartClick);
    connect(tb_Warm_Play, &QAbstractButton::clicked, this, &T_Form::tb_Warm_PlayClick);
    for (int k = 0; k < Level_Buttons; ++k)
        connect(tb_Level[static_cast<std::size_t>(k)], &QAbstractButton::clicked, this, [this, k] { Level_Click(k); });
    connect(tb_Sound, &QAbstractButton::clicked, this, &T_Form::tb_SoundClick);
    connect(tb_Help, &QAbstractButton::clicked, this, &T_Form::p_Help_Click);
    _Help->on_click = [this] { p_Help_Click(); };
    i_Help->on_click = [this] { p_Help_Click(); };
    i_Logo->on_click = [this] { tb_CloseClick(); };
    for (int n = 0; n < Most_Kinds; ++n) {
        const auto row = static_cast<std::size_t>(n);
        i_PL[row]->on_click = [this, n] { i_Change_Price(n); };
        l_Price[row]->on_click = [this, n] { i_Change_Price(n); };
        l_Co[row]->on_click = [this, n] { i_Change_Price(n); };
    }
    for (int digit = 0; digit <= 9; ++digit)
        connect(sb_Digit[static_cast<std::size_t>(digit)], &QAbstractButton::clicked, this,
                [this, digit] { Calculator_Click(digit); });
    e_Control->on_key_down = [this](int key) { e_ControlKeyDown(key); };
    p_CCalcul->on_click = [this] { p_CCalculClick(); };
    l_Result->on_click = [this] { l_ResultClick(); };
    const std::pair<Caption_Button*, Choice> choices[] = {{sb_Same, Choice::Same_Level},
                                                          {sb_Next, Choice::Next_Level},
                                                          {SpeedButton1, Choice::Choose_Level},
                                                          {sb_Close, Choice::End_Game}};
    for (auto [button, choice] : choices)
        connect(button, &QAbstractButton::clicked, this, [this, choice = choice] { Control_Game(choice); });
    connect(t_Game, &QTimer::timeout, this, &T_Form::t_GameTimer);

    // The hover guard and the credit hint follow the pointer without a button.
    tb_Warm_Play->setMouseTracking(true);
    for (Strip_Button* level : tb_Level)
        level->setMouseTracking(true);
    i_Projekt->setMouseTracking(true);
}

void T_Form::Make_Shortcuts()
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
        if (tb_Start->isEnabled() && !help_shown_)
            tb_StartClick();
    });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_M), [this] { tb_SoundClick(); });
    // A child in a school lab can neither leave the full screen nor close the game.
    if (mode_ == Screen_Mode::Kiosk)
        return;
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    shortcut(QKeySequence(Qt::Key_F11), [this] { Toggle_Full_Screen(); });
}

void T_Form::Present()
{
    presenter_->Present();
}

void T_Form::tb_StartClick()
{
    Dispatch([this] { stall_.Toggle_Start(); });
}

void T_Form::tb_Warm_PlayClick()
{
    Dispatch([this] { stall_.Choose_Mode(stall_.Chosen_Mode() == Mode::Play ? Mode::Warm_Up : Mode::Play); });
}

void T_Form::Level_Click(int button)
{
    Dispatch([this, button] { stall_.Choose_Level(button); });
}

void T_Form::tb_SoundClick()
{
    Dispatch([this] { stall_.Toggle_Sound(); });
}

void T_Form::tb_CloseClick()
{
    Dispatch([this] { stall_.Logo_Clicked(); });
}

void T_Form::p_Help_Click()
{
    Dispatch([this] { help_shown_ = !help_shown_; });
}

void T_Form::i_Change_Price(int row)
{
    Dispatch([this, row] { stall_.Open_Row(row); });
}

void T_Form::Calculator_Click(int digit)
{
    Enter_And_Announce(stall_.Keypad_Row(), [this, digit] { stall_.Enter_Digit(digit); });
}

void T_Form::e_ControlKeyDown(int key)
{
    // The digit keys of the main keyboard and, for a child who looks for the
    // digits there, those of the numeric pad.
    constexpr int Numeric_Pad_Zero = 96;
    Enter_And_Announce(stall_.Keypad_Row(), [this, key] {
        if (key >= '0' && key <= '9')
            stall_.Enter_Digit(key - '0');
        else if (key >= Numeric_Pad_Zero && key <= Numeric_Pad_Zero + 9)
            stall_.Enter_Digit(key - Numeric_Pad_Zero);
    });
}

template <class Operation> void T_Form::Enter_And_Announce(std::optional<int> row, Operation&& operation)
{
    Dispatch(std::forward<Operation>(operation));
    // The verdict comes after the focus has moved on, so a screen reader
    // says it last and whole.
    if (row)
        presenter_->Announce_Entry(*row);
}

void T_Form::p_CCalculClick()
{
    Dispatch([this] { stall_.Close_Keypad(); });
}

void T_Form::l_ResultClick()
{
    Dispatch([this] { stall_.Go_On(); });
}

void T_Form::Control_Game(Choice choice)
{
    // A school lab's game does not close: its end is the choice of a level.
    if (mode_ == Screen_Mode::Kiosk && choice == Choice::End_Game)
        choice = Choice::Choose_Level;
    Dispatch([this, choice] { stall_.Choose(choice); });
}

void T_Form::t_GameTimer()
{
    Dispatch([this] { stall_.Tick(); });
}

void T_Form::Show_Game_Panel()
{
    Dispatch([this] { game_panel_shown_ = true; });
}

void T_Form::tb_Enabled_Move(Strip_Button& sender)
{
    const int index = Guard_Index(&sender);
    if (index >= 0)
        Dispatch([this, index] { guarded_[static_cast<std::size_t>(index)] = !stall_.Choosing_Allowed(); });
}

void T_Form::tb_Enabled_Leave(Strip_Button& sender)
{
    const int index = Guard_Index(&sender);
    if (index >= 0)
        Dispatch([this, index] { guarded_[static_cast<std::size_t>(index)] = false; });
}

void T_Form::i_ProjektMouseMove()
{
    hint_pause_ = Hint_Pause_Credit;
}

void T_Form::i_ProjektMouseLeave()
{
    hint_pause_ = Hint_Pause_Normal;
}

bool T_Form::eventFilter(QObject* watched, QEvent* event)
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
        if (widget == i_Projekt)
            i_ProjektMouseMove();
        else if (Guard_Index(widget) >= 0)
            tb_Enabled_Move(*static_cast<Strip_Button*>(widget));
        return false;
    case QEvent::Leave:
        if (widget == i_Projekt)
            i_ProjektMouseLeave();
        else if (Guard_Index(widget) >= 0)
            tb_Enabled_Leave(*static_cast<Strip_Button*>(widget));
        return false;
    default:
        return false;
    }
}

bool T_Form::Meant_For_Window(const QKeyEvent& key)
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

Key_Targets T_Form::Key_Targets_Now() const
{
    Key_Targets targets;
    targets.levels.assign(tb_Level.begin(), tb_Level.end());
    targets.price_rows.assign(l_Price.begin(), l_Price.end());
    targets.keypad_digits.assign(sb_Digit.begin() + 1, sb_Digit.end());
    targets.choices = {sb_Same, sb_Next, SpeedButton1, sb_Close};
    targets.result_line = l_Result;
    targets.keypad_edit = e_Control;
    targets.help_shown = help_shown_;
    targets.keypad_open = stall_.Keypad_Row().has_value();
    targets.solved = stall_.Game().State == Game_State::Solved;
    targets.full_screen_leavable = isFullScreen() && mode_ != Screen_Mode::Kiosk;
    return targets;
}

bool T_Form::Perform(const Key_Command& command)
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
            sb_Digit[1]->setFocus(Qt::TabFocusReason);
        break;
    case Key_Request::Go_On: l_ResultClick(); break;
    case Key_Request::Leave_Full_Screen: Toggle_Full_Screen(); break;
    }
    return true;
}

void T_Form::Use_Keyboard(bool in_use)
{
    if (in_use) {
        // The hover guard keeps a click under the pointer from changing the
        // level; it never blocks a key.
        if (std::any_of(guarded_.begin(), guarded_.end(), [](bool guarded) { return guarded; })) {
            guarded_.fill(false);
            Present();
        }
    }
    if (keyboard_in_use_ == in_use)
        return;
    keyboard_in_use_ = in_use;
    focus_frame_->Use_Keyboard(in_use);
}

void T_Form::closeEvent(QCloseEvent* event)
{
    // A school lab's game ends only while the teacher's exit marker is there.
    if (mode_ == Screen_Mode::Kiosk && !File_Exists(stall_.Folders().Base_W + "A.txt")) {
        event->ignore();
        return;
    }
    event->accept();
    QApplication::quit();
}
