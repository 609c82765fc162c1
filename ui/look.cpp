/*
 * Converts the model's colours, fonts, captions and alignments into Qt values, and works out where
 * a label goes once its text is measured. Fitted_Bounds builds on Qt_Font and Shown_Text, so it
 * measures the same font and text that the label draws.
 */
#include "ui/look.h"

#include <QFontMetrics>

#include <algorithm>

QColor Qt_Colour(std::uint32_t rgb)
{
    // The model's colours carry no alpha, so the top byte is set to make each colour opaque.
    return QColor::fromRgb(static_cast<QRgb>(rgb) | 0xFF000000u);
}

QFont Qt_Font(const Font& font)
{
    // Every family other than Courier New maps to DejaVu Sans.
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

QRect Fitted_Bounds(const Label& label)
{
    QRect bounds(label.Left(), label.Top(), label.Width(), label.Height());
    const QFontMetrics metrics(Qt_Font(label.Text_Font()));
    const QString text = Shown_Text(label);
    if (label.Word_Wrap) {
        // The height given is far beyond any label, so the text is measured unclipped; the result
        // only grows the design height and never shrinks it.
        QRect needed = metrics.boundingRect(QRect(0, 0, bounds.width(), 100000), Qt::TextWordWrap, text);
        bounds.setHeight(std::max(bounds.height(), needed.height()));
        return bounds;
    }
    const int extra = metrics.horizontalAdvance(text) - bounds.width();
    // Example: a design width of 100 with text 131 wide gives extra 31; right-aligned, the left
    // edge moves 31 left; centred, the label grows 15 left and 16 right; otherwise, it grows 31
    // right.
    if (extra <= 0)
        return bounds;
    switch (label.Alignment_Of_Text) {
    case Text_Align::Right: bounds.setLeft(bounds.left() - extra); break;
    case Text_Align::Center: bounds.adjust(-extra / 2, 0, extra - extra / 2, 0); break;
    default: bounds.setWidth(bounds.width() + extra); break;
    }
    return bounds;
}
