/*
 * Runs the worksheet command. Read_Request turns the options into a Sheet_Request, reporting the
 * first wrong one; Run_Worksheet then starts an offscreen QGuiApplication and hands the request to
 * Make_Sheet. Make_Sheet finds the set as the game does, refuses an output that is the set, the
 * game's pictures, one of the game's own places or, without --force, an existing file, and checks
 * the set's fingerprint when one was given. It then draws the puzzles from the seed and writes the
 * PDF, whose note repeats the command that makes it again.
 */
#include "teacher/teacher_worksheet.h"

#include "core/random.h"
#include "data/class_set.h"
#include "data/argument_bytes.h"
#include "data/error.h"
#include "data/file_name.h"
#include "data/printable_text.h"
#include "data/text_file.h"
#include "data/whole_file.h"
#include "teacher/teacher_seed.h"
#include "teacher/teacher_targets.h"
#include "teacher/teacher_usage.h"
#include "teacher/worksheet.h"
#include "teacher/worksheet_puzzles.h"
#include "teacher/worksheet_reprint.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#ifdef _WIN32
#include "words/shipped_fonts.h"
#endif

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace {

constexpr int Default_Count = 6;

// Filled by Read_Request: level, out, force and the seed are always set before it returns, while
// count keeps Default_Count when --count is absent.
struct Sheet_Request {
    int level = 0;
    int count = Default_Count;
    std::uint32_t seed = 0;
    std::string seed_text; // as typed
    std::optional<std::string> catalogue;
    std::optional<std::string> fingerprint; // of the set the sheet must come from
    std::string out;
    bool force = false;
};

std::string Local_Path(const QString& name)
{
    // Used for each path (--out, --catalogue and the program name for the application's argv),
    // matching main's use of Argument_Text so that a file name keeps its bytes.
    return Argument_Bytes(name.toStdU16String());
}

std::optional<int> Read_Count(const QString& text)
{
    bool read = false;
    const int count = text.toInt(&read);
    // The trimmed comparison refuses " 6" or "6 ", which toInt would otherwise read as 6; 0,
    // negatives and anything past Most_Sheet_Puzzles are refused too.
    if (!read || count < 1 || count > Most_Sheet_Puzzles || text.trimmed() != text)
        return std::nullopt;
    return count;
}

// Eight hexadecimal digits, as the answers page prints them.
std::optional<std::string> Read_Fingerprint(const QString& text)
{
    // Lower-cased first, so "0A1B2C3D" and "0a1b2c3d" are the same fingerprint when
    // Refuse_Other_Set compares it with Set_Fingerprint's value.
    const QString lower = text.toLower();
    if (lower.size() != 8 || !std::all_of(lower.begin(), lower.end(), [](QChar c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        }))
        return std::nullopt;
    return lower.toStdString();
}

QString Levels_Named()
{
    return QStringLiteral("rozgrzewka:1 … rozgrzewka:7 i rozgrywka:1 … rozgrywka:7 "
                          "(rozgrywka:7 to zagadki kupca, można też napisać zagadki)");
}

// The request, or the exit code when the options are wrong (reported).
struct Reading {
    // Empty exactly when the command ends here; exit_code is then Exit_Success if help was
    // printed.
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
    const QCommandLineOption fingerprint_option("set-fingerprint", QString(), "XXXXXXXX");
    const QCommandLineOption force_option("force");
    parser.addOptions({level_option, count_option, seed_option, catalogue_option, out_option, fingerprint_option,
                       force_option});
    if (std::optional<int> ended = Read_Options(parser, arguments))
        return {std::nullopt, *ended};
    if (std::optional<int> ended = Refuse_Arguments(parser.positionalArguments()))
        return {std::nullopt, *ended};
    // Options are checked in this order: level, count, out, fingerprint, catalogue, seed. Only the
    // first wrong one is reported.
    if (!parser.isSet(level_option))
        return {std::nullopt, Usage_Failure("polecenie worksheet potrzebuje opcji --level z poziomem: " + Levels_Named())};
    Sheet_Request request;
    // Lower-cased before Read_Sheet_Level, so "Rozgrzewka:3" is read as "rozgrzewka:3", while a
    // complaint quotes the value as typed.
    const std::optional<int> level = Read_Sheet_Level(parser.value(level_option).toLower().toStdString());
    if (!level)
        return {std::nullopt, Usage_Failure("nie ma poziomu „" + parser.value(level_option) + "”; poziomy to " + Levels_Named())};
    request.level = *level;
    if (parser.isSet(count_option)) {
        const std::optional<int> count = Read_Count(parser.value(count_option));
        if (!count)
            return {std::nullopt, Usage_Failure("liczba zagadek musi być liczbą całkowitą od 1 do " +
                                                QString::number(Most_Sheet_Puzzles) + ", a podano „" +
                                                parser.value(count_option) + "”")};
        request.count = *count;
    }
    // An empty --out "" is refused as if the option were missing.
    if (!parser.isSet(out_option) || parser.value(out_option).isEmpty())
        return {std::nullopt, Usage_Failure("polecenie worksheet potrzebuje pliku PDF: --out PLIK.pdf")};
    request.out = Local_Path(parser.value(out_option));
    request.force = parser.isSet(force_option);
    if (parser.isSet(fingerprint_option)) {
        request.fingerprint = Read_Fingerprint(parser.value(fingerprint_option));
        if (!request.fingerprint)
            return {std::nullopt, Usage_Failure("skrót zestawu musi mieć osiem cyfr szesnastkowych, jak na stronie "
                                                "z odpowiedziami, a podano „" +
                                                parser.value(fingerprint_option) + "”")};
    }
    if (parser.isSet(catalogue_option)) {
        if (parser.value(catalogue_option).isEmpty())
            return {std::nullopt, Usage_Failure("opcja --catalogue wymaga nazwy pliku")};
        request.catalogue = Local_Path(parser.value(catalogue_option));
    }
    // Up to 4294967295, so any uint32 seed is read; a drawn one still stays within
    // Most_Fresh_Seed, and the cast below keeps every value. A bad seed has already been reported
    // inside Choose_Seed, so only the exit code is returned.
    const std::optional<Chosen_Seed> seed =
        Choose_Seed(parser, seed_option, std::numeric_limits<std::uint32_t>::max());
    if (!seed)
        return {std::nullopt, Exit_Wrong_Call};
    request.seed = static_cast<std::uint32_t>(seed->value);
    request.seed_text = seed->text;
    return {request, Exit_Success};
}

// The command that makes the same sheet again, from the same set: a set
// whose bytes differ is refused rather than giving other baskets.
std::string Again(const Sheet_Request& request, const std::string& set, const std::string& fingerprint)
{
    // The seed goes in as typed, so --seed 007 comes back as 007, and the set goes in as its
    // absolute path. --force is left out, so running it again over an existing PDF is refused
    // until it is added.
    return "kramikon-teacher worksheet --level " + Sheet_Level_Option(request.level) + " --count " +
           std::to_string(request.count) + " --seed " + request.seed_text + " --catalogue " + Shell_Word(set) +
           " --set-fingerprint " + fingerprint + " --out " + Shell_Word(request.out);
}

std::string Absolute(const std::string& path)
{
    std::error_code error;
    // std::filesystem::absolute prefixes the working folder without resolving links; if it fails,
    // the name is kept as given.
    const std::filesystem::path absolute = std::filesystem::absolute(File_Name(path), error);
    return error ? path : Name_Of(absolute);
}

// The set's bytes; when the sheet names the set it must come from, a set that
// cannot be read or is another is refused, saying which one it must be.
std::string Set_Bytes(const std::string& path, const std::optional<std::string>& wanted)
{
    std::string bytes;
    try {
        bytes = Load_Text(path);
    } catch (const Kramikon_Error& error) {
        // Without a wanted fingerprint the load error passes on unchanged; with one,
        // Refuse_Unread_Set gets its text together with the fingerprint the sheet needs.
        if (!wanted)
            throw;
        Refuse_Unread_Set(path, error.what(), *wanted);
    }
    if (wanted)
        Refuse_Other_Set(path, Set_Fingerprint(bytes), *wanted);
    return bytes;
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
    std::string fingerprint;
    // Every refusal runs before anything is drawn or written, and the set is read and parsed only
    // after the output path has passed, so a wrong --out is reported even for a faulty set.
    try {
        Refuse_Same_File(request.out, {folders.catalogue}, "zestaw zagadek");
        Refuse_Same_File(request.out, {folders.base_folder + "E.bt", folders.base_folder + "D.bb"}, "obrazki gry");
        Refuse_Game_Target(request.out, Game_Own_Places(Program_Folder()));
        Refuse_Existing(request.out, request.force);
        fingerprint = Set_Fingerprint(Set_Bytes(folders.catalogue, request.fingerprint));
        catalogue = Read_Catalogue(folders.catalogue);
    } catch (const Kramikon_Error& error) {
        // Bad paths and unreadable, foreign or faulty sets all end with Exit_Wrong_Call (2).
        return Complain(error, Exit_Wrong_Call);
    }
    const std::string set = Absolute(folders.catalogue);
    Worksheet_Content content;
    content.level = request.level;
    // seed_line goes into every footer; source and again make up the answers page's note.
    content.seed_line = "ziarno " + request.seed_text;
    content.source = set + " (skrót " + fingerprint + ")";
    content.again = Again(request, set, fingerprint);
    try {
        // The puzzles depend on this seed as well as on level, count and set, which is why Again
        // repeats all four, with the set's fingerprint.
        Random_Generator random(request.seed);
        content.puzzles = Draw_Sheet_Puzzles(catalogue, request.level, request.count, random);
    } catch (const Kramikon_Error& error) {
        // A failed draw, which the help ties to a set lacking puzzles of the asked level, ends
        // with Exit_Problems (1), not 2.
        return Complain(error, Exit_Problems);
    }
    try {
        // Write_Worksheet loads each picture before painting and writes the file only once the
        // whole PDF exists in memory, so a failure leaves any old file as it was.
        Write_Worksheet(request.out, content, folders.base_folder);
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
    // main joined the program name, a space and the command into arguments[0]; section keeps only
    // what comes before the first space.
    QByteArray program = QByteArray::fromStdString(Local_Path(arguments.first().section(' ', 0, 0)));
    // The application keeps a reference to argc and a pointer into program's data, so both are
    // locals that outlive it until Make_Sheet returns.
    int argc = 1;
    char* argv[] = {program.data(), nullptr};
    QGuiApplication application(argc, argv);
#ifdef _WIN32
    Add_Shipped_Fonts();
#endif
    return Make_Sheet(*reading.request);
}
