#pragma once

#include "words/price_row_look.h"

#include <QColor>
#include <QFont>
#include <QRgb>

// The window's colours, by what they colour; a price row's own four come
// with its look (words/price_row_look.h).
constexpr QRgb Window_Colour = 0xF0FEFF;
constexpr QRgb Game_Panel_Colour = 0xCFCDD6;
constexpr QRgb Store_Green = 0xBCE9C8;
constexpr QRgb Keypad_Green = 0xC5EBCE;  // the keypad and the message panel
constexpr QRgb Help_Colour = 0xE8E0C6;
constexpr QRgb Bar_Blue = 0x013F66;      // the two dark bars
constexpr QRgb Merchant_Red = 0x66013F;  // the same for a merchant
constexpr QRgb Time_Bar_Colour = 0xC66495;
constexpr QRgb Time_Bar_Background = 0xDCA6C8;

QColor Opaque(QRgb rgb);

// The window's font at a pixel height: Verdana in the design, DejaVu Sans
// here, which this machine has with close metrics and the Polish letters.
QFont Game_Font(int pixel_size);
