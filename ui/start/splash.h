#pragma once

#include "ui/start/splash_fade.h"
#include "ui/widgets/asset_picture.h"

#include <QWidget>

#include <functional>

class QTimer;

// The splash window: a banner over the start of the game that fades out in
// about two and a half seconds and then reveals the game panel.
class Splash : public QWidget {
public:
    // `reveal` runs when the splash has faded: it shows the game panel.
    explicit Splash(std::function<void()> reveal);
    // `action` runs once, as soon as the splash has been painted.
    void After_First_Paint(std::function<void()> action) { after_first_paint_ = std::move(action); }
    // Keeps the splash as it is, unfaded, until it is closed.
    void Hold();
    const Splash_Fade& Fade() const { return fade_; }
    // One fading step (the timer calls it every 20 ms).
    void t_UETimer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> reveal_;
    std::function<void()> after_first_paint_;
    Splash_Fade fade_;
    Asset_Picture banner_;
    QTimer* timer_;
};
