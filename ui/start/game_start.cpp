/*
 * Makes the game window only after the splash has painted its first frame, so the splash shows at
 * once. Open_Game_Window attaches the new window to the host, centres it, hands it to the kiosk
 * guard, opens it, raises the splash back over it and then starts sound. The splash's reveal shows
 * the game panel only if the window exists by then.
 */
#include "ui/start/game_start.h"

#include "ui/game_window.h"
#include "ui/platform/kiosk_guard.h"
#include "ui/platform/qt_host.h"
#include "ui/start/program_icon.h"

#include <QApplication>
#include <QScreen>

Game_Start::Game_Start(Stall& stall, Qt_Host& host, Screen_Mode mode, Kiosk_Guard* guard)
    : stall_(stall), host_(host), mode_(mode), guard_(guard), splash_([this] {
          if (window_)
              window_->Show_Game_Panel();
      })
{
    splash_.After_First_Paint([this] { Open_Game_Window(); });
    splash_.show();
}

Game_Start::~Game_Start()
{
    // Clears the host's pointer before window_ is destroyed after this body, so the host is not
    // left holding a deleted window.
    host_.Attach(nullptr);
}

void Game_Start::Open_Game_Window()
{
    window_ = std::make_unique<Game_Window>(stall_, host_, host_.Fruit_Pictures(), mode_);
    host_.Attach(window_.get());
    QApplication::setWindowIcon(Program_Icon());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window_->move(screen->geometry().center() - window_->rect().center());
    if (guard_ != nullptr)
        guard_->Keep(*window_);
    window_->Open();
    // Behind the splash, also where no window manager keeps it on top.
    splash_.raise();
    host_.Start_Sound();
}
