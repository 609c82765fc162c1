#pragma once

#include "core/elements.h"
#include "ui/event_sink.h"

#include <QLineEdit>

class QKeyEvent;

// The keypad's edit box: it catches the keyboard while the keypad is open and
// reports each key as the code of its key (the digit keys of the main
// keyboard 48 … 57 with or without Shift, those of the numeric pad 96 … 105,
// anything else 0); typed characters never pile up.
class Key_Edit : public QLineEdit {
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
