// The program's options, read with no application object yet, so that
// --help and --version work where no display exists.
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int Usage_Error = 2;

const char Help_Text[] =
    "Użycie: kramikon [opcje]\n"
    "Kramikon: gra rachunkowa dla dzieci. Z rachunków klientów straganu\n"
    "oblicz ceny owoców i wpisz je do cennika.\n"
    "\n"
    "Opcje:\n"
    "  -h, --help          pokazuje tę pomoc\n"
    "  -v, --version       pokazuje wersję programu\n"
    "  --fullscreen        gra na całym ekranie (F11 albo Esc wraca do okna)\n"
    "  --kiosk             cały ekran dla pracowni szkolnej: klawisze dziecka\n"
    "                      nie zamkną gry; kończy ją nauczyciel kliknięciem\n"
    "                      w logo, gdy istnieje plik Work/A.txt\n"
    "  -platform NAZWA     wtyczka ekranu Qt, na przykład wayland, xcb\n"
    "\n"
    "Klawisze: Tab i strzałki wybierają, Enter i spacja klikają, cyfry wpisują\n"
    "cenę, F1 zasady gry, Ctrl+N nowa gra, Ctrl+M dźwięki, F11 cały ekran,\n"
    "Ctrl+Q koniec.\n";

QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int Usage_Failure(const QString& what)
{
    std::fprintf(stderr, "kramikon: %s\nPomoc: kramikon --help\n", qPrintable(what));
    return Usage_Error;
}

} // namespace

Command_Line Read_Command_Line(int argc, char* argv[])
{
    QCommandLineParser parser;
    // Qt's single-dash word options (-platform) must not split into letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    const QCommandLineOption platform("platform", QString(), "name");
    const QCommandLineOption full_screen("fullscreen");
    const QCommandLineOption kiosk("kiosk");
    parser.addOptions({help, version, platform, full_screen, kiosk});

    if (!parser.parse(Arguments(argc, argv))) {
        if (!parser.unknownOptionNames().isEmpty())
            return {Usage_Failure("nieznana opcja " + parser.unknownOptionNames().first()), false};
        return {Usage_Failure("opcja -platform wymaga nazwy wtyczki"), false}; // the only option with a value
    }
    if (!parser.positionalArguments().isEmpty())
        return {Usage_Failure("niepotrzebny argument " + parser.positionalArguments().first()), false};
    if (parser.isSet(help)) {
        std::fputs(Help_Text, stdout);
        return {0, false};
    }
    if (parser.isSet(version)) {
        std::printf("kramikon %s\n", KRAMIKON_VERSION);
        return {0, false};
    }
    Screen_Mode screen = Screen_Mode::Window;
    if (parser.isSet(kiosk))
        screen = Screen_Mode::Kiosk;
    else if (parser.isSet(full_screen))
        screen = Screen_Mode::Full_Screen;
    return {std::nullopt, parser.isSet(platform), screen};
}
