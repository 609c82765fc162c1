#include "ui/look.h"

QColor Qt_Colour(std::uint32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb) | 0xFF000000u);
}

QFont Qt_Font(const Font& font)
{
    QString family = "DejaVu Sans";
    if (font.family == "Courier New")
        family = "DejaVu Sans Mono";
    QFont result(family);
    result.setPixelSize(font.pixel_size);
    result.setStrikeOut(font.struck_out);
    return result;
}

QString Shown_Text(const Element& element)
{
    QString text = QString::fromStdString(element.Text());
    if (element.Text_Font().family != "Wingdings")
        return text;
    // The hand glyphs of the symbol font: left, up, down.
    text.replace('E', QChar(0x261C));
    text.replace('G', QChar(0x261D));
    text.replace('H', QChar(0x261F));
    return text;
}

Qt::Alignment Qt_Alignment(Text_Align align)
{
    switch (align) {
    case Text_Align::Center: return Qt::AlignHCenter;
    case Text_Align::Right: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}
