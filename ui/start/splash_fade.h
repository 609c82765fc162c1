#pragma once

// The fading of the splash window: its opacity falls by 2 a tick from fully
// opaque, and the splash closes once it is below 3 (at the 127th tick).
class Splash_Fade {
public:
    int Opacity() const { return opacity_; }
    // One tick; returns true at the tick that closes the splash.
    bool Tick();

private:
    int opacity_ = 255;
    bool visible_ = true;
};
