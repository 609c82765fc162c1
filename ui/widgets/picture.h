#pragma once

#include "ui/widgets/asset_picture.h"
#include "ui/widgets/clickable.h"
#include "ui/widgets/zoomable.h"

#include <QWidget>

// A built-in picture of the window, drawn at its own size from the top left
// corner, or stretched over the whole element. A click runs `on_click`.
class Picture : public Clickable<Zoomable<QWidget>> {
public:
    Picture(QWidget* parent, const QString& name, QRect place, const std::string& asset, bool stretch = false);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Asset_Picture asset_;
    bool stretch_;
};
