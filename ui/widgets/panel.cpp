/*
 * Panel fills its whole area with its colour, then paints an optional bevel and caption in design
 * pixels. Set_Bevel and Set_Caption only store their values and do not call update, so they take
 * effect at the next paint.
 */
#include "ui/widgets/panel.h"

#include "ui/widgets/look.h"

#include <QPainter>

Panel::Panel(QWidget* parent, const QString& name, QRect place, QRgb colour)
    : Clickable<Zoomable<QWidget>>(parent), colour_(colour)
{
    setObjectName(name);
    Set_Design(place);
}

void Panel::Set_Bevel(Bevel bevel, int width)
{
    bevel_ = bevel;
    bevel_width_ = width;
}

void Panel::Set_Caption(const QString& caption, Qt::Alignment alignment)
{
    caption_ = caption;
    caption_alignment_ = alignment;
}

namespace {

// The bevel is drawn as `width` nested frames, each inset by one pixel. A raised bevel has light
// top and left edges and dark bottom and right ones; a lowered bevel swaps them.
void Draw_Bevel(QPainter& painter, QRect area, bool raised, int width, const QColor& base)
{
    const QColor light = base.lighter(125);
    const QColor dark = base.darker(140);
    for (int i = 0; i < width; ++i) {
        painter.setPen(raised ? light : dark);
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.setPen(raised ? dark : light);
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.drawLine(area.topRight(), area.bottomRight());
        area.adjust(1, 1, -1, -1);
    }
}

} // namespace

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour = Opaque(colour_);
    // The fill comes before To_Design, so it covers the widget's real area at any zoom.
    painter.fillRect(rect(), colour);
    To_Design(painter);
    if (bevel_ != Bevel::None)
        Draw_Bevel(painter, Design_Rect().adjusted(0, 0, -1, -1), bevel_ != Bevel::Lowered,
                   bevel_ == Bevel::Soft ? bevel_width_ : 1, colour);
    if (caption_.isEmpty())
        return;
    painter.setFont(Game_Font(11));
    painter.setPen(Opaque(Black));
    // The caption is always centred vertically; only its horizontal placement follows the stored
    // alignment.
    painter.drawText(Design_Rect(), static_cast<int>(caption_alignment_ | Qt::AlignVCenter), caption_);
}
