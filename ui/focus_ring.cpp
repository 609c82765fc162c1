/*
 * Decides whether the focused widget shows a ring, from the window's keyboard property, and draws
 * the ring as two nested rounded outlines scaled by the zoom.
 */
#include "ui/focus_ring.h"

#include "ui/look.h"

#include <QPainter>
#include <QWidget>

bool Shows_Focus_Ring(const QWidget& widget)
{
    return widget.hasFocus() && widget.window()->property(Keyboard_In_Use_Property).toBool();
}

void Draw_Focus_Ring(QPainter& painter, QRectF area, double zoom)
{
    const double outer = 3.0 * zoom;
    const double inner = 1.0 * zoom;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Opaque(Time_Bar_Colour), outer));
    // Inset by half the pen so the stroke stays inside `area`; at zoom 1 the inner line, inset a
    // further 2, starts where the 3-pixel ring ends.
    const QRectF ring = area.adjusted(outer / 2, outer / 2, -outer / 2, -outer / 2);
    painter.drawRoundedRect(ring, 4 * zoom, 4 * zoom);
    painter.setPen(QPen(Opaque(White), inner));
    const double in = outer / 2 + inner / 2;
    painter.drawRoundedRect(ring.adjusted(in, in, -in, -in), 2 * zoom, 2 * zoom);
    painter.restore();
}
