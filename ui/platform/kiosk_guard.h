#pragma once

#include <QObject>
#include <QTimer>

class QKeyEvent;
class QWidget;

// Keeps a school lab's game in front of the child: while the window is up
// it holds the keyboard, so the desktop's own keys (Alt+Tab, the Super key,
// switching desktops, Alt+F4) never reach the window manager; if the window
// is hidden, minimised or loses the focus all the same, it comes straight
// back over the whole screen. The teacher ends the game by holding
// Ctrl+Alt+Shift+K for three seconds, which no child finds by chance and
// which needs no file, no root and no second console.
class Kiosk_Guard : public QObject {
public:
    explicit Kiosk_Guard(QWidget& window);
    ~Kiosk_Guard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Full screen, in front, with the keyboard.
    void Come_Back();
    void Follow_Teacher_Keys(const QKeyEvent& key, bool pressed);

    QWidget& window_;
    QTimer come_back_;
    QTimer teacher_hold_;
    QTimer letting_go_;
};
