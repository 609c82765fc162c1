#include "ui/form.h"

#include "core/stall.h"
#include "data/folders.h"
#include "ui/accessible_roles.h"
#include "ui/focus_ring.h"
#include "ui/fruit_tile.h"
#include "ui/game_buttons.h"
#include "ui/game_label.h"
#include "ui/key_edit.h"
#include "ui/look.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/presenter.h"
#include "ui/texts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

// The credit hint stays up while the pointer is on the project picture.
constexpr int Hint_Pause_Normal = 2500;
constexpr int Hint_Pause_Credit = 50000;

} // namespace

T_Form::T_Form(Stall& stall, Host& host, Screen_Mode mode) : stall_(stall), host_(host), mode_(mode)
{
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

    t_Game = new QTimer(this);
    t_Game->setInterval(Tick_Milliseconds);
    presenter_ = std::make_unique<Presenter>(stall_, *this);
    Install_Accessible_Roles();
    Name_Controls();
    Connect();
    Make_Shortcuts();
    Set_Tab_Order();
    Present();
    t_Game->start();
    // Keys, clicks and the pointer over any of the window's widgets.
    qApp->installEventFilter(this);
}

T_Form::~T_Form()
{
    qApp->removeEventFilter(this);
}

void T_Form::Open()
{
    if (mode_ == Screen_Mode::Window)
        show();
    else
        Cover_The_Screen();
}

void T_Form::Cover_The_Screen()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
    // Without a window manager nobody else sizes an X window to the screen.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && screen() != nullptr)
        setGeometry(screen()->geometry());
}

void T_Form::Toggle_Full_Screen()
{
    if (mode_ == Screen_Mode::Kiosk)
        return;
    if (isFullScreen()) {
        showNormal();
        setFixedSize(Board_Width, Board_Height);
        return;
    }
    Cover_The_Screen();
}

void T_Form::resizeEvent(QResizeEvent*)
{
    Lay_Out_Board();
}

void T_Form::Lay_Out_Board()
{
    // The largest zoom that fits: 1 in the window, more on a full screen.
    zoom_ = std::min(static_cast<double>(width()) / Board_Width, static_cast<double>(height()) / Board_Height);
    const QSize board = Zoomed(QRect(0, 0, Board_Width, Board_Height), zoom_).size();
    board_->setGeometry(QRect(QPoint((width() - board.width()) / 2, (height() - board.height()) / 2), board));
    for (QWidget* widget : board_->findChildren<QWidget*>()) {
        if (auto* target = dynamic_cast<Zoom_Target*>(widget))
            target->Set_Zoom(zoom_);
    }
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
    Dispatch([this, digit] { stall_.Enter_Digit(digit); });
}

void T_Form::e_ControlKeyDown(int key)
{
    // The digit keys of the main keyboard and, for a child who looks for the
    // digits there, those of the numeric pad.
    constexpr int Numeric_Pad_Zero = 96;
    Dispatch([this, key] {
        if (key >= '0' && key <= '9')
            stall_.Enter_Digit(key - '0');
        else if (key >= Numeric_Pad_Zero && key <= Numeric_Pad_Zero + 9)
            stall_.Enter_Digit(key - Numeric_Pad_Zero);
    });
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

int T_Form::Guard_Index(const QObject* widget) const
{
    for (int k = 0; k < Level_Buttons; ++k) {
        if (tb_Level[static_cast<std::size_t>(k)] == widget)
            return k;
    }
    return widget == tb_Warm_Play ? Level_Buttons : -1;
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

bool T_Form::Guarded(const Strip_Button& button) const
{
    const int index = Guard_Index(&button);
    return index >= 0 && guarded_[static_cast<std::size_t>(index)];
}

void T_Form::i_ProjektMouseMove()
{
    hint_pause_ = Hint_Pause_Credit;
}

void T_Form::i_ProjektMouseLeave()
{
    hint_pause_ = Hint_Pause_Normal;
}

Strip_Button& T_Form::Level_Button(int k)
{
    return *tb_Level[k >= 1 && k < Level_Buttons ? static_cast<std::size_t>(k) : 0];
}

Game_Label& T_Form::Row_Label(Label_Group group, int row)
{
    const auto index = static_cast<std::size_t>(row);
    switch (group) {
    case Label_Group::Customer_Number: return *l_No_Cl.at(index);
    case Label_Group::Total: return *l_Cost.at(index);
    case Label_Group::Article: return *l_NFruit.at(index);
    case Label_Group::Price: return *l_Price.at(index);
    case Label_Group::Hint_Glyph: break;
    }
    return *l_Co.at(index);
}

Fruit_Tile& T_Form::Slot_Image(Slot slot)
{
    const auto index = static_cast<std::size_t>(slot.index);
    if (slot.group == Slot_Group::Price_List)
        return *i_PL.at(index);
    return *Basket_Slots.at(static_cast<std::size_t>(slot.group)).at(index);
}

bool T_Form::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        // Where the key goes first, before any widget takes it, and at the
        // window, where one no widget took arrives; a key this window takes
        // goes no further, so it is never taken twice.
        if (widget != QApplication::focusWidget() && widget != this)
            return false;
        Use_Keyboard(true);
        return Key_Pressed(QApplication::focusWidget(), *static_cast<QKeyEvent*>(event));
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
    setProperty(Keyboard_In_Use_Property, in_use);
    if (QWidget* focus = QApplication::focusWidget())
        focus->update();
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

void T_Form::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Opaque(Window_Colour));
}
