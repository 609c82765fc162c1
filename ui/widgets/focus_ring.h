#pragma once

#include "ui/widgets/zoomable.h"

#include <QPointer>
#include <QWidget>

// The ring around the focused control, in the game's colours: the time bar's
// pink with a thin white line inside, seen on the light bands and the dark
// bars alike. It lies outside the control's edges, over the board, as a
// price or the result line fills its box and a ring inside would hide it;
// at the board's edge it stays on the board. It never takes a click.
class Focus_Frame : public Zoomable<QWidget> {
public:
    explicit Focus_Frame(QWidget* board);

    // Shows the ring around `widget` when it should show one, else hides it.
    void Follow(QWidget* widget);
    // Desktops show the focus after a key, not after a click, so a mouse
    // player sees the window as it always was.
    void Use_Keyboard(bool in_use);
    // Width of the ring at a zoom.
    static int Width(double zoom);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void Place() override;

private:
    void Watch(bool on);
    QWidget* Focus_In_Window() const;

    QPointer<QWidget> target_;
    bool keyboard_in_use_ = false;
};
