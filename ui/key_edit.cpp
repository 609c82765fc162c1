#include "ui/key_edit.h"

#include <QKeyEvent>

Key_Edit::Key_Edit(Element& element, Event_Sink& sink, QWidget* parent)
    : QLineEdit(parent), element_(element), sink_(sink)
{
}

int Key_Edit::Key_Code(const QKeyEvent& event)
{
    int key = event.key();
    if (key < Qt::Key_0 || key > Qt::Key_9)
        return 0;
    int digit = key - Qt::Key_0;
    bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    return keypad ? 96 + digit : '0' + digit;
}

void Key_Edit::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    sink_.Key_Down(element_, Key_Code(*event));
}

void Key_Edit::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    sink_.Key_Up(element_, Key_Code(*event));
}
