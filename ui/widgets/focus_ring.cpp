#include "ui/widgets/focus_ring.h"

#include "ui/widgets/look.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr double Outer_Line = 3.0;
constexpr double Inner_Line = 1.0;

} // namespace

Focus_Frame::Focus_Frame(QWidget* board) : Zoomable<QWidget>(board)
{
    setObjectName("focus_frame");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Its own connection, not the window's: focus moves while the window is
    // taken down, and the ring outlives the window's own part.
    connect(qApp, &QApplication::focusChanged, this, [this] { Follow(Focus_In_Window()); });
}

int Focus_Frame::Width(double zoom)
{
    return static_cast<int>(std::ceil((Outer_Line + Inner_Line) * zoom));
}

void Focus_Frame::Follow(QWidget* widget)
{
    if (widget != target_) {
        Watch(false);
        target_ = widget;
        Watch(true);
    }
    Place();
}

void Focus_Frame::Use_Keyboard(bool in_use)
{
    keyboard_in_use_ = in_use;
    Follow(Focus_In_Window());
}

QWidget* Focus_Frame::Focus_In_Window() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == window() ? focus : nullptr;
}

void Focus_Frame::Watch(bool on)
{
    // The control and the panels it sits in: any of them may move or hide.
    for (QWidget* widget = target_; widget != nullptr && widget != parentWidget(); widget = widget->parentWidget()) {
        if (on)
            widget->installEventFilter(this);
        else
            widget->removeEventFilter(this);
    }
}

bool Focus_Frame::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        Place();
        break;
    default:
        break;
    }
    return false;
}

void Focus_Frame::Place()
{
    QWidget* board = parentWidget();
    if (!keyboard_in_use_ || target_ == nullptr || !target_->hasFocus() || !target_->isVisibleTo(board)) {
        hide();
        return;
    }
    const int width = Width(Zoom());
    const QRect around(target_->mapTo(board, QPoint(0, 0)), target_->size());
    // A page over the whole board, the help page, is plain to see; a ring
    // could only lie over its edges.
    if (around.contains(board->rect())) {
        hide();
        return;
    }
    const QRect place = around.adjusted(-width, -width, width, width).intersected(board->rect());
    if (geometry() != place)
        setGeometry(place);
    raise();
    show();
    update();
}

void Focus_Frame::paintEvent(QPaintEvent*)
{
    const double outer = Outer_Line * Zoom();
    const double inner = Inner_Line * Zoom();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Opaque(Time_Bar_Colour), outer));
    const QRectF ring = QRectF(rect()).adjusted(outer / 2, outer / 2, -outer / 2, -outer / 2);
    painter.drawRoundedRect(ring, 4 * Zoom(), 4 * Zoom());
    painter.setPen(QPen(Opaque(White), inner));
    const double in = outer / 2 + inner / 2;
    painter.drawRoundedRect(ring.adjusted(in, in, -in, -in), 2 * Zoom(), 2 * Zoom());
}
