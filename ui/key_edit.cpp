#include "ui/key_edit.h"

#include <QKeyEvent>

Key_Edit::Key_Edit(Element& element, Event_Sink& sink, QWidget* parent)
    : QWidget(parent), element_(element), sink_(sink)
{
    setFocusPolicy(Qt::StrongFocus);
}

namespace {

// X11 and Wayland key codes of the digit row 1 … 9, 0 (evdev codes + 8):
// the same physical keys whatever the layout and whether Shift is held.
constexpr quint32 Digit_Row_First = 10;
constexpr quint32 Digit_Row_Last = 19;

} // namespace

int Key_Edit::Key_Code(const QKeyEvent& event)
{
    bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? 96 : '0') + (key - Qt::Key_0);
    quint32 scan = event.nativeScanCode();
    if (keypad || scan < Digit_Row_First || scan > Digit_Row_Last)
        return 0;
    return '0' + static_cast<int>((scan - Digit_Row_First + 1) % 10);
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
