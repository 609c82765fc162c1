#include "ui/start/splash.h"

#include "ui/platform/display_flush.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

Splash::Splash(std::function<void()> reveal)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      reveal_(std::move(reveal)), banner_("splash"), timer_(new QTimer(this))
{
    setObjectName("_Ue");
    setWindowTitle("Kramikon");
    setFixedSize(800, 600);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    timer_->setInterval(20);
    connect(timer_, &QTimer::timeout, this, &Splash::t_UETimer);
    timer_->start();
}

void Splash::Hold()
{
    timer_->stop();
}

void Splash::t_UETimer()
{
    if (!isVisible())
        return;
    bool closing = fade_.Tick();
    // Wayland lets no client fade its own window (Qt warns on every tick); there the splash just closes.
    if (!QGuiApplication::platformName().startsWith("wayland")) {
        setWindowOpacity(fade_.Opacity() / 255.0);
        Flush_Display();
    }
    if (!closing)
        return;
    timer_->stop();
    close();
    reveal_();
}

void Splash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xD9, 0xF2, 0xDF));
    // The banner panel: a raised bevel one pixel wide around the banner,
    // which loses one pixel on each side to it.
    QRect panel(0, 0, 800, 150);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(panel, banner_.For(devicePixelRatioF()));
    // The window keeps what was painted; a later repaint loads it again.
    banner_.Release();
    painter.setPen(QColor(0xFF, 0xFF, 0xFF));
    painter.drawLine(panel.topLeft(), panel.topRight());
    painter.drawLine(panel.topLeft(), panel.bottomLeft());
    painter.setPen(QColor(0x8F, 0xA8, 0x96));
    painter.drawLine(panel.bottomLeft(), panel.bottomRight());
    painter.drawLine(panel.topRight(), panel.bottomRight());
    if (after_first_paint_) {
        // After this frame has reached the screen.
        QTimer::singleShot(0, this, std::move(after_first_paint_));
        after_first_paint_ = nullptr;
    }
}
