#include "ui/views/menu_view.h"

#include "core/stall.h"
#include "ui/widgets/board_size.h"
#include "ui/widgets/look.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/widget_sync.h"
#include "words/texts.h"

#include <algorithm>

Menu_View::Menu_View(Panel& game_panel) : game_panel_(game_panel)
{
    band_ = new Panel(&game_panel_, "p_Menu", QRect(0, 0, Board_Width, 63), Pale_Green);
    band_->setAccessibleName(QStringLiteral("Menu"));
    logo_ = new Picture(band_, "i_Logo", QRect(0, 0, 242, 63), "logo");
    logo_->setAccessibleName(QStringLiteral("Kramikon"));
    start_ = new Strip_Button(band_, "tb_Start", QRect(242, 0, 63, 63), "tb_start");
    start_->setCheckable(true);
    mode_ = new Strip_Button(band_, "tb_Warm_Play", QRect(305, 0, 88, 63), "tb_warm_play");
    mode_->setCheckable(true);
    // The hover guard follows the pointer without a button.
    mode_->setMouseTracking(true);
    // One group of which exactly one is down.
    for (int k = 0; k < Level_Buttons; ++k) {
        auto* level = new Strip_Button(band_, QStringLiteral("tb_Level_%1").arg(k), QRect(444 + 50 * k, 0, 50, 63),
                                       "level_" + std::to_string(k + 1));
        level->setCheckable(true);
        level->setAutoExclusive(true);
        level->setToolTip(Level_Hint(k));
        level->setAccessibleName(QStringLiteral("Poziom %1").arg(k + 1));
        level->setMouseTracking(true);
        levels_[static_cast<std::size_t>(k)] = level;
    }
    levels_[0]->setChecked(true);
}

void Menu_View::Add_Lower_Band()
{
    credit_ = new Picture(&game_panel_, "i_Projekt", QRect(20, 470, 70, 70), "project", true);
    credit_->setToolTip(Credit_Text());
    credit_->setAccessibleName(QStringLiteral("O grze"));
    // The credit hint follows the pointer without a button.
    credit_->setMouseTracking(true);
    help_ = new Strip_Button(&game_panel_, "tb_Help", QRect(621, 470, 160, 70), "tb_help");
    help_->setToolTip(QStringLiteral("Zasady gry"));
    help_->setAccessibleName(QStringLiteral("Zasady gry"));
    sound_ = new Strip_Button(&game_panel_, "tb_Sound", QRect(570, 483, 45, 45), "tb_sound");
    sound_->setCheckable(true);
    sound_->setToolTip(QStringLiteral("Włącz / wyłącz dźwięki"));
}

void Menu_View::On_Start(std::function<void()> action)
{
    QObject::connect(start_, &QAbstractButton::clicked, start_, [action = std::move(action)] { action(); });
}

void Menu_View::On_Mode(std::function<void()> action)
{
    QObject::connect(mode_, &QAbstractButton::clicked, mode_, [action = std::move(action)] { action(); });
}

void Menu_View::On_Level(std::function<void(int level)> action)
{
    for (int k = 0; k < Level_Buttons; ++k) {
        Strip_Button* level = Level(k);
        QObject::connect(level, &QAbstractButton::clicked, level, [action, k] { action(k); });
    }
}

void Menu_View::On_Sound(std::function<void()> action)
{
    QObject::connect(sound_, &QAbstractButton::clicked, sound_, [action = std::move(action)] { action(); });
}

void Menu_View::On_Help(std::function<void()> action)
{
    QObject::connect(help_, &QAbstractButton::clicked, help_, [action = std::move(action)] { action(); });
}

void Menu_View::On_Logo(std::function<void()> action)
{
    logo_->on_click = std::move(action);
}

void Menu_View::Show(const Stall& stall)
{
    const Game_Status& game = stall.Game();
    Sync_Held_Down(mode_, stall.Chosen_Mode() == Mode::Play);
    mode_->Set_Availability(Choice_Availability(stall, *mode_));
    for (int k = 0; k < Level_Buttons; ++k) {
        Strip_Button* level = Level(k);
        Sync_Held_Down(level, k == game.button);
        level->Set_Availability(Choice_Availability(stall, *level));
    }
    Show_Start(stall);
    Sync_Held_Down(sound_, stall.Sound_Muted());
    Sync_Hint(mode_, Mode_Hint(stall.Waiting(), stall.Chosen_Mode()));
    Sync_Enabled(start_, stall.Start_Allowed());
    Sync_Name(start_, Start_Hint(stall.Game_On(), stall.Played_Before()));
    Sync_Name(mode_, Mode_Name(stall.Chosen_Mode()));
    Sync_Name(sound_, Sound_Button_Name(stall.Sound_Muted()));
}

Game_Button::Availability Menu_View::Choice_Availability(const Stall& stall, const Strip_Button& button) const
{
    // Under the pointer, the hover guard shows the player that the choice
    // waits; elsewhere nothing changes on screen, but neither a click nor a
    // key reaches the button.
    const int index = Guard_Index(&button);
    if (index >= 0 && guarded_[static_cast<std::size_t>(index)])
        return Game_Button::Availability::Disabled;
    return stall.Choosing_Allowed() ? Game_Button::Availability::Available : Game_Button::Availability::Inert;
}

void Menu_View::Show_Start(const Stall& stall)
{
    Sync_Held_Down(start_, stall.Game_On());
    // A key that walks back from the price list must not give up a game by
    // chance: while a puzzle is on, the start toggle takes the mouse and
    // Ctrl+N, not Tab.
    const bool puzzle_on = stall.Game_On() && stall.Game().state != Game_State::Riddles_Done;
    Sync_Focus_Policy(start_, puzzle_on ? Qt::NoFocus : Qt::TabFocus);
    // The riddle level waits for a merchant: the hint, and a screen reader on
    // the start toggle and the level's button, say what opens it.
    const QString locked = Riddles_Locked_Text(stall.Merchant_Threshold());
    const bool allowed = stall.Start_Allowed();
    Sync_Hint(start_, allowed ? Start_Hint(stall.Game_On(), stall.Played_Before()) : locked);
    Sync_Description(start_, allowed ? QString() : locked);
    // The last level of warm-up is no riddle: only play mode's waits.
    const bool riddles_wait = stall.Chosen_Mode() == Mode::Play && !stall.Merchant();
    Sync_Description(Level(Level_Buttons - 1), riddles_wait ? locked : QString());
}

int Menu_View::Guard_Index(const QObject* widget) const
{
    for (int k = 0; k < Level_Buttons; ++k) {
        if (Level(k) == widget)
            return k;
    }
    return widget == mode_ ? Level_Buttons : -1;
}

void Menu_View::Set_Guarded(int index, bool guarded)
{
    guarded_[static_cast<std::size_t>(index)] = guarded;
}

bool Menu_View::Lift_Guards()
{
    if (std::none_of(guarded_.begin(), guarded_.end(), [](bool guarded) { return guarded; }))
        return false;
    guarded_.fill(false);
    return true;
}

bool Menu_View::Is_Credit(const QObject* widget) const
{
    return widget == credit_;
}
