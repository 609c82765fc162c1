/*
 * Loads built-in PNG pictures when first asked, choosing the plain or `@2x` file by device ratio,
 * and keeps one variant cached per picture.
 */
#include "ui/widgets/asset_picture.h"

#include <QImageReader>

Asset_Picture::Asset_Picture(const std::string& name) : name_(QString::fromStdString(name)) {}

const QImage& Asset_Picture::For(qreal ratio)
{
    const bool doubled = ratio > 1.0;
    // The picture is reloaded only when none is held or the ratio crosses 1.0, so ratios 1.5 and
    // 2.0 share the `@2x` image.
    if (!image_.isNull() && doubled == doubled_)
        return image_;
    doubled_ = doubled;
    image_ = Built_In_Png(":/pictures/" + name_ + (doubled ? "@2x.png" : ".png"));
    // In place: no second copy of the pixels, even for a moment.
    if (!image_.hasAlphaChannel())
        image_.convertTo(QImage::Format_RGB888);
    // With ratio 2, the `@2x` image keeps the same logical size as the plain one.
    image_.setDevicePixelRatio(doubled ? 2.0 : 1.0);
    return image_;
}

QSizeF Logical_Size(const QImage& image)
{
    return image.deviceIndependentSize();
}

QImage Built_In_Png(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
