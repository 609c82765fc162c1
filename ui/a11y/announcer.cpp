#include "ui/a11y/announcer.h"

Announcer::Announcer(QWidget* board) : Zoomable<QWidget>(board)
{
    setObjectName("announcer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    Set_Design(QRect(0, 0, 1, 1));
    hide();
}

void Announcer::Say(const QString& words)
{
    if (words.isEmpty())
        return;
    // A reader speaks a notification when it is shown, so it is shown anew
    // for every message.
    hide();
    setAccessibleName(words);
    show();
}

Reading_Text::Reading_Text(QWidget* parent, const QString& name, QRect place, const QString& text)
    : Zoomable<QWidget>(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    Set_Design(place);
    setAccessibleName(text);
}
