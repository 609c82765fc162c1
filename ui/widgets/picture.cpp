/*
 * Picture paints a named asset in design pixels, either at its own logical size from the top left
 * corner or scaled to fill the element.
 */
#include "ui/widgets/picture.h"

#include <QPainter>

Picture::Picture(QWidget* parent, const QString& name, QRect place, const std::string& asset, bool stretch)
    : Clickable<Zoomable<QWidget>>(parent), asset_(asset), stretch_(stretch)
{
    setObjectName(name);
    Set_Design(place);
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    To_Design(painter);
    // The asset is requested at device ratio times zoom, so it is drawn at screen resolution.
    const QImage& asset = asset_.For(devicePixelRatioF() * Zoom());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_) {
        painter.drawImage(Design_Rect(), asset);
        return;
    }
    painter.drawImage(0, 0, asset);
}
