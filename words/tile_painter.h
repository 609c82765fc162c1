#pragma once

#include "data/bitmap.h"

#include <QColor>
#include <QImage>
#include <QPen>

class QPainter;

// The fruit tile: the pictogram scaled smoothly into a square of `a` pixels,
// its corners rounded off by light rings, then a thin grey rounded outline.
// On a device of pixel `ratio` above 1 the tile has Tile_Side(a, ratio)
// pixels a side and the same geometry scaled, drawn from the full-size
// picture. An opaque RGB32 image.
QImage Paint_Fruit_Tile(const Bitmap& picture, int a, double ratio = 1.0);
int Tile_Side(int a, double ratio);

// A picture of the store as an image of Qt's.
QImage Bitmap_Image(const Bitmap& picture);

// The rounding rings, drawn plainly (not anti-aliased) on an RGB32 surface:
// they grow outwards and cover whatever lies outside the rounded shape.
// `scale` is device pixels per tile pixel.
void Draw_Tile_Mask(QImage& surface, int a, const QColor& colour, double scale = 1.0);

// Four corner arcs and four straight edges, drawn anti-aliased.
void Draw_Tile_Outline(QPainter& painter, const QPen& pen, int a);
