// The window on the screen: in its own window or over the whole screen, the
// board scaled to fit and centred on the window's colour.
#include "ui/form.h"

#include "ui/look.h"
#include "ui/zoomable.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

void T_Form::Open()
{
    if (mode_ == Screen_Mode::Window)
        show();
    else
        Cover_The_Screen();
}

void T_Form::Cover_The_Screen()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
    // Without a window manager nobody else sizes an X window to the screen.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && screen() != nullptr)
        setGeometry(screen()->geometry());
}

void T_Form::Toggle_Full_Screen()
{
    if (mode_ == Screen_Mode::Kiosk)
        return;
    if (isFullScreen()) {
        showNormal();
        setFixedSize(Board_Width, Board_Height);
        return;
    }
    Cover_The_Screen();
}

void T_Form::resizeEvent(QResizeEvent*)
{
    Lay_Out_Board();
}

void T_Form::Lay_Out_Board()
{
    // The largest zoom that fits: 1 in the window, more on a full screen.
    zoom_ = std::min(static_cast<double>(width()) / Board_Width, static_cast<double>(height()) / Board_Height);
    const QSize board = Zoomed(QRect(0, 0, Board_Width, Board_Height), zoom_).size();
    board_->setGeometry(QRect(QPoint((width() - board.width()) / 2, (height() - board.height()) / 2), board));
    for (QWidget* widget : board_->findChildren<QWidget*>()) {
        if (auto* target = dynamic_cast<Zoom_Target*>(widget))
            target->Set_Zoom(zoom_);
    }
}

void T_Form::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Opaque(Window_Colour));
}
