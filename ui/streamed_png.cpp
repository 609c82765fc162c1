/*
 * Draws an uncompressed resource PNG through libpng into a 32-row band image that is painted and
 * reused, so memory holds one band rather than the whole picture. Draw_Streamed_Png creates
 * libpng's structs over an in-memory Source; Draw_Bands reads the header, asks for 8-bit RGB or
 * RGBA and sizes the band; Draw_Rows fills and paints each band. A libpng error jumps back to the
 * setjmp of whichever helper is running, which returns false.
 */
#include "ui/streamed_png.h"

#include <QImage>
#include <QPainter>
#include <QResource>

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace {

constexpr int Band_Rows = 32;

struct Source {
    const uchar* bytes;
    qint64 size;
    qint64 at = 0;
};

void Read_Bytes(png_structp png, png_bytep out, png_size_t count)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    // A read past the end raises a libpng error, which jumps to the active setjmp instead of
    // returning.
    if (source->size - source->at < static_cast<qint64>(count))
        png_error(png, "short read");
    std::memcpy(out, source->bytes + source->at, count);
    source->at += static_cast<qint64>(count);
}

// Eight-bit RGB or RGBA rows, whatever the file stores.
void Ask_For_Rgb(png_structp png, png_infop info)
{
    const int type = png_get_color_type(png, info);
    png_set_strip_16(png);
    png_set_packing(png);
    if (type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    // The transforms take effect only after this update, so the channel count read later is that
    // of the RGB or RGBA output.
    png_read_update_info(png, info);
}

struct Header {
    int width = 0;
    int rows = 0;
    bool alpha = false;
};

// The libpng parts below jump back to their setjmp on any error: no object
// with a destructor lives in them.
bool Read_Header(png_structp png, png_infop info, Source& source, Header& header)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &source, Read_Bytes);
    png_read_info(png, info);
    // Interlaced rows arrive in several passes, which bands of finished rows cannot follow.
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return false;
    Ask_For_Rgb(png, info);
    header.width = static_cast<int>(png_get_image_width(png, info));
    header.rows = static_cast<int>(png_get_image_height(png, info));
    // Four channels after the transforms mean alpha came from the file or from its tRNS chunk.
    header.alpha = png_get_channels(png, info) == 4;
    return true;
}

bool Draw_Rows(png_structp png, QImage& band, int rows, QPainter& painter, QPointF origin)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    const qreal ratio = band.devicePixelRatio();
    for (int top = 0; top < rows; top += Band_Rows) {
        const int count = std::min(Band_Rows, rows - top);
        for (int row = 0; row < count; ++row)
            png_read_row(png, band.scanLine(row), nullptr);
        // Band rows are device pixels, so the offset divides by the ratio: at ratio 2 the second
        // band, top 32, lands 16 logical pixels down; only the count rows filled are drawn.
        painter.drawImage(origin + QPointF(0, top / ratio), band, QRect(0, 0, band.width(), count));
    }
    return true;
}

bool Draw_Bands(png_structp png, png_infop info, Source& source, QPainter& painter, QPointF origin, qreal ratio)
{
    Header header;
    if (!Read_Header(png, info, source, header))
        return false;
    QImage band(header.width, Band_Rows, header.alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    band.setDevicePixelRatio(ratio);
    return Draw_Rows(png, band, header.rows, painter, origin);
}

} // namespace

bool Draw_Streamed_Png(QPainter& painter, const QString& path, QPointF origin, qreal ratio)
{
    QResource resource(path);
    // Only an uncompressed resource gives the raw PNG bytes through data().
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return false;
    Source source{resource.data(), resource.size()};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    const bool drawn = info != nullptr && Draw_Bands(png, info, source, painter, origin, ratio);
    png_destroy_read_struct(&png, &info, nullptr);
    return drawn;
}
