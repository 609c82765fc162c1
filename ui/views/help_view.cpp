#include "ui/views/help_view.h"

#include "ui/a11y/announcer.h"
#include "ui/widgets/board_size.h"
#include "ui/widgets/look.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/widget_sync.h"
#include "words/help_text.h"

Help_View::Help_View(QWidget& board, std::int32_t merchant_threshold)
{
    // Out of view until the start shows it, filling the board.
    page_ = new Panel(&board, "_Help", QRect(800, 309, Board_Width, Board_Height), Help_Colour);
    page_->setAccessibleName(QStringLiteral("Zasady gry"));
    picture_ = new Picture(page_, "i_Help", QRect(0, 0, Board_Width, Board_Height), "help");
    picture_->setAccessibleName(QStringLiteral("Zasady gry: kliknij albo naciśnij Enter, aby zamknąć"));
    // The page's words over its picture, for a child who hears them. The page
    // takes the keys while it is up, so Tab stays on it.
    int n = 1;
    for (const Help_Section& section : Help_Sections(merchant_threshold))
        new Reading_Text(page_, QStringLiteral("help_section_%1").arg(n++), section.place, section.text);
    page_->setFocusPolicy(Qt::TabFocus);
}

void Help_View::On_Click(std::function<void()> action)
{
    page_->on_click = action;
    picture_->on_click = std::move(action);
}

void Help_View::Show(bool help_shown)
{
    // The help page covers the board.
    Sync_Place(page_, QPoint(0, 0));
    Sync_Visible(page_, help_shown);
}
