/*
 * Time_Bar paints the background across its full width, then a left-hand fill proportional to
 * position over maximum.
 */
#include "ui/widgets/time_bar.h"

#include "ui/widgets/look.h"

#include <QPainter>

#include <algorithm>

Time_Bar::Time_Bar(QWidget* parent, const QString& name, QRect place, int maximum)
    : Zoomable<QWidget>(parent), maximum_(maximum)
{
    setObjectName(name);
    Set_Design(place);
}

void Time_Bar::Set_Position(int position)
{
    // Out-of-range positions are clamped; an unchanged position skips the repaint.
    position = std::clamp(position, 0, maximum_);
    if (position == position_)
        return;
    position_ = position;
    update();
}

void Time_Bar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Opaque(Time_Bar_Background));
    // Width 200, position 45 and maximum 180 fill 50 pixels; the result is truncated.
    const int filled = static_cast<int>(width() * (static_cast<double>(position_) / maximum_));
    painter.fillRect(QRect(0, 0, filled, height()), Opaque(Time_Bar_Colour));
}
