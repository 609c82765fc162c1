#include "ui/widgets/key_edit.h"

#include <QKeyEvent>

Key_Edit::Key_Edit(QWidget* parent, const QString& name, QRect place) : Zoomable<QWidget>(parent)
{
    setObjectName(name);
    Set_Design(place);
    setFocusPolicy(Qt::StrongFocus);
}

namespace {

// X11 and Wayland key codes of the digit row 1 … 9, 0 (evdev codes + 8):
// the same physical keys whatever the layout and whether Shift is held.
constexpr quint32 Digit_Row_First = 10;
constexpr quint32 Digit_Row_Last = 19;
constexpr int Numeric_Pad_Zero = 96;

} // namespace

int Key_Edit::Key_Code(const QKeyEvent& event)
{
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? Numeric_Pad_Zero : '0') + (key - Qt::Key_0);
    const quint32 scan = event.nativeScanCode();
    if (keypad || scan < Digit_Row_First || scan > Digit_Row_Last)
        return 0;
    return '0' + static_cast<int>((scan - Digit_Row_First + 1) % 10);
}

int Key_Edit::Digit_Of(const QKeyEvent& event)
{
    const int code = Key_Code(event);
    if (code >= '0' && code <= '9')
        return code - '0';
    if (code >= Numeric_Pad_Zero && code <= Numeric_Pad_Zero + 9)
        return code - Numeric_Pad_Zero;
    return No_Digit;
}

void Key_Edit::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (on_key_down)
        on_key_down(Digit_Of(*event));
}

void Key_Edit::keyReleaseEvent(QKeyEvent* event)
{
    // Nothing piles up in it: it holds no text.
    event->accept();
}
