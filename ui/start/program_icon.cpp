/*
 * Supplies the program icon through an icon engine that loads the built-in PNG of the best listed
 * size on each request and scales it when the request differs, keeping nothing decoded between
 * requests.
 */
#include "ui/start/program_icon.h"

#include "ui/widgets/asset_picture.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 6> Sizes = {16, 32, 48, 64, 128, 256};

// The smallest built-in size that covers `wanted`, else the largest.
int Best_Size(const QSize& wanted)
{
    // The longer side decides: 40 × 20 asks for side 40 and gets 48, the first size that covers
    // it; 300 × 300 passes every size and gets 256.
    const int side = std::max(wanted.width(), wanted.height());
    for (int size : Sizes) {
        if (size >= side)
            return size;
    }
    return Sizes.back();
}

class Built_In_Icon : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int best = Best_Size(size);
        QImage image = Built_In_Png(":/pictures/icon_" + QString::number(best) + ".png");
        // A 48 image asked for 40 × 40 is scaled down; KeepAspectRatio keeps it square inside a
        // request that is not square.
        if (QSize(best, best) != size)
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : Sizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine* clone() const override { return new Built_In_Icon; }
};

} // namespace

QIcon Program_Icon()
{
    return QIcon(new Built_In_Icon);
}
