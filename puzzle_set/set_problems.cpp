/*
 * Builds the start-up message about a teacher's puzzle set: the errors among the catalogue's
 * findings and, when given, the level file's, with warnings left out, catalogue errors first. The
 * message states the count with the Polish plural that fits it, lists the first Problems_Listed
 * errors each with its file and line, counts the rest, and ends with the check command.
 */
#include "puzzle_set/set_problems.h"

#include "puzzle_set/catalogue_rules.h"

#include "data/printable_text.h"

#include <algorithm>

namespace {

// Points at the caller's file name, so it stays valid only while Set_Problems runs.
struct Located {
    const std::string* file;
    Finding finding;
};

void Add_Errors(const std::string& file, const std::vector<Finding>& findings, std::vector<Located>& errors)
{
    for (const Finding& finding : findings)
        if (!finding.warning)
            errors.push_back({&file, finding});
}

// "wiersz 12: …" for the catalogue named at the top; another file by name.
std::string Told(const Located& error, const std::string& catalogue)
{
    // A catalogue error shows only its line; another file's error is prefixed by its name, then a
    // comma before the line, or a colon when the line is 0.
    std::string where;
    if (*error.file != catalogue)
        where = Printable_Text(*error.file) + (error.finding.line > 0 ? ", " : ": ");
    if (error.finding.line > 0)
        where += "wiersz " + std::to_string(error.finding.line) + ": ";
    return where + Printable_Text(error.finding.reason) + ".";
}

// Polish plural: 1 takes "problem", endings 2 to 4 except 12 to 14 take "problemy", everything
// else "problemów": 22 gives "problemy", 12 and 5 give "problemów".
std::string Problems_Word(std::size_t count)
{
    if (count == 1)
        return "problem";
    const std::size_t tens = count % 100;
    if (count % 10 >= 2 && count % 10 <= 4 && (tens < 12 || tens > 14))
        return "problemy";
    return "problemów";
}

} // namespace

std::optional<std::string> Set_Problems(const std::string& catalogue, const std::vector<std::string>& lines,
                                        const std::string& level_file,
                                        const std::optional<std::vector<std::string>>& levels)
{
    // The message's own lines are its only line breaks: names and quoted
    // lines from the teacher's files are shown escaped.
    const std::string named = Printable_Text(catalogue);
    std::vector<Located> errors;
    Add_Errors(catalogue, Check_Catalogue(lines).findings, errors);
    if (levels)
        Add_Errors(level_file, Check_Level_Descriptions(*levels).findings, errors);
    if (errors.empty())
        return std::nullopt;

    std::string message = "Zestaw zagadek " + named + " ma " + std::to_string(errors.size()) + " " +
                          Problems_Word(errors.size()) +
                          ". Poziomy bez błędów można grać; popraw zestaw przed lekcją.\n";
    // With 14 errors the first 10 are listed, then a line counting the other 4.
    const std::size_t listed = std::min(errors.size(), static_cast<std::size_t>(Problems_Listed));
    for (std::size_t i = 0; i < listed; ++i)
        message += "\n" + Told(errors[i], catalogue);
    if (errors.size() > listed)
        message += "\n… i jeszcze " + std::to_string(errors.size() - listed) + ".";
    message += "\n\nWszystkie wypisze: kramikon-teacher check " + named + ".";
    return message;
}
