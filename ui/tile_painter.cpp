#include "ui/tile_painter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Catmull-Rom: sharp without ringing much, the usual "high-quality bicubic".
double Cubic(double x)
{
    x = std::fabs(x);
    if (x < 1.0)
        return (1.5 * x - 2.5) * x * x + 1.0;
    if (x < 2.0)
        return ((-0.5 * x + 2.5) * x - 4.0) * x + 2.0;
    return 0.0;
}

struct Tap {
    int first = 0;
    std::vector<float> weights;
};

// For every destination index, the source range and weights that feed it.
std::vector<Tap> Taps(int source_size, int target_size)
{
    double scale = static_cast<double>(source_size) / target_size;
    double stretch = std::max(1.0, scale);
    double radius = 2.0 * stretch;
    std::vector<Tap> taps(static_cast<std::size_t>(target_size));
    for (int i = 0; i < target_size; ++i) {
        double centre = (i + 0.5) * scale - 0.5;
        int first = static_cast<int>(std::ceil(centre - radius));
        int last = static_cast<int>(std::floor(centre + radius));
        Tap& tap = taps[static_cast<std::size_t>(i)];
        tap.first = first;
        double sum = 0.0;
        for (int s = first; s <= last; ++s) {
            double weight = Cubic((s - centre) / stretch);
            tap.weights.push_back(static_cast<float>(weight));
            sum += weight;
        }
        for (float& weight : tap.weights)
            weight = static_cast<float>(weight / sum);
    }
    return taps;
}

std::uint8_t Channel(float value)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0l, 255l));
}

} // namespace

QImage Scale_Bicubic(const Bitmap& picture, int width, int height)
{
    std::vector<Tap> columns = Taps(picture.width, width);
    std::vector<Tap> rows = Taps(picture.height, height);

    // Horizontal pass into floats, then vertical pass into the image.
    std::vector<float> middle(static_cast<std::size_t>(width) * picture.height * 3);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Tap& tap = columns[static_cast<std::size_t>(x)];
            float r = 0, g = 0, b = 0;
            for (std::size_t k = 0; k < tap.weights.size(); ++k) {
                int source_x = std::clamp(tap.first + static_cast<int>(k), 0, picture.width - 1);
                std::uint32_t pixel = picture.Pixel(source_x, y);
                float weight = tap.weights[k];
                r += weight * ((pixel >> 16) & 0xFF);
                g += weight * ((pixel >> 8) & 0xFF);
                b += weight * (pixel & 0xFF);
            }
            float* out = &middle[(static_cast<std::size_t>(y) * width + x) * 3];
            out[0] = r;
            out[1] = g;
            out[2] = b;
        }
    }
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const Tap& tap = rows[static_cast<std::size_t>(y)];
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            float r = 0, g = 0, b = 0;
            for (std::size_t k = 0; k < tap.weights.size(); ++k) {
                int source_y = std::clamp(tap.first + static_cast<int>(k), 0, picture.height - 1);
                const float* in = &middle[(static_cast<std::size_t>(source_y) * width + x) * 3];
                float weight = tap.weights[k];
                r += weight * in[0];
                g += weight * in[1];
                b += weight * in[2];
            }
            line[x] = qRgb(Channel(r), Channel(g), Channel(b));
        }
    }
    return image;
}

void Draw_Tile_Mask(QPainter& painter, int a, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    int b = a / 3;
    QPen pen(QColor(0xD7, 0xE1, 0xE1));
    for (int i = -1; i <= 3; ++i) {
        pen.setWidth(i + 2);
        painter.setPen(pen);
        painter.drawRoundedRect(QRect(-i, -i, a + 2 * i, a + 2 * i), (b + i) / 2.0, (b + i) / 2.0);
    }
    pen.setColor(colour);
    for (int i = 0; i <= 5; ++i) {
        pen.setWidth(i + 1);
        painter.setPen(pen);
        painter.drawRoundedRect(QRect(-i, -i, a + 2 * i, a + 2 * i), (b + i) / 2.0, (b + i) / 2.0);
    }
    painter.restore();
}

void Draw_Tile_Outline(QPainter& painter, const QPen& pen, int a)
{
    const int d = a / 3, e = a - d - 1, f = a / 6, g = a - f - 1, h = a - 1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen outline = pen;
    outline.setCapStyle(Qt::FlatCap);
    painter.setPen(outline);
    // Coordinates name pixel centres, as the arcs and edges are laid out on
    // whole pixels: pixel (x, y) is the square around (x + 0.5, y + 0.5).
    painter.translate(0.5, 0.5);
    struct Corner {
        int left, top, start;
    };
    // Start angles run clockwise from the positive x axis; Qt's run the other
    // way, in sixteenths of a degree.
    for (Corner corner : {Corner{0, 0, 180}, Corner{e, 0, 270}, Corner{e, e, 0}, Corner{0, e, 90}})
        painter.drawArc(QRectF(corner.left, corner.top, d, d), -corner.start * 16, -90 * 16);
    // Each edge covers the pixels from its first to its last point.
    painter.drawLine(QPointF(f - 0.5, 0), QPointF(g + 0.5, 0));
    painter.drawLine(QPointF(h, f - 0.5), QPointF(h, g + 0.5));
    painter.drawLine(QPointF(g + 0.5, h), QPointF(f - 0.5, h));
    painter.drawLine(QPointF(0, g + 0.5), QPointF(0, f - 0.5));
    painter.restore();
}

Bitmap Paint_Fruit_Tile(const Bitmap& picture, int a)
{
    QImage tile = Scale_Bicubic(picture, a, a);
    {
        QPainter painter(&tile);
        Draw_Tile_Mask(painter, a, QColor(0xEB, 0xEB, 0xDF));
        QPen pen(QColor(0xBB, 0xBB, 0xBB));
        pen.setWidthF(1.0);
        Draw_Tile_Outline(painter, pen, a);
    }
    Bitmap result;
    result.width = a;
    result.height = a;
    result.pixels.resize(static_cast<std::size_t>(a) * a);
    for (int y = 0; y < a; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(tile.constScanLine(y));
        std::copy(line, line + a, result.pixels.begin() + static_cast<std::ptrdiff_t>(y) * a);
    }
    return result;
}
