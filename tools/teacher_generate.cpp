/*
 * Runs the generate command: it reads --seed and --out, takes the seed given or draws one and
 * reports it on standard error, builds the puzzle catalogue from that seed and writes one text
 * line per puzzle to standard output or the file. A bad call or output that cannot be written ends
 * with Exit_Wrong_Call, a Kramikon_Error from generation with Exit_Problems, and anything else
 * with Exit_Success. The output file is opened, and so truncated, before any generating is done.
 */
#include "tools/teacher_generate.h"

#include "data/data_file.h"
#include "data/error.h"
#include "tools/catalogue_generator.h"
#include "tools/teacher_usage.h"

#include <QCommandLineParser>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <random>
#include <string>

namespace {

std::optional<std::uint64_t> Read_Seed(const QString& text)
{
    // toULongLong alone would also take blanks and a sign.
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    bool read = false;
    // Text made only of digits can still be too large for 64 bits, as 18446744073709551616 is; the
    // conversion reports that through `read`.
    const std::uint64_t seed = text.toULongLong(&read);
    if (!read)
        return std::nullopt;
    return seed;
}

std::uint64_t Fresh_Seed()
{
    std::random_device device;
    // random_device gives an unsigned int per call; two calls fill the high and low halves.
    const std::uint64_t drawn = (static_cast<std::uint64_t>(device()) << 32) | device();
    // Clock ticks are mixed in so that two runs differ even if the device repeats itself.
    return drawn ^ static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

std::string Catalogue_Text(const std::vector<Catalogue_Entry>& puzzles)
{
    std::string text;
    for (const Catalogue_Entry& puzzle : puzzles)
        text += Catalogue_Text_Line(puzzle) + "\n";
    return text;
}

int Cannot_Write(const std::string& where)
{
    // `where` finishes the Polish sentence, for example "pliku out.txt".
    std::fprintf(stderr, "kramikon-teacher: nie można zapisać %s.\n", where.c_str());
    return Exit_Wrong_Call;
}

// The whole text, and the stream closed (or flushed) without an error.
bool Write_All(const std::string& text, std::FILE* stream)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    // A successful fwrite can still leave data in the buffer; only fflush tells whether it reached
    // the stream.
    return written && std::fflush(stream) == 0;
}

// The seed asked for, or a fresh one told on standard error; no value when
// the one asked for is not a seed (that is reported).
std::optional<std::uint64_t> Choose_Seed(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    if (!parser.isSet(option)) {
        const std::uint64_t seed = Fresh_Seed();
        // Printed so that the same set can be made again with --seed.
        std::fprintf(stderr, "ziarno: %" PRIu64 "\n", seed);
        return seed;
    }
    std::optional<std::uint64_t> seed = Read_Seed(parser.value(option));
    if (!seed)
        Usage_Failure("ziarno „" + parser.value(option) +
                      "” nie jest liczbą całkowitą od 0 do 18446744073709551615");
    return seed;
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
    // A value means the parse failed or help was shown, and the command ends with that code.
    if (std::optional<int> ended = Read_Options(parser, arguments))
        return *ended;
    if (std::optional<int> ended = Refuse_Arguments(parser.positionalArguments()))
        return *ended;
    // An empty --out is refused before a seed is drawn or reported.
    if (parser.isSet(out_option) && parser.value(out_option).isEmpty())
        return Usage_Failure("opcja --out wymaga nazwy pliku");
    std::optional<std::uint64_t> seed = Choose_Seed(parser, seed_option);
    if (!seed)
        return Exit_Wrong_Call;
    if (!parser.isSet(out_option))
        return Generate(*seed, stdout, "zestawu na standardowe wyjście");

    // The file is opened before the work, so that a wrong path is told at once.
    const std::string path = QFile::encodeName(parser.value(out_option)).toStdString();
    // Binary mode writes each "\n" unchanged; an existing file is truncated at once, even if
    // generation later fails.
    File file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return Cannot_Write("pliku " + path);
    return Generate(*seed, file.get(), "pliku " + path);
}
