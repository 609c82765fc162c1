#pragma once

#include "core/elements.h"
#include "ui/event_sink.h"

#include <QWidget>

class QKeyEvent;

// The keypad's edit box: it catches the keyboard while the keypad is open and
// reports each key as the code of its key (the digit keys of the main
// keyboard 48 … 57 with or without Shift, those of the numeric pad 96 … 105,
// anything else 0). It is never seen and holds no text, so it is a plain
// focusable widget: a line edit would lay out its empty text, and load every
// font, at the window's start.
class Key_Edit : public QWidget {
public:
    Key_Edit(Element& element, Event_Sink& sink, QWidget* parent);
    static int Key_Code(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    Element& element_;
    Event_Sink& sink_;
};
