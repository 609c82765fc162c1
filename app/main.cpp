// The program entry: checks for a display, seeds the generator, makes the
// application, runs the start-up checks, then the splash and the event loop.
#include "core/form.h"
#include "core/random.h"
#include "data/folders.h"
#include "ui/game_start.h"
#include "ui/qt_host.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Whether Qt will find a screen to open windows on; without one it would end
// the program with a long plugin report instead of a plain sentence.
bool Display_Available()
{
    if (std::getenv("QT_QPA_PLATFORM") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr)
        return true;
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        return false;
    std::string name = display;
    if (name[0] != ':')
        return true; // a remote display: let Qt try it
    std::string number = name.substr(1, name.find('.') - 1);
    std::error_code error;
    return std::filesystem::exists("/tmp/.X11-unix/X" + number, error);
}

// The window's layout is in logical pixels: the desktop's factor, fractional
// ones too, scales the whole window, as the system does for a fixed-pixel
// program; the start-up checks then see the logical ppi and screen size.
void Follow_Desktop_Scale()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

// Runs the game's start-up, checks included, before any window exists; the
// windows and the sound come after the first frame (Game_Start).
bool Pass_Start_Up(T_Form& form, Qt_Host& host)
{
    host.Hold_Sound();
    form.Dispatch([&form] { form.FormCreate(); });
    return !form.Start_Refused();
}

} // namespace

int main(int argc, char* argv[])
{
    if (!Display_Available()) {
        std::fprintf(stderr,
                     "Kramikon potrzebuje ekranu graficznego, a nie znalazł żadnego; bez ekranu uruchom go "
                     "przez xvfb-run, na przykład: xvfb-run -s \"-screen 0 1024x768x24\" %s\n",
                     argv[0]);
        return 1;
    }
    Follow_Desktop_Scale();
    QApplication application(argc, argv);
    QApplication::setApplicationName("Kramikon");

    Qt_Host host;
    Randomize(host.Clock_Seed());
    T_Form form(host, Running_Program_Folder());
    if (!Pass_Start_Up(form, host))
        return 1;
    Game_Start start(form, host);
    return application.exec();
}
