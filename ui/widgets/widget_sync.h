#pragma once

#include <QString>
#include <QWidget>

// Each sets a property only when it differs from what the widget shows, so
// an event that changes nothing repaints nothing and a screen reader hears
// of no change that did not happen.

inline void Sync_Visible(QWidget* widget, bool visible)
{
    if (widget->isHidden() == visible)
        widget->setVisible(visible);
}

inline void Sync_Enabled(QWidget* widget, bool enabled)
{
    if (widget->isEnabled() != enabled)
        widget->setEnabled(enabled);
}

template <class Button> void Sync_Held_Down(Button* button, bool down)
{
    if (button->isChecked() != down)
        button->setChecked(down);
}

inline void Sync_Hint(QWidget* widget, const QString& hint)
{
    if (widget->toolTip() != hint)
        widget->setToolTip(hint);
}

inline void Sync_Description(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

inline void Sync_Name(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

inline void Sync_Focus_Policy(QWidget* widget, Qt::FocusPolicy policy)
{
    if (widget->focusPolicy() != policy)
        widget->setFocusPolicy(policy);
}

// For the board's own widgets, placed in design pixels.
template <class Widget> void Sync_Place(Widget* widget, QPoint place)
{
    if (widget->Design().topLeft() != place)
        widget->Move_Design(place);
}
