#include "teacher/teacher_generate.h"

#include "data/data_file.h"
#include "data/error.h"
#include "puzzle_set/catalogue_generator.h"
#include "teacher/teacher_seed.h"
#include "teacher/teacher_usage.h"

#include <QCommandLineParser>
#include <QFile>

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

int Cannot_Write(const std::string& where)
{
    std::fprintf(stderr, "kramikon-teacher: nie można zapisać %s.\n", where.c_str());
    return Exit_Wrong_Call;
}

// The whole text, and the stream closed (or flushed) without an error.
bool Write_All(const std::string& text, std::FILE* stream)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return written && std::fflush(stream) == 0;
}

int Generate(std::uint64_t seed, std::FILE* stream, const std::string& where)
{
    std::vector<Catalogue_Entry> puzzles;
    try {
        puzzles = Generate_Catalogue(seed);
    } catch (const Kramikon_Error& error) {
        std::fprintf(stderr, "kramikon-teacher: %s\n", error.what());
        return Exit_Problems;
    }
    if (!Write_All(Catalogue_Text(puzzles), stream))
        return Cannot_Write(where);
    return Exit_Success;
}

} // namespace

int Run_Generate(const QStringList& arguments)
{
    QCommandLineParser parser;
    Add_Help_Option(parser);
    const QCommandLineOption seed_option("seed", QString(), "N");
    const QCommandLineOption out_option("out", QString(), "FILE");
    parser.addOptions({seed_option, out_option});
    if (std::optional<int> ended = Read_Options(parser, arguments))
        return *ended;
    if (std::optional<int> ended = Refuse_Arguments(parser.positionalArguments()))
        return *ended;
    if (parser.isSet(out_option) && parser.value(out_option).isEmpty())
        return Usage_Failure("opcja --out wymaga nazwy pliku");
    std::optional<std::uint64_t> seed = Choose_Seed(parser, seed_option, std::numeric_limits<std::uint64_t>::max());
    if (!seed)
        return Exit_Wrong_Call;
    if (!parser.isSet(out_option))
        return Generate(*seed, stdout, "zestawu na standardowe wyjście");

    // The file is opened before the work, so that a wrong path is told at once.
    const std::string path = QFile::encodeName(parser.value(out_option)).toStdString();
    File file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return Cannot_Write("pliku " + path);
    return Generate(*seed, file.get(), "pliku " + path);
}
