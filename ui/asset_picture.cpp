/*
 * Loads built-in PNG pictures by name and keeps one pixmap per object, reloading only when the
 * device ratio moves across 1.0 between the plain file and its @2x file.
 */
#include "ui/asset_picture.h"

#include <QImageReader>

Asset_Picture::Asset_Picture(const std::string& name) : name_(QString::fromStdString(name)) {}

const QPixmap& Asset_Picture::For(qreal ratio)
{
    const bool doubled = ratio > 1.0;
    if (!pixmap_.isNull() && doubled == doubled_)
        return pixmap_;
    doubled_ = doubled;
    pixmap_ = Built_In_Png(":/pictures/" + name_ + (doubled ? "@2x.png" : ".png"));
    pixmap_.setDevicePixelRatio(doubled ? 2.0 : 1.0);
    return pixmap_;
}

QSizeF Logical_Size(const QPixmap& pixmap)
{
    return pixmap.deviceIndependentSize();
}

QPixmap Built_In_Png(const QString& path)
{
    QImageReader reader(path, "png");
    // Only the PNG reader is used; the format is not guessed from the content.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
