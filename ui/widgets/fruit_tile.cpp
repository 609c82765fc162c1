/*
 * A clickable, zoomable square that paints a fruit picture, caching the rendered tile at device
 * resolution until the picture or resolution changes.
 */
#include "ui/widgets/fruit_tile.h"

#include "words/tile_painter.h"

#include <QPainter>

Fruit_Tile::Fruit_Tile(QWidget* parent, const QString& name, QPoint place) : Clickable<Zoomable<QWidget>>(parent)
{
    setObjectName(name);
    Set_Design(QRect(place, QSize(Size, Size)));
}

void Fruit_Tile::Set_Picture(Bitmap picture, int fruit)
{
    picture_ = std::move(picture);
    fruit_ = fruit;
    // Drops the cached tile so the next paint renders the new picture.
    tile_ = QImage();
    update();
}

void Fruit_Tile::paintEvent(QPaintEvent*)
{
    if (picture_.Empty())
        return;
    // At the device's resolution, so that a scaled desktop or a full screen
    // shows it sharp.
    const qreal ratio = devicePixelRatioF() * Zoom();
    // The tile is rebuilt when the side it needs in device pixels changes, as after a zoom or a
    // move to another screen.
    if (tile_.isNull() || tile_.width() != Tile_Side(Size, ratio)) {
        tile_ = Paint_Fruit_Tile(picture_, Size, ratio);
        // Sets the ratio so the tile draws at Size design pixels whatever its rendered width.
        tile_.setDevicePixelRatio(static_cast<qreal>(tile_.width()) / Size);
    }
    QPainter painter(this);
    To_Design(painter);
    painter.drawImage(0, 0, tile_);
}
