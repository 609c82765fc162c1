// The program entry: reads the command line, finds a display, seeds the
// generator, makes the application, the main window and the splash, and runs
// the event loop.
#include "app/command_line.h"
#include "app/desktop.h"
#include "app/display.h"
#include "core/form.h"
#include "core/random.h"
#include "data/folders.h"
#include "ui/qt_host.h"
#include "ui/uGame.h"
#include "ui/uUE_Logo.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

namespace {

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
    Command_Line command_line = Read_Command_Line(argc, argv);
    if (command_line.exit_code)
        return *command_line.exit_code;
    if (!Choose_Display(command_line.platform_given)) {
        Report_No_Display(argv[0]);
        return 1;
    }
    // The window is laid out in real pixels; the screen's own setting is
    // checked at start, not compensated.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    Guard_Display_Opening();
    QApplication application(argc, argv);
    End_Display_Guard();
    QApplication::setApplicationName("Kramikon");
    Join_Desktop(application);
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
