// The program entry: reads the command line, finds a display, makes the
// application, seeds the generator, runs the start-up checks and the stall's
// start-up, then the splash and the event loop.
#include "app/command_line.h"
#include "app/desktop.h"
#include "app/display.h"
#include "core/random.h"
#include "core/stall.h"
#include "data/class_set.h"
#include "data/error.h"
#include "data/runtime_folder.h"
#include "data/text_file.h"
#include "puzzle_set/set_problems.h"
#include "ui/platform/kiosk_guard.h"
#include "ui/platform/qt_host.h"
#include "ui/start/game_start.h"
#include "ui/start/start_up.h"

#include <QApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef _WIN32
#include "words/shipped_fonts.h"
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

// The game's data, found from where the program is, with the puzzles of the
// class's set or of the command line.
Program_Folders Game_Folders(const std::optional<std::string>& catalogue)
{
    return Find_Folders(QCoreApplication::applicationDirPath().toStdString() + '/', Current_Environment(), catalogue);
}

// The lines of a teacher's file, or none when it cannot be read: the
// stall's own reading has told the teacher so already.
std::optional<std::vector<std::string>> Readable_Lines(const std::string& path)
{
    try {
        return Load_Text_Lines(path);
    } catch (const Kramikon_Error&) {
        return std::nullopt;
    }
}

// A teacher's set (the class's or --catalogue) checked whole, so that a
// broken line is found before the lesson rather than by the child who
// reaches it. Only plain files and the puzzle rules: it runs on a thread.
std::optional<std::string> Teacher_Set_Problems(const Program_Folders& folders)
{
    const std::optional<std::vector<std::string>> lines = Readable_Lines(folders.catalogue);
    if (!lines)
        return std::nullopt;
    std::optional<std::vector<std::string>> levels;
    if (folders.level_file != folders.base_folder + "B.eq")
        levels = Readable_Lines(folders.level_file);
    return Set_Problems(folders.catalogue, *lines, folders.level_file, levels);
}

// Told in one box at start-up; the splash shows while a large set is
// checked. The shipped set is checked when it is built.
void Report_Set_Problems(Host& host, const Program_Folders& folders)
{
    if (folders.catalogue == folders.base_folder + "A.eq")
        return;
    if (const std::optional<std::string> problems = Behind_Splash([&] { return Teacher_Set_Problems(folders); }))
        host.Show_Error(*problems);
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
    Settle_Runtime_Folder();
    Guard_Display_Opening();
    QApplication application(argc, argv);
    probe->Close(); // Qt holds a connection of its own now
    if (const Screen_Metrics screen = Primary_Screen(); screen.width <= 0 || screen.height <= 0) {
        Report_No_Screen();
        return 1;
    }
    End_Display_Guard();
    QApplication::setApplicationName("Kramikon");
#ifdef _WIN32
    Add_Shipped_Fonts();
#endif
    Join_Desktop(application);

    // From the first box on, a kiosk's boxes hold the keys as its window does.
    std::optional<Kiosk_Guard> kiosk;
    if (command_line.screen == Screen_Mode::Kiosk)
        kiosk.emplace();
    if (std::optional<Refusal> refusal = Screen_Refusal(Primary_Screen())) {
        Show_Refusal(*refusal);
        return 1;
    }
    const Program_Folders folders = Game_Folders(command_line.catalogue);
    Qt_Host host(folders);
    Random_Generator random(host.Clock_Seed());
    Stall stall(host, random, folders);
    // The windows and the sound come after the splash's first frame.
    host.Hold_Sound();
    Open_Stall(stall, host, folders);
    Report_Set_Problems(host, folders);
    Game_Start start(stall, host, command_line.screen, kiosk ? &*kiosk : nullptr);
    return application.exec();
}
