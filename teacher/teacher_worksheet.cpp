#include "teacher/teacher_worksheet.h"

#include "core/random.h"
#include "data/class_set.h"
#include "data/argument_bytes.h"
#include "data/error.h"
#include "data/printable_text.h"
#include "data/whole_file.h"
#include "teacher/teacher_seed.h"
#include "teacher/teacher_usage.h"
#include "teacher/worksheet.h"
#include "teacher/worksheet_puzzles.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#ifdef _WIN32
#include "words/shipped_fonts.h"
#endif

#include <cstdio>
#include <limits>

namespace {

constexpr int Default_Count = 6;

struct Sheet_Request {
    int level = 0;
    int count = Default_Count;
    std::uint32_t seed = 0;
    std::optional<std::string> catalogue;
    std::string out;
};

std::string Local_Path(const QString& name)
{
    return Argument_Bytes(name.toStdU16String());
}

std::optional<int> Read_Count(const QString& text)
{
    bool read = false;
    const int count = text.toInt(&read);
    if (!read || count < 1 || count > Most_Sheet_Puzzles || text.trimmed() != text)
        return std::nullopt;
    return count;
}

QString Levels_Named()
{
    return QStringLiteral("rozgrzewka:1 … rozgrzewka:7 i rozgrywka:1 … rozgrywka:7 "
                          "(rozgrywka:7 to zagadki kupca, można też napisać zagadki)");
}

// The request, or the exit code when the options are wrong (reported).
struct Reading {
    std::optional<Sheet_Request> request;
    int exit_code = Exit_Success;
};

Reading Read_Request(const QStringList& arguments)
{
    QCommandLineParser parser;
    Add_Help_Option(parser);
    const QCommandLineOption level_option("level", QString(), "LEVEL");
    const QCommandLineOption count_option("count", QString(), "K");
    const QCommandLineOption seed_option("seed", QString(), "N");
    const QCommandLineOption catalogue_option("catalogue", QString(), "FILE");
    const QCommandLineOption out_option("out", QString(), "FILE");
    parser.addOptions({level_option, count_option, seed_option, catalogue_option, out_option});
    if (std::optional<int> ended = Read_Options(parser, arguments))
        return {std::nullopt, *ended};
    if (std::optional<int> ended = Refuse_Arguments(parser.positionalArguments()))
        return {std::nullopt, *ended};
    if (!parser.isSet(level_option))
        return {std::nullopt, Usage_Failure("polecenie worksheet potrzebuje opcji --level z poziomem: " + Levels_Named())};
    Sheet_Request request;
    const std::optional<int> level = Read_Sheet_Level(parser.value(level_option).toStdString());
    if (!level)
        return {std::nullopt, Usage_Failure("nie ma poziomu „" + parser.value(level_option) + "”; poziomy to " + Levels_Named())};
    request.level = *level;
    if (parser.isSet(count_option)) {
        const std::optional<int> count = Read_Count(parser.value(count_option));
        if (!count)
            return {std::nullopt, Usage_Failure("liczba zagadek „" + parser.value(count_option) +
                                                "” nie jest liczbą całkowitą od 1 do " +
                                                QString::number(Most_Sheet_Puzzles))};
        request.count = *count;
    }
    if (!parser.isSet(out_option) || parser.value(out_option).isEmpty())
        return {std::nullopt, Usage_Failure("polecenie worksheet potrzebuje pliku PDF: --out PLIK.pdf")};
    request.out = Local_Path(parser.value(out_option));
    if (parser.isSet(catalogue_option)) {
        if (parser.value(catalogue_option).isEmpty())
            return {std::nullopt, Usage_Failure("opcja --catalogue wymaga nazwy pliku")};
        request.catalogue = Local_Path(parser.value(catalogue_option));
    }
    const std::optional<std::uint64_t> seed =
        Choose_Seed(parser, seed_option, std::numeric_limits<std::uint32_t>::max());
    if (!seed)
        return {std::nullopt, Exit_Wrong_Call};
    request.seed = static_cast<std::uint32_t>(*seed);
    return {request, Exit_Success};
}

// The command that makes the same sheet again.
std::string Again(const Sheet_Request& request)
{
    std::string command = "kramikon-teacher worksheet --level " + Sheet_Level_Option(request.level) +
                          " --count " + std::to_string(request.count) + " --seed " + std::to_string(request.seed);
    if (request.catalogue)
        command += " --catalogue " + *request.catalogue;
    return command + " --out " + request.out;
}

int Complain(const Kramikon_Error& error, int exit_code)
{
    std::fprintf(stderr, "kramikon-teacher: %s\n", Printable_Text(error.what()).c_str());
    return exit_code;
}

int Make_Sheet(const Sheet_Request& request)
{
    // The game's data, as the game itself finds them beside the program.
    const Program_Folders folders = Find_Folders(
        QCoreApplication::applicationDirPath().toStdString() + '/', Current_Environment(), request.catalogue);
    Catalogue catalogue;
    try {
        Refuse_Same_File(request.out, {folders.catalogue}, "zestaw zagadek");
        Refuse_Same_File(request.out, {folders.base_b + "E.bt", folders.base_b + "D.bb"}, "obrazki gry");
        catalogue = Read_Catalogue(folders.catalogue);
    } catch (const Kramikon_Error& error) {
        return Complain(error, Exit_Wrong_Call);
    }
    Worksheet_Content content;
    content.level = request.level;
    content.seed_line = "ziarno " + std::to_string(request.seed);
    content.again = Again(request);
    try {
        Random_Generator random(request.seed);
        content.puzzles = Draw_Sheet_Puzzles(catalogue, request.level, request.count, random);
    } catch (const Kramikon_Error& error) {
        return Complain(error, Exit_Problems);
    }
    try {
        Write_Worksheet(request.out, content, folders.base_b);
    } catch (const Kramikon_Error& error) {
        return Complain(error, Exit_Wrong_Call);
    }
    return Exit_Success;
}

} // namespace

int Run_Worksheet(const QStringList& arguments)
{
    const Reading reading = Read_Request(arguments);
    if (!reading.request)
        return reading.exit_code;
    // Fonts and painting need an application, but no display: a teacher may
    // print from a server, or from a session whose QT_QPA_PLATFORM names a
    // display that is not there (Qt would abort).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QByteArray program = QByteArray::fromStdString(Local_Path(arguments.first().section(' ', 0, 0)));
    int argc = 1;
    char* argv[] = {program.data(), nullptr};
    QGuiApplication application(argc, argv);
#ifdef _WIN32
    Add_Shipped_Fonts();
#endif
    return Make_Sheet(*reading.request);
}
