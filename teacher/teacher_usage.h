#pragma once

#include <QStringList>

#include <optional>

class QCommandLineParser;

// What kramikon-teacher's commands share: the exit codes, the help text and
// the reading of options, with every complaint in Polish.

enum Teacher_Exit : int {
    Exit_Success = 0,
    Exit_Problems = 1,   // the catalogue checked has problems, or none could be made
    Exit_Wrong_Call = 2, // a wrong option or argument, or a file that cannot be read or written
};

// Prints "kramikon-teacher: WHY" and where to find help on stderr.
int Usage_Failure(const QString& why);

void Print_Help();

// The -h/--help option every command understands.
void Add_Help_Option(QCommandLineParser& parser);

// Reads `arguments` (a program name first, then the options of a command).
// The exit code when the program ends here: help printed, or an unknown
// option or one without its value reported.
std::optional<int> Read_Options(QCommandLineParser& parser, const QStringList& arguments);

// Reports the first argument that is no option, when there is one.
std::optional<int> Refuse_Arguments(const QStringList& positional);
