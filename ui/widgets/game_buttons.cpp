/*
 * Game_Button gives the window's buttons a flat look in four states, hover tracking and a
 * three-way availability that can keep a button enabled yet deaf to keys and focus. Strip_Button
 * draws one column of a four-picture strip for the current look, and Caption_Button paints a
 * rounded face with its text. Both subclasses rely on Current_Look, and Caption_Button also uses
 * the hover flag that the enter and leave handlers keep.
 */
#include "ui/widgets/game_buttons.h"

#include "ui/widgets/look.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

// The button starts out of the focus chain; only Set_Availability hands out Tab focus.
Game_Button::Game_Button(QWidget* parent, const QString& name, QRect place) : Zoomable<QAbstractButton>(parent)
{
    setObjectName(name);
    Set_Design(place);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void Game_Button::Set_Availability(Availability availability)
{
    const bool inert = availability == Availability::Inert;
    const bool enabled = availability != Availability::Disabled;
    // Nothing changes, so there is no repaint and no accessibility event.
    if (inert_ == inert && isEnabled() == enabled)
        return;
    inert_ = inert;
    setEnabled(enabled);
    // Kept enabled, so that Qt still shows its hint under the pointer; out
    // of the keys' way by its focus.
    setFocusPolicy(inert ? Qt::NoFocus : Qt::TabFocus);
    // Focus left on an inert button would still receive keys that keyPressEvent now swallows.
    if (inert && hasFocus())
        clearFocus();
    // Screen readers are told the disabled state changed, even when only inertness changed.
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    update();
}

// Disabled outranks pressed, and pressed outranks held down. The enum's values double as the
// strip's column indexes.
Game_Button::Look Game_Button::Current_Look() const
{
    if (!isEnabled())
        return Look::Disabled;
    if (isDown())
        return Look::Pressed;
    return isChecked() ? Look::Held_Down : Look::Up;
}

void Game_Button::keyPressEvent(QKeyEvent* event)
{
    // Every key is swallowed, Space included, so that the base class cannot click an inert button.
    if (inert_) {
        event->accept();
        return;
    }
    // Other keys go to the base class, which handles Space itself.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        Zoomable<QAbstractButton>::keyPressEvent(event);
        return;
    }
    event->accept();
    click();
}

// The hover flag only affects Caption_Button's face, which turns white while up.
void Game_Button::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    update();
    Zoomable<QAbstractButton>::enterEvent(event);
}

void Game_Button::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    Zoomable<QAbstractButton>::leaveEvent(event);
}

Strip_Button::Strip_Button(QWidget* parent, const QString& name, QRect place, const std::string& strip)
    : Game_Button(parent, name, place), strip_(strip)
{
}

void Strip_Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    To_Design(painter);
    // For a strip 144 device pixels wide, each state is 36 wide, and Pressed (2) reads from x =
    // 72.
    const QImage& strip = strip_.For(devicePixelRatioF() * Zoom());
    // The source is in the picture's own pixels, the target in the widget's.
    const int device_width = strip.width() / 4;
    const QRect source(static_cast<int>(Current_Look()) * device_width, 0, device_width, strip.height());
    const QSize state_size(qRound(Logical_Size(strip).width() / 4), qRound(Logical_Size(strip).height()));
    // Centred on whole pixels, as at the design size.
    const QSize size = Design().size();
    // The offset is floored by integer division. A 36×24 state in a 40×30 design sits at (2, 3).
    const QRect target(QPoint((size.width() - state_size.width()) / 2, (size.height() - state_size.height()) / 2),
                       state_size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, strip, source);
}

Caption_Button::Caption_Button(QWidget* parent, const QString& name, QRect place, const QString& caption)
    : Game_Button(parent, name, place)
{
    setText(caption);
    setFont(Game_Font(11));
}

void Caption_Button::paintEvent(QPaintEvent*)
{
    const Look look = Current_Look();
    const bool down = look == Look::Pressed || look == Look::Held_Down;
    QPainter painter(this);
    To_Design(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor face = down ? QColor(0xA9, 0xD8, 0xB5) : QColor(0xF4, 0xFB, 0xF5);
    if (look == Look::Up && Hovered())
        face = Qt::white;
    painter.setBrush(face);
    painter.setPen(QColor(0x6F, 0xA8, 0x80));
    // The half-pixel inset keeps the one-pixel outline inside the widget rather than clipped at
    // its edge.
    painter.drawRoundedRect(QRectF(Design_Rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setFont(Game_Font(11));
    painter.setPen(look == Look::Disabled ? QColor(0x9A, 0xA8, 0x9E) : Opaque(Bar_Blue));
    QRect text_area = Design_Rect();
    // Only a press in progress shifts the caption by one design pixel; a held-down toggle keeps it
    // centred.
    if (look == Look::Pressed)
        text_area.translate(1, 1);
    painter.drawText(text_area, Qt::AlignCenter, text());
}
