// The program entry: checks for a display, seeds the generator, makes the
// application, the main window and the splash, and runs the event loop.
#include "core/form.h"
#include "core/random.h"
#include "data/folders.h"
#include "ui/qt_host.h"
#include "ui/uGame.h"
#include "ui/uUE_Logo.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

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

QIcon Program_Icon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(":/pictures/icon_" + QString::number(size) + ".png", QSize(size, size));
    return icon;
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
    QApplication::setWindowIcon(Program_Icon());

    Qt_Host host;
    Randomize(host.Clock_Seed());
    T_Form form(host, Running_Program_Folder());
    Game_Window window(form);
    host.Attach(&window);
    window.Dispatch([&form] { form.FormCreate(); });
    if (form.Start_Refused())
        return 1;

    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->geometry().center() - window.rect().center());
    window.show();
    T_Ue splash(window);
    splash.show();
    return application.exec();
}
