#pragma once

#include "data/bitmap.h"
#include "ui/widgets/clickable.h"
#include "ui/widgets/zoomable.h"

#include <QImage>
#include <QWidget>

// A fruit tile of a basket or of the price list: the fruit's pictogram,
// scaled and rounded off (Paint_Fruit_Tile) at the device's resolution, so it
// is sharp at any scale; drawn again when the scale changes. A click runs
// `on_click`.
class Fruit_Tile : public Clickable<Zoomable<QWidget>> {
public:
    static constexpr int Size = 36;

    Fruit_Tile(QWidget* parent, const QString& name, QPoint place);
    // The pictogram of `fruit` (0 … 11), as the picture store holds it.
    void Set_Picture(Bitmap picture, int fruit);
    int Fruit() const { return fruit_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bitmap picture_;
    int fruit_ = -1;
    QImage tile_; // the painted tile, at the ratio it was painted for
};
