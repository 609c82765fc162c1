// The program entry: reads the command line, finds a display, seeds the
// generator, makes the application, runs the start-up checks, then the splash
// and the event loop.
#include "app/command_line.h"
#include "app/desktop.h"
#include "app/display.h"
#include "core/form.h"
#include "core/random.h"
#include "data/folders.h"
#include "ui/game_start.h"
#include "ui/qt_host.h"

#include <QApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Large blocks (file contents, pictures) go back to the system when freed.
// Left to itself glibc raises its threshold at the first such free and keeps
// every later one in the heap for good.
void Return_Large_Blocks()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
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
    Return_Large_Blocks();
    Command_Line command_line = Read_Command_Line(argc, argv);
    if (command_line.exit_code)
        return *command_line.exit_code;
    std::optional<Probe_Connection> probe = Choose_Display(command_line.platform_given);
    if (!probe) {
        Report_No_Display(argv[0]);
        return 1;
    }
    Follow_Desktop_Scale();
    Guard_Display_Opening();
    QApplication application(argc, argv);
    End_Display_Guard();
    probe->Close(); // Qt holds a connection of its own now
    QApplication::setApplicationName("Kramikon");
    Join_Desktop(application);

    Qt_Host host;
    Randomize(host.Clock_Seed());
    T_Form form(host, Running_Program_Folder());
    if (!Pass_Start_Up(form, host))
        return 1;
    Game_Start start(form, host);
    return application.exec();
}
