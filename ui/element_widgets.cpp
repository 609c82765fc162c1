/*
 * Qt widgets that draw one element of the model each, reading the element at paint time through a
 * cast to its concrete type. The base class turns a left press and a release inside the widget
 * into one Click on the sink. Labels fit their bounds when shown, speed buttons pick one of four
 * states from a strip or draw a caption, and the time bar fills in proportion to its position.
 */
#include "ui/element_widgets.h"

#include "ui/look.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

Element_Widget::Element_Widget(Element& element, Event_Sink& sink, QWidget* parent)
    : QWidget(parent), element_(element), sink_(sink)
{
    setObjectName(QString::fromStdString(element.Name()));
    // Without this, move events reach the widget only while a button is held.
    if (element.On_Mouse_Move != nullptr)
        setMouseTracking(true);
}

void Element_Widget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    update();
}

void Element_Widget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    update();
    // A release outside the widget clears the press and repaints, but reports no click.
    if (rect().contains(event->position().toPoint()))
        sink_.Click(element_);
}

void Label_Widget::paintEvent(QPaintEvent*)
{
    // The cast is unchecked: the widget must be built over a Label.
    const auto& label = static_cast<const Label&>(element_);
    QPainter painter(this);
    if (!label.Transparent)
        painter.fillRect(rect(), Qt_Colour(label.Colour()));
    painter.setFont(Qt_Font(label.Text_Font()));
    painter.setPen(Qt_Colour(label.Text_Font().colour));
    // The label sets the horizontal alignment; the text always starts at the top.
    int flags = static_cast<int>(Qt_Alignment(label.Alignment_Of_Text)) | Qt::AlignTop;
    if (label.Word_Wrap)
        flags |= Qt::TextWordWrap;
    painter.drawText(rect(), flags, Shown_Text(label));
}

void Label_Widget::showEvent(QShowEvent*)
{
    const QRect bounds = Fitted_Bounds(static_cast<const Label&>(element_));
    if (geometry() != bounds)
        setGeometry(bounds);
}

namespace {

// Draws `width` nested outlines, shrinking one pixel on each side per pass. Raised puts the light
// colour top and left, lowered swaps them. Width 2 on a 10 × 10 area draws at 0..9 and then at
// 1..8.
void Draw_Bevel(QPainter& painter, QRect area, bool raised, int width, const QColor& base)
{
    QColor light = base.lighter(125);
    QColor dark = base.darker(140);
    for (int i = 0; i < width; ++i) {
        painter.setPen(raised ? light : dark);
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.setPen(raised ? dark : light);
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.drawLine(area.topRight(), area.bottomRight());
        area.adjust(1, 1, -1, -1);
    }
}

} // namespace

void Panel_Widget::paintEvent(QPaintEvent*)
{
    const auto& panel = static_cast<const Panel&>(element_);
    QPainter painter(this);
    QColor colour = Qt_Colour(panel.Colour());
    painter.fillRect(rect(), colour);
    // Raised and Soft both count as raised; only Soft uses Bevel_Width, the others are one pixel
    // wide.
    if (panel.Border != Bevel::None)
        Draw_Bevel(painter, rect().adjusted(0, 0, -1, -1), panel.Border != Bevel::Lowered,
                   panel.Border == Bevel::Soft ? panel.Bevel_Width : 1, colour);
    if (panel.Text().empty())
        return;
    painter.setFont(Qt_Font(panel.Text_Font()));
    painter.setPen(Qt_Colour(panel.Text_Font().colour));
    painter.drawText(rect(), static_cast<int>(Qt_Alignment(panel.Caption_Alignment)) | Qt::AlignVCenter,
                     Shown_Text(panel));
}

Picture_Widget::Picture_Widget(Element& element, Event_Sink& sink, QWidget* parent)
    : Element_Widget(element, sink, parent)
{
    const auto& picture = static_cast<const Picture&>(element);
    // With no asset name, asset_ stays empty and the widget shows only computed pixels, if any.
    if (!picture.Asset.empty())
        asset_ = Asset_Picture(picture.Asset);
}

