#pragma once

#include "ui/widgets/clickable.h"
#include "ui/widgets/zoomable.h"

#include <QRgb>
#include <QWidget>

// A panel of the window: a coloured area that holds other elements, with an
// optional bevel and caption. A click runs `on_click`.
class Panel : public Clickable<Zoomable<QWidget>> {
public:
    enum class Bevel { None, Raised, Lowered, Soft };

    Panel(QWidget* parent, const QString& name, QRect place, QRgb colour);
    void Set_Bevel(Bevel bevel, int width = 1);
    void Set_Caption(const QString& caption, Qt::Alignment alignment);
    const QString& Caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRgb colour_;
    Bevel bevel_ = Bevel::None;
    int bevel_width_ = 1;
    QString caption_;
    Qt::Alignment caption_alignment_ = Qt::AlignHCenter;
};
