#pragma once

#include <QRgb>
#include <QString>

struct Price_Row;

// The colours of a price row's states, shared with the rest of the window's
// table (ui/look.h).
constexpr QRgb Pale_Green = 0xD9F2DF; // the bands, the rows, a right price
constexpr QRgb Wrong_Red = 0xFF0000;
constexpr QRgb Black = 0x000000;
constexpr QRgb White = 0xFFFFFF;

// What a price row shows of its state: the entry as money, in red and struck
// out while it is wrong, on pale green once the price is found. Decided here,
// below the window, as one function of the model that the quick tests can
// play through; the window only applies it.
struct Price_Row_Look {
    QString text;
    QRgb ink = Black;
    bool struck_out = false;
    QRgb paper = White;
};

Price_Row_Look Look_Of(const Price_Row& row);
