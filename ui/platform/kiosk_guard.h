#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QKeyEvent;
class QWidget;

// Keeps a school lab's game in front of the child, from the start-up's
// first box to the end: whichever window of the game is up (its main
// window, or a box over it or before it) holds the keyboard, so the
// desktop's own keys (Alt+Tab, the Super key, switching desktops, Alt+F4)
// never reach the window manager, while the keys still go to the focused
// control as in any window. Every window of the game shows on every
// desktop, so a pager or Alt with the mouse wheel cannot switch it away.
// If the main window is hidden, minimised or loses the focus all the same,
// it comes straight back over the whole screen. Only the teacher ends the
// game, by holding Ctrl+Alt+Shift+K for three seconds, which no child finds
// by chance and which needs no file, no root and no second console; the
// screen counts the hold down while it lasts.
class Kiosk_Guard : public QObject {
public:
    Kiosk_Guard();
    ~Kiosk_Guard() override;

    // The game's main window, once it is made.
    void Keep(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The keyboard to the box that is up, else to the main window; tried
    // again until the window manager has mapped the window.
    void Hold_Keys();
    void Hold_Keys_Soon();
    // Full screen, in front, with the keyboard.
    void Come_Back();
    void Follow_Teacher_Keys(const QKeyEvent& key, bool pressed);
    void Start_Count();
    void Stop_Count();
    void Show_Count();

    QPointer<QWidget> window_;
    QPointer<QWidget> meter_; // on the main window, over the board
    QTimer hold_keys_;
    int tries_left_ = 0;
    QTimer come_back_;
    QTimer teacher_hold_;
    QTimer letting_go_;
    QTimer count_tick_;
    QElapsedTimer held_;
};
