#pragma once

#include <QMouseEvent>

#include <functional>

// A widget that runs `on_click` when the left button is pressed and released
// on it, as a button does. The press is taken either way, so the widget
// below never sees it.
template <class Widget> class Clickable : public Widget {
public:
    using Widget::Widget;
    std::function<void()> on_click;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool clicked =
            pressed_ && event->button() == Qt::LeftButton && this->rect().contains(event->position().toPoint());
        pressed_ = false;
        if (clicked && on_click)
            on_click();
    }

private:
    bool pressed_ = false;
};
