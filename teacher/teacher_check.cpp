#include "teacher/teacher_check.h"

#include "data/error.h"
#include "data/text_file.h"
#include "puzzle_set/catalogue_rules.h"
#include "teacher/teacher_usage.h"

#include <QCommandLineParser>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

int Count_Errors(const std::vector<Finding>& findings)
{
    return static_cast<int>(
        std::count_if(findings.begin(), findings.end(), [](const Finding& finding) { return !finding.Warning; }));
}

void Print_Finding(const std::string& path, const Finding& finding)
{
    const std::string where = finding.Line > 0 ? path + ":" + std::to_string(finding.Line) : path;
    std::printf("%s: %s%s.\n", where.c_str(), finding.Warning ? "ostrzeżenie: " : "", finding.Reason.c_str());
}

void Print_Closing(const Catalogue_Check& check)
{
    const int errors = Count_Errors(check.Findings);
    const int warnings = static_cast<int>(check.Findings.size()) - errors;
    if (errors > 0) {
        std::printf("Błędy: %d, ostrzeżenia: %d. Popraw wymienione wiersze, zanim dasz zestaw do gry.\n", errors,
                    warnings);
        return;
    }
    std::printf("Zestaw jest w porządku (zagadki: %zu, ostrzeżenia: %d).\n", check.Puzzles.size(), warnings);
}

int Check_File(const std::string& path)
{
    std::vector<std::string> lines;
    try {
        lines = Load_Text_Lines(path);
    } catch (const Kramikon_Error& error) {
        std::fprintf(stderr, "kramikon-teacher: %s\n", error.what());
        return Exit_Wrong_Call;
    }
    const Catalogue_Check check = Check_Catalogue(lines);
    for (const Finding& finding : check.Findings)
        Print_Finding(path, finding);
    Print_Closing(check);
    return Has_Errors(check.Findings) ? Exit_Problems : Exit_Success;
}

} // namespace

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
    return Check_File(QFile::encodeName(files.first()).toStdString());
}
