#include "words/tile_painter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The horizontal span [left, right) of a rounded rectangle with corner
// circles of `radius` on the line y; empty when the line misses it.
struct Span {
    double left = 0, right = 0;
};

Span Rounded_Rect_Span(const QRectF& rect, double radius, double y)
{
    if (y < rect.top() || y >= rect.bottom())
        return {};
    double corner_y = 0;
    if (y < rect.top() + radius)
        corner_y = rect.top() + radius - y;
    else if (y > rect.bottom() - radius)
        corner_y = y - (rect.bottom() - radius);
    double inset = radius - std::sqrt(std::max(0.0, radius * radius - corner_y * corner_y));
    return {rect.left() + inset, rect.right() - inset};
}

// A rounded rectangle drawn plainly with a pen of `width`, its corners
// quarter circles of `diameter`: every pixel whose centre lies in the
// stroke takes the colour. The stroke of a circle is the ring between two
// circles, so the stroke is the area between two rounded rectangles.
void Stroke_Rounded_Rect(QImage& surface, const QRectF& rect, double diameter, double width, QRgb colour)
{
    const int surface_width = surface.width();
    const int surface_height = surface.height();
    double half = width / 2.0;
    double radius = diameter / 2.0;
    QRectF outer = rect.adjusted(-half, -half, half, half);
    QRectF inner = rect.adjusted(half, half, -half, -half);
    double inner_radius = std::max(0.0, radius - half);
    // Pixel x lies in [left, right) when its centre x + 0.5 does.
    auto first_pixel = [](double edge) { return static_cast<int>(std::ceil(edge - 0.5)); };
    for (int y = 0; y < surface_height; ++y) {
        Span out = Rounded_Rect_Span(outer, radius + half, y + 0.5);
        Span in = Rounded_Rect_Span(inner, inner_radius, y + 0.5);
        int out_first = std::clamp(first_pixel(out.left), 0, surface_width);
        int out_end = std::min(surface_width, first_pixel(out.right));
        int in_first = std::max(out_first, first_pixel(in.left));
        int in_end = std::min(out_end, first_pixel(in.right));
        if (in_end <= in_first)
            in_first = in_end = out_end;
        auto* line = reinterpret_cast<QRgb*>(surface.scanLine(y));
        std::fill(line + out_first, line + std::max(out_first, in_first), colour);
        std::fill(line + std::max(in_end, out_first), line + std::max(out_first, out_end), colour);
    }
}

} // namespace

void Draw_Tile_Mask(QImage& surface, int a, const QColor& colour, double scale)
{
    const int b = a / 3;
    const QRgb first = qRgb(0xD7, 0xE1, 0xE1);
    auto ring = [&](int i, int width, QRgb ring_colour) {
        const QRectF rect(-i, -i, a + 2 * i, a + 2 * i);
        Stroke_Rounded_Rect(surface, QRectF(rect.topLeft() * scale, rect.size() * scale), (b + i) * scale,
                            width * scale, ring_colour);
    };
    for (int i = -1; i <= 3; ++i)
        ring(i, i + 2, first);
    for (int i = 0; i <= 5; ++i)
        ring(i, i + 1, colour.rgb());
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

int Tile_Side(int a, double ratio)
{
    return ratio > 1.0 ? static_cast<int>(std::lround(a * ratio)) : a;
}

QImage Bitmap_Image(const Bitmap& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = picture.pixels.data() + static_cast<std::ptrdiff_t>(y) * picture.width;
        std::copy(row, row + picture.width, reinterpret_cast<QRgb*>(image.scanLine(y)));
    }
    return image;
}

QImage Paint_Fruit_Tile(const Bitmap& picture, int a, double ratio)
{
    const int side = Tile_Side(a, ratio);
    const double scale = static_cast<double>(side) / a;
    QImage tile = Bitmap_Image(picture).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    tile.convertTo(QImage::Format_RGB32);
    Draw_Tile_Mask(tile, a, QColor(0xEB, 0xEB, 0xDF), scale);
    QPainter painter(&tile);
    if (side != a)
        painter.scale(scale, scale);
    QPen pen(QColor(0xBB, 0xBB, 0xBB));
    pen.setWidthF(1.0);
    Draw_Tile_Outline(painter, pen, a);
    return tile;
}
