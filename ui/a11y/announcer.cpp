#include "ui/a11y/announcer.h"

#include <algorithm>

Announcer::Announcer(QWidget* board) : Zoomable<QWidget>(board)
{
    setObjectName("announcer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    Set_Design(QRect(0, 0, 1, 1));
    hide();
    wait_.setSingleShot(true);
    QObject::connect(&wait_, &QTimer::timeout, this, [this] { Say_Waiting(); });
}

namespace {

// A screen reader's usual pace, a little slow, so that a verdict is heard
// whole before the next words come.
constexpr int Milliseconds_A_Character = 70;

} // namespace

int Announcer::Speaking_Left() const
{
    if (!since_said_.isValid())
        return 0;
    return std::max(0, speaking_ms_ - static_cast<int>(since_said_.elapsed()));
}

void Announcer::Say_After(const QString& words)
{
    if (words.isEmpty())
        return;
    waiting_ << words;
    if (!wait_.isActive())
        wait_.start(Speaking_Left());
}

void Announcer::Say_Waiting()
{
    // Something said meanwhile goes first.
    if (const int left = Speaking_Left(); left > 0) {
        wait_.start(left);
        return;
    }
    const QString words = waiting_.join(' ');
    waiting_.clear();
    Say(words);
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
    since_said_.start();
    speaking_ms_ = static_cast<int>(words.size()) * Milliseconds_A_Character;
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
