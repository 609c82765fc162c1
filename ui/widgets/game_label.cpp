/*
 * Game_Label places a label at its design place scaled by the zoom and widens it when its text
 * overflows. The Set_ methods touch the palette or font only on a real change. Show_Text re-places
 * the label after each new text, showEvent fits it once it is visible, and Zoom_Changed rescales
 * the font before Zoomable's Set_Zoom calls Place, so fitting measures the new size.
 */
#include "ui/widgets/game_label.h"

#include "ui/widgets/look.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

Game_Label::Game_Label(QWidget* parent, const QString& name, QRect design, int font_size)
    : Clickable<Zoomable<QLabel>>(parent), font_size_(font_size)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFont(Game_Font(font_size));
    Set_Text_Colour(Black);
    Set_Design(design);
}

void Game_Label::Set_Background(QRgb colour)
{
    // Skipped when the label already fills its background with this colour.
    if (autoFillBackground() && palette().color(QPalette::Window) == Opaque(colour))
        return;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Opaque(colour));
    setPalette(colours);
    setAutoFillBackground(true);
}

void Game_Label::Set_Text_Colour(QRgb colour)
{
    if (palette().color(QPalette::WindowText) == Opaque(colour))
        return;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Opaque(colour));
    setPalette(colours);
}

void Game_Label::Set_Struck_Out(bool struck_out)
{
    if (font().strikeOut() == struck_out)
        return;
    QFont struck = font();
    struck.setStrikeOut(struck_out);
    setFont(struck);
}

void Game_Label::Show_Text(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    Place();
}

QRect Game_Label::Fitted() const
{
    // Fitting starts from the design place at the current zoom and only ever grows it.
    QRect bounds = Zoomed(Design(), Zoom());
    const QFontMetrics metrics(font());
    if (wordWrap()) {
        // A very tall box lets the wrapped text take all the height it needs, while the width
        // stays the design width.
        QRect needed = metrics.boundingRect(QRect(0, 0, bounds.width(), 100000), Qt::TextWordWrap, text());
        bounds.setHeight(std::max(bounds.height(), needed.height()));
        return bounds;
    }
    // For text 130 px wide in a 100 px box, extra is 30. Centred, the box grows 15 left and 15
    // right; an odd extra of 31 gives 15 and 16.
    const int extra = metrics.horizontalAdvance(text()) - bounds.width();
    if (extra <= 0)
        return bounds;
    if (alignment() & Qt::AlignRight)
        bounds.setLeft(bounds.left() - extra);
    else if (alignment() & Qt::AlignHCenter)
        bounds.adjust(-extra / 2, 0, extra - extra / 2, 0);
    else
        bounds.setWidth(bounds.width() + extra);
    return bounds;
}

void Game_Label::Place()
{
    // Out of view it keeps its design place: fitting would load the fonts.
    const QRect place = isVisible() ? Fitted() : Zoomed(Design(), Zoom());
    if (geometry() != place)
        setGeometry(place);
}

void Game_Label::Zoom_Changed()
{
    QFont zoomed = font();
    // At zoom 1.5, size 11 gives 16.5, which rounds to 17; the size never drops below one pixel.
    zoomed.setPixelSize(std::max(1, static_cast<int>(std::lround(font_size_ * Zoom()))));
    setFont(zoomed);
}

void Game_Label::showEvent(QShowEvent* event)
{
    // The label is fitted here because a hidden label kept its unfitted place.
    Place();
    QLabel::showEvent(event);
}
