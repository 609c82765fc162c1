// The window on the screen: in its own window or over the whole screen, the
// board scaled to fit and centred on the window's colour.
#include "ui/game_window.h"

#include "ui/widgets/look.h"
#include "ui/platform/window_manager.h"
#include "ui/widgets/zoomable.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

void Game_Window::Open()
{
    if (mode_ == Screen_Mode::Window)
        show();
    else
        Cover_The_Screen();
}

void Game_Window::Cover_The_Screen()
{
    if (isVisible() && !isFullScreen())
        framed_place_ = geometry().topLeft();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
    // Without a window manager nobody else sizes an X window to the screen;
    // with one, that is its work, and a size set here would undo its full
    // screen, leaving a frameless window the manager thinks is normal.
    if (!Window_Manager_Sizes_Full_Screen() && screen() != nullptr)
        setGeometry(screen()->geometry());
}

void Game_Window::Toggle_Full_Screen()
{
    if (mode_ == Screen_Mode::Kiosk)
        return;
    if (isFullScreen()) {
        Leave_Full_Screen();
        return;
    }
    Cover_The_Screen();
}

void Game_Window::Leave_Full_Screen()
{
    showNormal();
    setFixedSize(Board_Width, Board_Height);
    // Back where the window was (Qt places a window by its frame but tells
    // where its inside is, so the inside's place is kept); one that started
    // on the full screen never had a place, so it goes in the middle.
    if (!framed_place_ && screen() != nullptr)
        framed_place_ = screen()->availableGeometry().center() - QPoint(Board_Width / 2, Board_Height / 2);
    if (framed_place_)
        setGeometry(QRect(*framed_place_, QSize(Board_Width, Board_Height)));
}

void Game_Window::resizeEvent(QResizeEvent*)
{
    Lay_Out_Board();
}

void Game_Window::Lay_Out_Board()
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

void Game_Window::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Opaque(Window_Colour));
}
