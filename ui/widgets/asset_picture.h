#pragma once

#include <QImage>
#include <QString>

// A built-in picture, loaded when first painted in the variant that fits the
// device: the design size on a plain screen, the `@2x` rendering on any
// scaled one (drawn down smoothly below 2). Nothing is loaded before then.
// An opaque picture is held at three bytes a pixel rather than four.
class Asset_Picture {
public:
    Asset_Picture() = default;
    explicit Asset_Picture(const std::string& name);
    bool Empty() const { return name_.isEmpty(); }
    // The picture for a device of `ratio`, its device pixel ratio set.
    const QImage& For(qreal ratio);
    // Frees the pixels; the next paint loads them again.
    void Release() { image_ = QImage(); }

private:
    QString name_;
    QImage image_;
    bool doubled_ = false;
};

// A built-in PNG, read as PNG without asking every image plugin first (that
// loads them all, with their libraries, for nothing).
QImage Built_In_Png(const QString& path);

// The logical size of a picture whatever its variant.
QSizeF Logical_Size(const QImage& image);
