#pragma once

#include "ui/widgets/zoomable.h"

#include <QWidget>

#include <functional>

class QKeyEvent;

// The keypad's edit box: it catches the keyboard while the keypad is open and
// reports each key pressed as the digit it stands for: a digit key of the main
// keyboard with or without Shift, or of the numeric pad; No_Digit for any
// other key. It is never seen and holds no text, so it is a plain
// focusable widget: a line edit would lay out its empty text, and load every
// font, at the window's start.
class Key_Edit : public Zoomable<QWidget> {
public:
    Key_Edit(QWidget* parent, const QString& name, QRect place);
    static constexpr int No_Digit = -1;
    // The code of the key: the main keyboard's digits 48 … 57, the numeric
    // pad's 96 … 105, anything else 0.
    static int Key_Code(const QKeyEvent& event);
    // The digit 0 … 9 of the key, from its code; No_Digit for any other key.
    static int Digit_Of(const QKeyEvent& event);
    std::function<void(int digit)> on_key_down;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
