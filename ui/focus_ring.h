#pragma once

#include <QRectF>

class QPainter;
class QWidget;

// The window's property that says the player uses the keyboard. Desktops
// show the focus after a key, not after a click, so a mouse player sees the
// window as it always was.
constexpr const char* Keyboard_In_Use_Property = "keyboard_in_use";

// `widget` has the focus and the keyboard is in use.
bool Shows_Focus_Ring(const QWidget& widget);

// A ring in the game's colours just inside `area` (widget pixels): the time
// bar's pink with a thin white line inside, seen on the light bands and the
// dark bars alike; `zoom` scales its width with the board.
void Draw_Focus_Ring(QPainter& painter, QRectF area, double zoom);
