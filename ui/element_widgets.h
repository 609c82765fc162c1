#pragma once

#include "core/elements.h"
#include "ui/asset_picture.h"
#include "ui/event_sink.h"

#include <QWidget>

// A widget that shows one element of the model and reports clicks on it.
// It reads the element when it paints, so the window only has to ask it to
// repaint when the element changed.
class Element_Widget : public QWidget {
public:
    Element_Widget(Element& element, Event_Sink& sink, QWidget* parent);
    Element& Model() const { return element_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool Pressed() const { return pressed_; }

    Element& element_;
    Event_Sink& sink_;

private:
    bool pressed_ = false;
};

// A label grows to fit its text, as it comes into view: fitting needs the
// fonts, which a label no one sees does not.
class Label_Widget : public Element_Widget {
public:
    using Element_Widget::Element_Widget;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

class Panel_Widget : public Element_Widget {
public:
    using Element_Widget::Element_Widget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Picture_Widget : public Element_Widget {
public:
    Picture_Widget(Element& element, Event_Sink& sink, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Asset_Picture asset_;
};

// A flat speed button: a strip of four pictures (up, disabled, pressed, held
// down) or a caption. Toggling is the game's business; the button only shows
// the state it is given and reports the click.
class Speed_Button_Widget : public Element_Widget {
public:
    Speed_Button_Widget(Element& element, Event_Sink& sink, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int State_Index() const;
    void Paint_Caption_Button(QPainter& painter);

    Asset_Picture strip_;
    bool hovered_ = false;
};

// The time bar: the bar's colour over the background's, in proportion to
// the position. Painted here rather than by a style sheet on a stock bar,
// which would load the whole style-sheet machinery for two plain fills.
// Clicks fall through to the panel below, as on a stock bar.
class Progress_Widget : public QWidget {
public:
    Progress_Widget(const Progress_Bar& bar, QWidget* parent) : QWidget(parent), bar_(bar) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Progress_Bar& bar_;
};
