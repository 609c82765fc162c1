// The program's options, read with no application object yet, so that
// --help and --version work where no display exists.
#include "app/command_line.h"

#include "data/argument_bytes.h"
#include "data/printable_text.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

namespace {

// Exit code for any wrong option or stray argument; help and version end with 0, so a script can
// tell a usage failure from a normal exit.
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
    "                      nie zamkną gry; kończy ją nauczyciel, trzymając\n"
    "                      Ctrl+Alt+Shift+K przez trzy sekundy\n"
    "  --catalogue PLIK    gra zagadkami z PLIKU (w układzie A.eq) zamiast\n"
    "                      zestawu klasy albo zestawu dołączonego do gry\n"
    "  -platform NAZWA     wtyczka ekranu Qt, na przykład wayland, xcb\n"
    "\n"
    "Zestaw klasy ustawia nauczyciel poleceniem kramikon-teacher use PLIK\n"
    "(kramikon-teacher status mówi, którym zestawem gra gra). Gdy zestaw klasy\n"
    "albo plik z --catalogue ma błędy, gra wymienia je na starcie.\n"
    "Więcej: man kramikon\n"
    "\n"
    "Klawisze: Tab i strzałki wybierają, Enter i spacja klikają, cyfry wpisują\n"
    "cenę, F1 zasady gry, Ctrl+N nowa gra, Ctrl+M dźwięki, F11 cały ekran,\n"
    "Ctrl+Q koniec.\n";

// Every byte of a file name kept (data/argument_bytes.h).
QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    // argv[0] is kept in the list because QCommandLineParser::parse treats the first entry as the
    // program name and skips it.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromStdU16String(Argument_Text(argv[i]));
    return arguments;
}

// A Command_Line with only exit_code set. main returns that code at once, so the other fields keep
// their defaults and are never read.
Command_Line Ended(int exit_code)
{
    Command_Line line;
    line.exit_code = exit_code;
    return line;
}

// `what` may quote an argument: a shared file's name or a pasted line must
// not reach the terminal as control bytes.
int Usage_Failure(const QString& what)
{
    // The message is passed through Printable_Text before printing. The return value is always
    // Usage_Error, so every usage failure ends the program with code 2.
    std::fprintf(stderr, "kramikon: %s\nPomoc: kramikon --help\n", Printable_Text(what.toStdU16String()).c_str());
    return Usage_Error;
}

} // namespace

// The checks run in a fixed order: parse errors, stray arguments, help, version, then an empty
// catalogue. So "--help --bogus" ends with code 2, and "-h -v" prints only the help.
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
    const QCommandLineOption catalogue("catalogue", QString(), "file");
    parser.addOptions({help, version, platform, full_screen, kiosk, catalogue});

    const QStringList arguments = Arguments(argc, argv);
    if (!parser.parse(arguments)) {
        // Only the first unknown option is named. For example, "--foo --bar" reports only foo.
        if (!parser.unknownOptionNames().isEmpty())
            return Ended(Usage_Failure("nieznana opcja " + parser.unknownOptionNames().first()));
        // The other failure: an option that takes a value came last.
        if (arguments.last().endsWith("catalogue"))
            return Ended(Usage_Failure("opcja --catalogue wymaga nazwy pliku"));
        // No other option takes a value, so a missing value that is not --catalogue's must belong
        // to -platform. For example, "kramikon --kiosk -platform" ends here.
        return Ended(Usage_Failure("opcja -platform wymaga nazwy wtyczki"));
    }
    // For example, "kramikon zestaw.eq" prints "niepotrzebny argument zestaw.eq" and ends with
    // code 2.
    if (!parser.positionalArguments().isEmpty())
        return Ended(Usage_Failure("niepotrzebny argument " + parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        std::fputs(Help_Text, stdout);
        return Ended(0);
    }
    if (parser.isSet(version)) {
        std::printf("kramikon %s\n", KRAMIKON_VERSION);
        return Ended(0);
    }
    // "--catalogue=" parses as set, but with an empty value.
    if (parser.isSet(catalogue) && parser.value(catalogue).isEmpty())
        return Ended(Usage_Failure("opcja --catalogue wymaga nazwy pliku"));
    Screen_Mode screen = Screen_Mode::Window;
    // When both --kiosk and --fullscreen are given, kiosk wins.
    if (parser.isSet(kiosk))
        screen = Screen_Mode::Kiosk;
    else if (parser.isSet(full_screen))
        screen = Screen_Mode::Full_Screen;
    // Only whether -platform was given is kept; Choose_Display uses it to leave Qt's own plugin
    // choice alone.
    Command_Line line{std::nullopt, parser.isSet(platform), screen, std::nullopt};
    if (parser.isSet(catalogue))
        line.catalogue = Argument_Bytes(parser.value(catalogue).toStdU16String());
    return line;
}
