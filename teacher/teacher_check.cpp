/*
 * Runs the check command: reads the catalogue file, applies the catalogue rules to its lines,
 * prints each finding and then a closing line, and turns the outcome into an exit code.
 * Check_And_Print is also used by use, so a set is checked there in the same way before it is
 * installed.
 */
#include "teacher/teacher_check.h"

#include "data/argument_bytes.h"
#include "data/error.h"
#include "data/printable_text.h"
#include "data/text_file.h"
#include "puzzle_set/catalogue_rules.h"
#include "teacher/teacher_usage.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

int Count_Errors(const std::vector<Finding>& findings)
{
    return static_cast<int>(
        std::count_if(findings.begin(), findings.end(), [](const Finding& finding) { return !finding.warning; }));
}

// The file's own bytes, in its name and in the reasons that quote it, reach
// the terminal escaped.
void Print_Finding(const std::string& path, const Finding& finding)
{
    const std::string where = finding.line > 0 ? path + ":" + std::to_string(finding.line) : path;
    std::printf("%s: %s%s.\n", Printable_Text(where).c_str(), finding.warning ? "ostrzeżenie: " : "",
                Printable_Text(finding.reason).c_str());
}

void Print_Closing(const Catalogue_Check& check)
{
    const int errors = Count_Errors(check.findings);
    // Every finding that is not an error is a warning, so warnings are the rest: 5 findings with 2
    // errors give 3 warnings.
    const int warnings = static_cast<int>(check.findings.size()) - errors;
    if (errors > 0) {
        std::printf("Błędy: %d, ostrzeżenia: %d. Popraw wymienione wiersze, zanim dasz zestaw do gry.\n", errors,
                    warnings);
        return;
    }
    std::printf("Zestaw jest w porządku (zagadki: %zu, ostrzeżenia: %d).\n", check.puzzles.size(), warnings);
}

int Check_File(const std::string& path)
{
    std::vector<std::string> lines;
    try {
        lines = Load_Text_Lines(path);
    } catch (const Kramikon_Error& error) {
        std::fprintf(stderr, "kramikon-teacher: %s\n", Printable_Text(error.what()).c_str());
        // A file that cannot be read counts as a wrong call, not as a problem in the set.
        return Exit_Wrong_Call;
    }
    return Check_And_Print(path, lines) ? Exit_Success : Exit_Problems;
}

} // namespace

bool Check_And_Print(const std::string& path, const std::vector<std::string>& lines)
{
    const Catalogue_Check check = Check_Catalogue(lines);
    for (const Finding& finding : check.findings)
        Print_Finding(path, finding);
    Print_Closing(check);
    return !Has_Errors(check.findings);
}

int Run_Check(const QStringList& arguments)
{
    QCommandLineParser parser;
    Add_Help_Option(parser);
    if (std::optional<int> ended = Read_Options(parser, arguments))
        return *ended;
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return Usage_Failure("polecenie check potrzebuje pliku z zagadkami");
    if (std::optional<int> ended = Refuse_Arguments(files.mid(1)))
        return *ended;
    // Extra positional arguments were refused above, so only the first one names the file.
    return Check_File(Argument_Bytes(files.first().toStdU16String()));
}
