#include "ui/tile_painter.h"

#include <QPainter>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void Zero_Upper_Vector_Halves()
{
    _mm256_zeroupper();
}
#endif

// Qt's raster painting can leave the upper halves of the AVX registers in
// use; the plain SSE code that runs next (our scaling, zlib, libpng) then
// pays a transition penalty on every instruction, measured here at three
// times the cost of a tile. Clearing them after painting avoids it.
void Clear_Vector_State()
{
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx"))
        Zero_Upper_Vector_Halves();
#endif
}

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

// For every destination index, the source indexes (already clamped to the
// picture) and the weights that feed it, `taps` of each.
struct Taps {
    int taps = 0;
    std::vector<int> source;
    std::vector<float> weight;
};

Taps Make_Taps(int source_size, int target_size)
{
    double scale = static_cast<double>(source_size) / target_size;
    double stretch = std::max(1.0, scale);
    double radius = 2.0 * stretch;
    Taps result;
    result.taps = static_cast<int>(std::ceil(2.0 * radius)) + 1;
    result.source.resize(static_cast<std::size_t>(target_size) * result.taps);
    result.weight.resize(result.source.size());
    for (int i = 0; i < target_size; ++i) {
        double centre = (i + 0.5) * scale - 0.5;
        int first = static_cast<int>(std::ceil(centre - radius));
        std::size_t at = static_cast<std::size_t>(i) * result.taps;
        double sum = 0.0;
        for (int k = 0; k < result.taps; ++k) {
            double weight = Cubic((first + k - centre) / stretch);
            result.source[at + k] = std::clamp(first + k, 0, source_size - 1);
            result.weight[at + k] = static_cast<float>(weight);
            sum += weight;
        }
        for (int k = 0; k < result.taps; ++k)
            result.weight[at + k] = static_cast<float>(result.weight[at + k] / sum);
    }
    return result;
}

std::uint8_t Channel(float value)
{
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

} // namespace

QImage Scale_Bicubic(const Bitmap& picture, int width, int height)
{
    Clear_Vector_State();
    const Taps columns = Make_Taps(picture.width, width);
    const Taps rows = Make_Taps(picture.height, height);
    const std::size_t source_width = static_cast<std::size_t>(picture.width);

    // The picture as three planes of floats, so that each pass runs along
    // contiguous rows.
    const std::size_t plane = picture.pixels.size();
    std::vector<float> source(plane * 3);
    for (std::size_t i = 0; i < plane; ++i) {
        std::uint32_t pixel = picture.pixels[i];
        source[i] = static_cast<float>((pixel >> 16) & 0xFF);
        source[plane + i] = static_cast<float>((pixel >> 8) & 0xFF);
        source[2 * plane + i] = static_cast<float>(pixel & 0xFF);
    }
    // Vertical pass: each output row is a weighted sum of whole source rows.
    const std::size_t middle_plane = source_width * height;
    std::vector<float> middle(middle_plane * 3, 0.0f);
    for (int channel = 0; channel < 3; ++channel) {
        const float* in = &source[plane * channel];
        float* out_plane = &middle[middle_plane * channel];
        for (int y = 0; y < height; ++y) {
            float* out = out_plane + static_cast<std::size_t>(y) * source_width;
            const std::size_t at = static_cast<std::size_t>(y) * rows.taps;
            for (int k = 0; k < rows.taps; ++k) {
                const float* row = in + static_cast<std::size_t>(rows.source[at + k]) * source_width;
                const float weight = rows.weight[at + k];
                for (std::size_t x = 0; x < source_width; ++x)
                    out[x] += weight * row[x];
            }
        }
    }
    // Horizontal pass into the image.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const std::size_t offset = static_cast<std::size_t>(y) * source_width;
        const float* red = &middle[offset];
        const float* green = red + middle_plane;
        const float* blue = green + middle_plane;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(x) * columns.taps;
            float r = 0, g = 0, b = 0;
            for (int k = 0; k < columns.taps; ++k) {
                const int source_x = columns.source[at + k];
                const float weight = columns.weight[at + k];
                r += weight * red[source_x];
                g += weight * green[source_x];
                b += weight * blue[source_x];
            }
            line[x] = qRgb(Channel(r), Channel(g), Channel(b));
        }
    }
    return image;
}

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

Bitmap Paint_Fruit_Tile(const Bitmap& picture, int a, double ratio)
{
    const int side = ratio > 1.0 ? static_cast<int>(std::lround(a * ratio)) : a;
    const double scale = static_cast<double>(side) / a;
    QImage tile = Scale_Bicubic(picture, side, side);
    Draw_Tile_Mask(tile, a, QColor(0xEB, 0xEB, 0xDF), scale);
    {
        QPainter painter(&tile);
        if (side != a)
            painter.scale(scale, scale);
        QPen pen(QColor(0xBB, 0xBB, 0xBB));
        pen.setWidthF(1.0);
        Draw_Tile_Outline(painter, pen, a);
    }
    Clear_Vector_State();
    Bitmap result;
    result.width = side;
    result.height = side;
    result.pixels.resize(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(tile.constScanLine(y));
        std::copy(line, line + side, result.pixels.begin() + static_cast<std::ptrdiff_t>(y) * side);
    }
    return result;
}
