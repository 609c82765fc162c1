#include "ui/platform/kiosk_guard.h"

#include "ui/widgets/look.h"
#include "ui/platform/window_manager.h"
#include "words/texts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int Teacher_Hold_Milliseconds = 3000;
// Long enough for the window manager to finish what it was doing to the
// window, short enough that the child sees no desktop.
constexpr int Come_Back_Milliseconds = 50;
// Until the window manager has mapped a window, the keyboard cannot be held
// for it.
constexpr int Hold_Keys_Retry_Milliseconds = 100;
// Where no grab is ever given (Wayland, no display), the tries end.
constexpr int Hold_Keys_Tries = 50;
// Longer than the pause between two repeats of a held key.
constexpr int Letting_Go_Milliseconds = 200;
constexpr int Count_Tick_Milliseconds = 100;
constexpr Qt::KeyboardModifiers Teacher_Modifiers = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

// The count of the teacher's hold: a box in the dark bars' colour at the
// top of the screen, with the seconds left and a bar that fills as they pass.
class Hold_Meter : public QWidget {
public:
    static constexpr int Width = 300;
    static constexpr int Height = 64;
    static constexpr int Margin = 12;

    explicit Hold_Meter(QWidget& window) : QWidget(&window)
    {
        setObjectName(QStringLiteral("kiosk_hold"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void Set_Left(int milliseconds)
    {
        left_ = std::clamp(milliseconds, 0, Teacher_Hold_Milliseconds);
        // A name set anew is an event for a screen reader: only when the
        // seconds change.
        const QString text = Teacher_Exit_Count_Text((left_ + 999) / 1000);
        if (text != accessibleName())
            setAccessibleName(text);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr int Inset = 10;
        constexpr int Bar_Height = 10;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Opaque(Bar_Blue));
        painter.drawRoundedRect(rect(), Inset, Inset);
        painter.setFont(Game_Font(18));
        painter.setPen(Qt::white);
        const QRect text(Inset, Inset / 2, width() - 2 * Inset, height() - Bar_Height - Inset * 2);
        painter.drawText(text, Qt::AlignCenter, accessibleName());
        const QRect bar(Inset, height() - Inset - Bar_Height, width() - 2 * Inset, Bar_Height);
        painter.setPen(Qt::NoPen);
        painter.fillRect(bar, Opaque(Time_Bar_Background));
        const int done = Teacher_Hold_Milliseconds - left_;
        painter.fillRect(QRect(bar.topLeft(), QSize(bar.width() * done / Teacher_Hold_Milliseconds, bar.height())),
                         Opaque(Time_Bar_Colour));
    }

private:
    int left_ = Teacher_Hold_Milliseconds;
};

// A window the child sees: the main window, a box, the splash; not a hint.
bool Is_Own_Window(QObject* object)
{
    if (!object->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(object);
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::SplashScreen);
}

} // namespace

Kiosk_Guard::Kiosk_Guard()
{
    hold_keys_.setSingleShot(true);
    connect(&hold_keys_, &QTimer::timeout, this, &Kiosk_Guard::Hold_Keys);
    come_back_.setSingleShot(true);
    come_back_.setInterval(Come_Back_Milliseconds);
    connect(&come_back_, &QTimer::timeout, this, &Kiosk_Guard::Come_Back);
    teacher_hold_.setSingleShot(true);
    teacher_hold_.setInterval(Teacher_Hold_Milliseconds);
    // Not quit(), which asks the window, and the window stays in a kiosk.
    connect(&teacher_hold_, &QTimer::timeout, this, [] { QCoreApplication::exit(0); });
    letting_go_.setSingleShot(true);
    letting_go_.setInterval(Letting_Go_Milliseconds);
    connect(&letting_go_, &QTimer::timeout, this, &Kiosk_Guard::Stop_Count);
    count_tick_.setInterval(Count_Tick_Milliseconds);
    connect(&count_tick_, &QTimer::timeout, this, &Kiosk_Guard::Show_Count);
    qApp->installEventFilter(this);
}

Kiosk_Guard::~Kiosk_Guard()
{
    qApp->removeEventFilter(this);
}

void Kiosk_Guard::Keep(QWidget& window)
{
    window_ = &window;
    meter_ = new Hold_Meter(window);
    Hold_Keys_Soon();
}

void Kiosk_Guard::Hold_Keys_Soon()
{
    tries_left_ = Hold_Keys_Tries;
    hold_keys_.start(0);
}

void Kiosk_Guard::Hold_Keys()
{
    QWidget* holder = QApplication::activeModalWidget();
    if (holder == nullptr && window_ != nullptr && window_->isVisible())
        holder = window_;
    if (holder == nullptr)
        return;
    // The window's own grab, not the widget's: the widget's would send every
    // key to the window itself, past the focused control (the keypad's edit).
    QWindow* handle = holder->windowHandle();
    if (handle != nullptr && handle->setKeyboardGrabEnabled(true))
        return;
    if (--tries_left_ > 0)
        hold_keys_.start(Hold_Keys_Retry_Milliseconds);
}

void Kiosk_Guard::Come_Back()
{
    if (window_ == nullptr)
        return;
    if (!window_->isFullScreen() || window_->isMinimized())
        window_->showFullScreen();
    window_->raise();
    window_->activateWindow();
    Hold_Keys_Soon();
}

bool Kiosk_Guard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Seen where the key reaches the main window's surface, once, before
        // any control takes it; not a box's.
        if (window_ != nullptr && watched == window_->windowHandle())
            Follow_Teacher_Keys(*static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress);
        return false;
    case QEvent::Show:
        if (!Is_Own_Window(watched))
            return false;
        // Before the window is mapped: the manager places it on every
        // desktop from the start.
        if (QWindow* handle = static_cast<QWidget*>(watched)->windowHandle())
            Show_On_Every_Desktop(*handle);
        Hold_Keys_Soon();
        return false;
    case QEvent::WindowActivate:
        if (Is_Own_Window(watched))
            Hold_Keys_Soon();
        return false;
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange:
        if (!Is_Own_Window(watched))
            return false;
        // A box of the game's own over the window holds the keys until it
        // closes, when the window takes them back.
        if (watched != window_ || QApplication::activeModalWidget() != nullptr) {
            Hold_Keys_Soon();
            return false;
        }
        come_back_.start();
        return false;
    default:
        return false;
    }
}

