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
    "  -platform NAZWA     wtyczka ekranu Qt, na przykład wayland, xcb\n";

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
    parser.addOptions({help, version, platform});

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
    return {std::nullopt, parser.isSet(platform)};
}
