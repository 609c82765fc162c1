#pragma once

#include "ui/widgets/zoomable.h"

#include <QWidget>

// What a screen reader says at once when something happens that the child
// did not move the focus to: a price found right or wrong, every price found.
// It is a notification a reader speaks when it comes into view; it draws
// nothing, takes no click and no focus, so the board looks as it always did.
class Announcer : public Zoomable<QWidget> {
public:
    explicit Announcer(QWidget* board);
    // Spoken now, cutting what the reader was saying; the same words again
    // are spoken again, as the child may type the same wrong price twice.
    void Say(const QString& words);
};

// Text of the board that only a screen reader sees: the rules over the help
// page's picture, section by section, in reading order. It draws nothing and
// lets clicks through to the picture under it.
class Reading_Text : public Zoomable<QWidget> {
public:
    Reading_Text(QWidget* parent, const QString& name, QRect place, const QString& text);
};
