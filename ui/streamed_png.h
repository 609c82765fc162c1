#pragma once

#include <QPointF>
#include <QString>

class QPainter;

// Draws the built-in PNG at `path` with its top left at `origin`, one band
// of rows at a time as they are decoded, so that its pixels are never all
// in memory at once; `ratio` device pixels make one logical pixel. False,
// having drawn nothing, for a PNG this cannot stream (interlaced or not
// readable); a damaged one may stop part way.
bool Draw_Streamed_Png(QPainter& painter, const QString& path, QPointF origin, qreal ratio);
