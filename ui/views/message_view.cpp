/*
 * Builds the message panel on the board, with a message label over four stacked choice buttons,
 * and keeps it in step with the stall. The constructor makes every widget once. On_Choice wires
 * each button's click to one callback, passing that button's own Choice. Show is called after each
 * event and refreshes the text, the place, the visibility and whether the next level may be taken.
 * Choices and First_Choice give focus handling the buttons in the same top-to-bottom order.
 */
#include "ui/views/message_view.h"

#include "core/stall.h"
#include "ui/widgets/game_buttons.h"
#include "ui/widgets/game_label.h"
#include "ui/widgets/look.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/widget_sync.h"
#include "words/texts.h"

namespace {

// Where the message panel comes up.
constexpr QPoint Message_Place(338, 310);

} // namespace

Message_View::Message_View(QWidget& board, bool game_closes)
{
    // At x 805 the panel starts past the 794-pixel board width, so it lies off the board until
    // Show first moves it to Message_Place.
    panel_ = new Panel(&board, "_Message", QRect(805, 143, 172, 148), Keypad_Green);
    panel_->Set_Bevel(Panel::Bevel::Soft, 3);
    panel_->setAccessibleName(QStringLiteral("Wiadomość"));
    message_ = new Game_Label(panel_, "l_Message", QRect(2, 2, 168, 39), 11);
    message_->setText(Message_Text(Message::None));
    message_->Set_Text_Colour(White);
    message_->Set_Background(Bar_Blue);
    message_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message_->setWordWrap(true);
    same_ = new Caption_Button(panel_, "sb_Same", QRect(2, 48, 168, 24), QStringLiteral("Ten sam poziom"));
    next_ = new Caption_Button(panel_, "sb_Next", QRect(2, 72, 168, 24), QStringLiteral("Następny poziom"));
    choose_ = new Caption_Button(panel_, "SpeedButton1", QRect(2, 96, 168, 24), QStringLiteral("Sam wybiorę poziom"));
    close_ = new Caption_Button(panel_, "sb_Close", QRect(2, 120, 168, 24), QStringLiteral("Koniec gry"));
    // Only the description a screen reader hears changes; the caption reads the same either way.
    if (!game_closes)
        close_->setAccessibleDescription(QStringLiteral("Wraca do wyboru poziomu."));
}

void Message_View::On_Choice(std::function<void(Choice choice)> action)
{
    const std::pair<Caption_Button*, Choice> choices[] = {{same_, Choice::Same_Level},
                                                          {next_, Choice::Next_Level},
                                                          {choose_, Choice::Choose_Level},
                                                          {close_, Choice::End_Game}};
    // The init-capture copies `choice` because a C++17 lambda cannot capture a structured binding
    // directly.
    for (auto [button, choice] : choices)
        QObject::connect(button, &QAbstractButton::clicked, button, [action, choice = choice] { action(choice); });
}

void Message_View::Show(const Stall& stall, bool help_shown)
{
    Sync_Enabled(next_, stall.Next_Level_Allowed());
    const Message message = stall.Message_Shown();
    // With no message, the last text and place are kept and the panel is only hidden.
    if (message != Message::None) {
        message_->Show_Text(Message_Text(message));
        Sync_Place(panel_, Message_Place);
    }
    // The help page hides the panel even while a message stands.
    Sync_Visible(panel_, message != Message::None && !help_shown);
}

std::vector<QWidget*> Message_View::Choices() const
{
    return {same_, next_, choose_, close_};
}
