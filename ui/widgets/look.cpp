/*
 * Opaque colours from RGB values, and the window's font at a pixel height.
 */
#include "ui/widgets/look.h"

QColor Opaque(QRgb rgb)
{
    return QColor::fromRgb(rgb | 0xFF000000u);
}

QFont Game_Font(int pixel_size)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixel_size);
    return font;
}
