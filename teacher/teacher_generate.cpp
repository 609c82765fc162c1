/*
 * Runs the generate command: draws a catalogue from a seed, turns it into one text line per
 * puzzle, and sends the text to standard output or to the --out file. The target is refused before
 * anything is drawn, so a refused file costs no generation. A failed generation exits with
 * Exit_Problems, and a failed output exits with Exit_Wrong_Call.
 */
#include "teacher/teacher_generate.h"

#include "data/argument_bytes.h"
#include "data/error.h"
#include "data/printable_text.h"
#include "data/whole_file.h"
#include "puzzle_set/catalogue_generator.h"
#include "teacher/teacher_seed.h"
#include "teacher/teacher_targets.h"
#include "teacher/teacher_usage.h"

#include <QCommandLineParser>

#include <cstdio>
#include <limits>
#include <string>

namespace {

std::string Catalogue_Text(const std::vector<Catalogue_Entry>& puzzles)
{
    std::string text;
    for (const Catalogue_Entry& puzzle : puzzles)
        text += Catalogue_Text_Line(puzzle) + "\n";
    return text;
}

int Complain(const Kramikon_Error& error, int exit_code)
{
    std::fprintf(stderr, "kramikon-teacher: %s\n", Printable_Text(error.what()).c_str());
    return exit_code;
}

// The set, or the exit code when none could be made (reported).
std::optional<std::string> Generated_Text(std::uint64_t seed)
{
    try {
        return Catalogue_Text(Generate_Catalogue(seed));
    } catch (const Kramikon_Error& error) {
        // The caller returns Exit_Problems itself when no text comes back, so Complain's result is
        // dropped here.
        Complain(error, Exit_Problems);
        return std::nullopt;
    }
}

int To_Standard_Output(const std::string& text)
{
    // A short write and a failed flush both count as failure, so a closed pipe or a full disk
    // gives Exit_Wrong_Call instead of a silent partial set.
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (written && std::fflush(stdout) == 0)
        return Exit_Success;
    std::fprintf(stderr, "kramikon-teacher: nie można zapisać zestawu na standardowe wyjście.\n");
    return Exit_Wrong_Call;
}

// Refused before anything is drawn: a file of the game's own, or one that is
// there already when the teacher did not ask for it to be replaced.
std::optional<int> Refuse_Target(const std::string& path, bool force)
{
    try {
        Refuse_Game_Target(path, Game_Own_Places(Program_Folder()));
        Refuse_Existing(path, force);
    } catch (const Kramikon_Error& error) {
        return Complain(error, Exit_Wrong_Call);
    }
    return std::nullopt;
}

int To_File(const std::string& text, const std::string& path)
{
    try {
        Write_Whole_File(path, text);
    } catch (const Kramikon_Error& error) {
        return Complain(error, Exit_Wrong_Call);
    }
    return Exit_Success;
}

} // namespace

int Run_Generate(const QStringList& arguments)
{
    QCommandLineParser parser;
    Add_Help_Option(parser);
    const QCommandLineOption seed_option("seed", QString(), "N");
    const QCommandLineOption out_option("out", QString(), "FILE");
    const QCommandLineOption force_option("force");
    parser.addOptions({seed_option, out_option, force_option});
    if (std::optional<int> ended = Read_Options(parser, arguments))
        return *ended;
    if (std::optional<int> ended = Refuse_Arguments(parser.positionalArguments()))
        return *ended;
    // --out with an empty value is a usage error, caught before the value becomes a path.
    if (parser.isSet(out_option) && parser.value(out_option).isEmpty())
        return Usage_Failure("opcja --out wymaga nazwy pliku");
    // Without --out the value is empty; the path is built either way, but it is checked and
    // written only when --out is set.
    const std::string out = Argument_Bytes(parser.value(out_option).toStdU16String());
    if (parser.isSet(out_option))
        if (std::optional<int> ended = Refuse_Target(out, parser.isSet(force_option)))
            return *ended;
    const std::optional<Chosen_Seed> seed =
        Choose_Seed(parser, seed_option, std::numeric_limits<std::uint64_t>::max());
    if (!seed)
        return Exit_Wrong_Call;
    const std::optional<std::string> text = Generated_Text(seed->value);
    if (!text)
        return Exit_Problems;
    if (!parser.isSet(out_option))
        return To_Standard_Output(*text);
    return To_File(*text, out);
}