void Kiosk_Guard::Follow_Teacher_Keys(const QKeyEvent& key, bool pressed)
{
    const bool chord = key.key() == Qt::Key_K && (key.modifiers() & Teacher_Modifiers) == Teacher_Modifiers;
    if (pressed && chord) {
        letting_go_.stop();
        if (!teacher_hold_.isActive())
            Start_Count();
        return;
    }
    // A held key repeats as releases and presses, and not every release is
    // told apart from letting go: a release counts once no press follows.
    if (!pressed && key.key() == Qt::Key_K) {
        if (!key.isAutoRepeat())
            letting_go_.start();
        return;
    }
    // Any other key, or one of the three let go, and the wait begins again.
    Stop_Count();
}

void Kiosk_Guard::Start_Count()
{
    held_.start();
    teacher_hold_.start();
    count_tick_.start();
    Show_Count();
}

void Kiosk_Guard::Stop_Count()
{
    teacher_hold_.stop();
    letting_go_.stop();
    count_tick_.stop();
    if (meter_ != nullptr)
        meter_->hide();
}

void Kiosk_Guard::Show_Count()
{
    if (meter_ == nullptr || window_ == nullptr)
        return;
    auto* meter = static_cast<Hold_Meter*>(meter_.data());
    meter->Set_Left(Teacher_Hold_Milliseconds - static_cast<int>(held_.elapsed()));
    meter->setGeometry((window_->width() - Hold_Meter::Width) / 2, Hold_Meter::Margin, Hold_Meter::Width,
                       Hold_Meter::Height);
    meter->show();
    meter->raise();
}
