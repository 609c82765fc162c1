#pragma once

#include "ui/widgets/zoomable.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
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
    // Spoken when what was said last has had its time to be heard, so the
    // clock or the points never cut a verdict short; never sooner than the
    // event being handled ends.
    void Say_After(const QString& words);

private:
    // How long the reader may still be speaking what it was told last.
    int Speaking_Left() const;
    void Say_Waiting();

    QElapsedTimer since_said_;
    int speaking_ms_ = 0;
    QStringList waiting_;
    QTimer wait_;
};

// Text of the board that only a screen reader sees: the rules over the help
// page's picture, section by section, in reading order. It draws nothing and
// lets clicks through to the picture under it.
class Reading_Text : public Zoomable<QWidget> {
public:
    Reading_Text(QWidget* parent, const QString& name, QRect place, const QString& text);
};
