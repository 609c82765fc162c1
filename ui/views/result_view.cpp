/*
 * Builds and refreshes the bands under the stall on the game panel: the result line, the score
 * panel of a timed game and the time bar. The constructor makes every widget once and starts the
 * score panel and the time bar at the same top. Show runs after each event. It updates texts,
 * accessible names and the bar's position, shows or hides the scores, and moves the bar down while
 * they show. On_Click gives the result line its click action.
 */
#include "ui/views/result_view.h"

#include "core/stall.h"
#include "ui/widgets/board_size.h"
#include "ui/widgets/game_label.h"
#include "ui/widgets/look.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/time_bar.h"
#include "ui/widgets/widget_sync.h"
#include "words/texts.h"

namespace {

// The time bar lies under the result panel when that is shown.
constexpr int Time_Bar_Top = 291;
// This is 291 + 33, the bottom of the 33-pixel score panel, so the bar sits just under it.
constexpr int Time_Bar_Top_Under_Scores = 324;

// Every score label uses font size 15 and starts with a fixed text until Show replaces it.
Game_Label* Score_Label(QWidget* parent, const QString& name, QRect place, const QString& text)
{
    auto* label = new Game_Label(parent, name, place, 15);
    label->setText(text);
    return label;
}

} // namespace

Result_View::Result_View(Panel& game_panel)
{
    result_ = new Game_Label(&game_panel, "l_Result", QRect(0, 263, Board_Width, 28), 15);
    result_->setText(QStringLiteral("?"));
    result_->Set_Text_Colour(White);
    result_->Set_Background(Bar_Blue);
    result_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The scores and the time bar start at the same top; Show moves the bar below the scores
    // whenever they are shown.
    scores_ = new Panel(&game_panel, "p_Result", QRect(0, Time_Bar_Top, Board_Width, 33), Pale_Green);
    scores_->Set_Caption(QStringLiteral("Gra na czas    "), Qt::AlignRight);
    scores_->setAccessibleName(QStringLiteral("Wyniki gry na czas"));
    best_ = Score_Label(scores_, "l_Result_Most", QRect(20, 6, 271, 18),
                        QStringLiteral("Twój najlepszy wynik to 0 punktów."));
    current_ = Score_Label(scores_, "l_Result_Actual", QRect(315, 6, 264, 18),
                           QStringLiteral("Twój aktualny wynik to 0 punktów."));
    time_ = new Time_Bar(&game_panel, "pb_Time", QRect(0, Time_Bar_Top, Board_Width, 12), Time_Limit);
}

void Result_View::On_Click(std::function<void()> action)
{
    // Replaces any action set before.
    result_->on_click = std::move(action);
}

void Result_View::Show(const Stall& stall)
{
    result_->Set_Background(stall.Merchant() ? Merchant_Red : Bar_Blue);
    const Scores& shop = stall.Score();
    result_->Show_Text(Result_Text(stall.Result()));
    Sync_Name(result_, Result_Spoken_Text(stall.Result()));
    Sync_Visible(scores_, stall.Scores_Shown());
    best_->Show_Text(Best_Score_Text(shop.best));
    current_->Show_Text(Current_Score_Text(shop.current));
    time_->Set_Position(stall.Progress());
    Sync_Place(time_, QPoint(0, stall.Scores_Shown() ? Time_Bar_Top_Under_Scores : Time_Bar_Top));
    Show_Clock(stall);
}

void Result_View::Show_Clock(const Stall& stall)
{
    // A screen reader hears the time left of a timed game, or how far along
    // the level's list the player is.
    const Game_Status& game = stall.Game();
    // This name stays when no game is on, or when an untimed game has an empty level list.
    QString clock = QStringLiteral("Zegar gry");
    if (stall.Game_On() && game.random_order)
        clock = Time_Left_Line(Time_Limit - stall.Progress());
    else if (stall.Game_On() && !stall.Level_List().empty())
        clock = Progress_Line(stall.Selected_Line() + 1, static_cast<int>(stall.Level_List().size()));
    Sync_Name(time_, clock);
}
