#pragma once

#include "core/splash_fade.h"
#include "ui/asset_picture.h"

#include <QWidget>

class Game_Window;
class QTimer;

// The splash window: a banner over the start of the game that fades out in
// about two and a half seconds and then reveals the game panel.
class T_Ue : public QWidget {
public:
    explicit T_Ue(Game_Window& game);
    const Splash_Fade& Fade() const { return fade_; }
    // One fading step (the timer calls it every 20 ms).
    void t_UETimer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Game_Window& game_;
    Splash_Fade fade_;
    Asset_Picture banner_;
    QTimer* timer_;
};
