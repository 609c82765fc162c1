#include "ui/platform/kiosk_guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

constexpr int Teacher_Hold_Milliseconds = 3000;
// Long enough for the window manager to finish what it was doing to the
// window, short enough that the child sees no desktop.
constexpr int Come_Back_Milliseconds = 50;
// Longer than the pause between two repeats of a held key.
constexpr int Letting_Go_Milliseconds = 200;
constexpr Qt::KeyboardModifiers Teacher_Modifiers = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

} // namespace

Kiosk_Guard::Kiosk_Guard(QWidget& window) : QObject(&window), window_(window)
{
    come_back_.setSingleShot(true);
    come_back_.setInterval(Come_Back_Milliseconds);
    connect(&come_back_, &QTimer::timeout, this, &Kiosk_Guard::Come_Back);
    teacher_hold_.setSingleShot(true);
    teacher_hold_.setInterval(Teacher_Hold_Milliseconds);
    // Not quit(), which asks the window, and the window stays in a kiosk.
    connect(&teacher_hold_, &QTimer::timeout, this, [] { QCoreApplication::exit(0); });
    letting_go_.setSingleShot(true);
    letting_go_.setInterval(Letting_Go_Milliseconds);
    connect(&letting_go_, &QTimer::timeout, &teacher_hold_, &QTimer::stop);
    qApp->installEventFilter(this);
}

Kiosk_Guard::~Kiosk_Guard()
{
    qApp->removeEventFilter(this);
}

void Kiosk_Guard::Come_Back()
{
    if (!window_.isFullScreen() || window_.isMinimized())
        window_.showFullScreen();
    window_.raise();
    window_.activateWindow();
    window_.grabKeyboard();
}

bool Kiosk_Guard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &window_)
            Follow_Teacher_Keys(*static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress);
        return false;
    case QEvent::Show:
    case QEvent::WindowActivate:
        if (watched == &window_)
            window_.grabKeyboard();
        return false;
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange:
        if (watched != &window_)
            return false;
        // An error box of the game's own needs the keys until it closes,
        // when the window is active again and takes them back.
        if (QApplication::activeModalWidget() != nullptr) {
            window_.releaseKeyboard();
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
            teacher_hold_.start();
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
    teacher_hold_.stop();
    letting_go_.stop();
}
