#include "ui/start/splash_fade.h"

bool Splash_Fade::Tick()
{
    if (!visible_)
        return false;
    opacity_ -= 2;
    // From 255, the 126th tick leaves 3 and goes on; the 127th leaves 1 and closes.
    if (opacity_ >= 3)
        return false;
    visible_ = false;
    return true;
}
