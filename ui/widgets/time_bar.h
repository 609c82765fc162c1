#pragma once

#include "ui/widgets/zoomable.h"

#include <QWidget>

// The time bar: its colour over the background's, in proportion to the
// position. Painted here rather than by a style sheet on a stock bar, which
// would load the whole style-sheet machinery for two plain fills. Clicks fall
// through to the panel below, as on a stock bar.
class Time_Bar : public Zoomable<QWidget> {
public:
    Time_Bar(QWidget* parent, const QString& name, QRect place, int maximum);
    void Set_Position(int position);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int maximum_;
    int position_ = 0;
};
