#pragma once

#include "ui/widgets/clickable.h"
#include "ui/widgets/zoomable.h"

#include <QLabel>

// A label of the window at its design place. A text longer than the design
// width grows the label away from its alignment (a right-aligned price grows
// to the left), as a label sized to its caption does; fitting needs the
// fonts, so it waits until the label is in view. A click runs `on_click`.
class Game_Label : public Clickable<Zoomable<QLabel>> {
public:
    Game_Label(QWidget* parent, const QString& name, QRect design, int font_size);

    // A background of its own; without one the parent shows through.
    void Set_Background(QRgb colour);
    void Set_Text_Colour(QRgb colour);
    void Set_Struck_Out(bool struck_out);
    // Only what differs from what is shown is touched.
    void Show_Text(const QString& text);
    // Where the label shows `text()`: its design place at the current zoom,
    // grown as above.
    QRect Fitted() const;

protected:
    void showEvent(QShowEvent* event) override;
    void Place() override;
    void Zoom_Changed() override;

private:
    int font_size_;
};
