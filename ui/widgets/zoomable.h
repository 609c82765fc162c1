#pragma once

#include <QPainter>
#include <QRect>

#include <cmath>

// The board's geometry is the design's, in logical pixels, times a zoom: 1 in
// a window, the largest factor that fits on a full screen. Each edge is
// rounded on its own, so neighbours still meet at any zoom.
inline QRect Zoomed(QRect design, double zoom)
{
    auto at = [zoom](int value) { return static_cast<int>(std::lround(value * zoom)); };
    return QRect(QPoint(at(design.left()), at(design.top())),
                 QPoint(at(design.left() + design.width()) - 1, at(design.top() + design.height()) - 1));
}

// What the window asks of every widget of the board when the zoom changes.
class Zoom_Target {
public:
    virtual ~Zoom_Target() = default;
    virtual void Set_Zoom(double zoom) = 0;
};

// A widget of the board placed by its design geometry: it keeps that, places
// itself at the current zoom and paints in design pixels.
template <class Widget> class Zoomable : public Widget, public Zoom_Target {
public:
    using Widget::Widget;

    QRect Design() const { return design_; }
    double Zoom() const { return zoom_; }
    void Set_Design(QRect design)
    {
        design_ = design;
        Place();
    }
    void Move_Design(QPoint top_left) { Set_Design(QRect(top_left, design_.size())); }
    void Set_Zoom(double zoom) override
    {
        if (zoom == zoom_)
            return;
        zoom_ = zoom;
        Zoom_Changed();
        Place();
        this->update();
    }

protected:
    virtual void Place()
    {
        const QRect place = Zoomed(design_, zoom_);
        if (this->geometry() != place)
            this->setGeometry(place);
    }
    virtual void Zoom_Changed() {}
    // Paints from here on in design pixels.
    void To_Design(QPainter& painter) const
    {
        if (zoom_ != 1.0)
            painter.scale(zoom_, zoom_);
    }
    // The widget's own area in design pixels.
    QRect Design_Rect() const { return QRect(QPoint(0, 0), design_.size()); }

private:
    QRect design_;
    double zoom_ = 1.0;
};