void Picture_Widget::paintEvent(QPaintEvent*)
{
    const auto& picture = static_cast<const Picture&>(element_);
    QPainter painter(this);
    const Bitmap& pixels = picture.Pixels();
    // Computed pixels take precedence over the asset picture.
    if (!pixels.Empty()) {
        // A tile painted at the device's resolution covers the element.
        QImage image(reinterpret_cast<const uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
                     pixels.width * 4, QImage::Format_RGB32);
        // The ratio maps the bitmap onto the element: 140 pixels on a 70-wide element gives 2.0,
        // so the image covers 70 logical pixels.
        image.setDevicePixelRatio(static_cast<qreal>(pixels.width) / picture.Width());
        painter.drawImage(0, 0, image);
        return;
    }
    if (asset_.Empty())
        return;
    const QImage& asset = asset_.For(devicePixelRatioF());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretch scales to the widget; otherwise the picture keeps its own logical size at the top
    // left.
    if (picture.Stretch) {
        painter.drawImage(rect(), asset);
        return;
    }
    painter.drawImage(0, 0, asset);
}

Speed_Button_Widget::Speed_Button_Widget(Element& element, Event_Sink& sink, QWidget* parent)
    : Element_Widget(element, sink, parent)
{
    const auto& button = static_cast<const Speed_Button&>(element);
    if (!button.Strip.empty())
        strip_ = Asset_Picture(button.Strip);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

// Disabled wins over everything. Pressed shows only while the pointer is still over the button; a
// press dragged away shows held down or up. The indices follow the strip's order.
int Speed_Button_Widget::State_Index() const
{
    const auto& button = static_cast<const Speed_Button&>(element_);
    if (!isEnabled())
        return 1;
    if (Pressed() && hovered_)
        return 2;
    return button.Down() ? 3 : 0;
}

void Speed_Button_Widget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (strip_.Empty()) {
        Paint_Caption_Button(painter);
        return;
    }
    const QImage& strip = strip_.For(devicePixelRatioF());
    // The source is in the picture's own pixels, the target in the widget's.
    const int device_width = strip.width() / 4;
    QRect source(State_Index() * device_width, 0, device_width, strip.height());
    const QSize state_size(qRound(Logical_Size(strip).width() / 4), qRound(Logical_Size(strip).height()));
    // Centred on whole pixels, as at the design size.
    QRect target(QPoint((width() - state_size.width()) / 2, (height() - state_size.height()) / 2), state_size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, strip, source);
}

void Speed_Button_Widget::Paint_Caption_Button(QPainter& painter)
{
    const auto& button = static_cast<const Speed_Button&>(element_);
    int state = State_Index();
    painter.setRenderHint(QPainter::Antialiasing);
    // Pressed and held down share the green face; an up button under the pointer turns white.
    QColor face = state == 2 || state == 3 ? QColor(0xA9, 0xD8, 0xB5) : QColor(0xF4, 0xFB, 0xF5);
    if (state == 0 && hovered_)
        face = Qt::white;
    painter.setBrush(face);
    painter.setPen(QColor(0x6F, 0xA8, 0x80));
    // The half-pixel inset puts the one-pixel antialiased outline on pixel centres inside the
    // widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setFont(Qt_Font(button.Text_Font()));
    painter.setPen(state == 1 ? QColor(0x9A, 0xA8, 0x9E) : QColor(0x01, 0x3F, 0x66));
    QRect text_area = rect();
    // The pressed caption moves one pixel down and right.
    if (state == 2)
        text_area.translate(1, 1);
    painter.drawText(text_area, Qt::AlignCenter, Shown_Text(button));
}

void Speed_Button_Widget::enterEvent(QEnterEvent* event)
{
    // hovered_ feeds State_Index; update repaints with the new state.
    hovered_ = true;
    update();
    Element_Widget::enterEvent(event);
}

void Speed_Button_Widget::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    Element_Widget::leaveEvent(event);
}

void Progress_Widget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt_Colour(bar_.Background_Colour()));
    // A maximum of zero or less shows only the background and avoids a division by zero.
    if (bar_.Maximum <= 0)
        return;
    // The position is clamped: 30 of 120 on a 200-wide bar fills 50 pixels, −5 fills none, and 150
    // fills the whole bar.
    const double ratio = double(std::clamp(bar_.Position(), 0, bar_.Maximum)) / bar_.Maximum;
    const int filled = static_cast<int>(width() * ratio);
    painter.fillRect(QRect(0, 0, filled, height()), Qt_Colour(bar_.Bar_Colour()));
}
