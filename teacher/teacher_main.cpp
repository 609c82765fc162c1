// kramikon-teacher: the teacher's tools for the game's puzzle catalogue. The
// command comes first; the options of the program as a whole are --help and
// --version. Read without an application object: no display is needed, and
// worksheet makes its own, off any screen.
#include "data/argument_bytes.h"
#include "data/runtime_folder.h"
#include "teacher/teacher_check.h"
#include "teacher/teacher_class_set.h"
#include "teacher/teacher_generate.h"
#include "teacher/teacher_usage.h"
#include "teacher/teacher_worksheet.h"

#include <QCommandLineParser>

#include <csignal>
#include <cstdio>

namespace {

// Every byte of a file name kept (data/argument_bytes.h).
QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromStdU16String(Argument_Text(argv[i]));
    return arguments;
}

int Run_Program_Options(const QStringList& arguments)
{
    QCommandLineParser parser;
    Add_Help_Option(parser);
    const QCommandLineOption version(QStringList{"v", "version"});
    parser.addOption(version);
    if (std::optional<int> ended = Read_Options(parser, arguments))
        return *ended;
    if (std::optional<int> ended = Refuse_Arguments(parser.positionalArguments()))
        return *ended;
    if (!parser.isSet(version))
        return Usage_Failure("brak polecenia: check, generate, worksheet, use albo status");
    std::printf("kramikon-teacher %s\n", KRAMIKON_VERSION);
    return Exit_Success;
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef SIGXFSZ
    // A file size limit (ulimit -f) then fails the write, which keeps the
    // old file, instead of killing the program half way.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    Settle_Runtime_Folder();
    const QStringList arguments = Arguments(argc, argv);
    if (arguments.size() < 2)
        return Usage_Failure("brak polecenia: check, generate, worksheet, use albo status");
    const QString command = arguments[1];
    // A command's parser reads the rest as if it were a program of its own.
    QStringList rest = arguments.mid(2);
    rest.prepend(arguments[0] + " " + command);
    if (command == "check")
        return Run_Check(rest);
    if (command == "generate")
        return Run_Generate(rest);
    if (command == "worksheet")
        return Run_Worksheet(rest);
    if (command == "use")
        return Run_Use(rest);
    if (command == "status")
        return Run_Status(rest);
    if (command.startsWith('-'))
        return Run_Program_Options(arguments);
    return Usage_Failure("nieznane polecenie " + command);
}
