#pragma once

#include "ui/widgets/zoomable.h"

#include <QWidget>

#include <functional>

class QKeyEvent;

// The keypad's edit box: it catches the keyboard while the keypad is open and
// reports each key pressed as the code of its key (the digit keys of the main
// keyboard 48 … 57 with or without Shift, those of the numeric pad 96 … 105,
// anything else 0). It is never seen and holds no text, so it is a plain
// focusable widget: a line edit would lay out its empty text, and load every
// font, at the window's start.
class Key_Edit : public Zoomable<QWidget> {
public:
    Key_Edit(QWidget* parent, const QString& name, QRect place);
    static int Key_Code(const QKeyEvent& event);
    std::function<void(int key)> on_key_down;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
