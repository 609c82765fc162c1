/*
 * Draws one image asset on a clickable widget, choosing the image for the screen's pixel ratio,
 * either stretched over the whole widget or at its own size from the top-left corner.
 */
#include "ui/picture.h"

#include <QPainter>

Picture::Picture(QWidget* parent, const QString& name, QRect place, const std::string& asset, bool stretch)
    : Clickable<QWidget>(parent), asset_(asset), stretch_(stretch)
{
    setObjectName(name);
    setGeometry(place);
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage& asset = asset_.For(devicePixelRatioF());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_) {
        painter.drawImage(rect(), asset);
        return;
    }
    painter.drawImage(0, 0, asset);
}
