// catalogue_check CATALOGUE [LEVEL_DESCRIPTIONS [HELP_PAGE]]: lists every rule
// the puzzle catalogue (and the level description file) breaks, warns when the
// help page's merchant threshold differs from the level description file's,
// then prints the size and difficulty of each level. Exit 0 when nothing is
// broken (warnings allowed), 1 when something is, 2 on a wrong call or an
// unreadable file.
#include "puzzle_set/catalogue_rules.h"

#include "data/error.h"
#include "data/text_file.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

// Returns the file's lines, or nullopt after printing why to stderr; a Kramikon_Error's message is
// printed as it stands.
std::optional<std::vector<std::string>> Load(const char* path)
{
    try {
        return Load_Text_Lines(path);
    } catch (const Kramikon_Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (const std::exception& error) {
        // The stream's own failures (a folder, say) do not name the file.
        std::fprintf(stderr, "Nie można odczytać pliku %s (%s).\n", path, error.what());
    }
    return std::nullopt;
}

void Print_Findings(const std::string& path, const std::vector<Finding>& findings)
{
    for (const Finding& finding : findings) {
        std::string where = finding.line > 0 ? path + ":" + std::to_string(finding.line) : path;
        std::printf("%s: %s%s.\n", where.c_str(), finding.warning ? "ostrzeżenie: " : "", finding.reason.c_str());
    }
}

void Print_Summary(const std::vector<Catalogue_Entry>& puzzles)
{
    // The legend printed before the table; Most_Operations fills the %d.
    std::printf("Kroki: najmniej kroków, w których dziecko znajdzie wszystkie ceny bez ułamków. Krok to odczytanie\n"
                "ceny z koszyka z jednym nieznanym owocem, odjęcie koszyka (raz lub kilka razy) od większego, dodanie\n"
                "dwóch koszyków (także tego samego dwa razy) albo podzielenie koszyka przez wspólny dzielnik liczb\n"
                "sztuk. „Bez drogi”: zagadki, które wymagają więcej niż %d działań na koszykach.\n"
                "Trudność: 1 pkt za każdą cenę, 2 pkt za każde działanie na koszykach, 1 pkt, gdy żaden koszyk\n"
                "nie ma jednego rodzaju owoców, 1 pkt, gdy w koszyku są 2 lub więcej sztuk jednego owocu,\n"
                "1 pkt, gdy koszyk ma 5 lub więcej sztuk.\n",
                Most_Operations);
    std::printf("poziom            zagadki  kroki śr.  kroki maks.  bez drogi  trudność śr.  min.  maks."
                "  |wyznacznik| śr.  sztuk w koszyku śr.\n");
    // One Level_Summary per level, printed in level order with widths that match the header row.
    std::array<Level_Summary, Level_Count> summaries = Summarise(puzzles);
    for (int level = 0; level < Level_Count; ++level) {
        const Level_Summary& s = summaries[level];
        std::printf("%2d %-14s  %7d  %9.1f  %11d  %9d  %12.1f  %4d  %5d  %16.1f  %19.1f\n", level,
                    Level_Name(level).c_str(), s.puzzles, s.mean_steps, s.most_steps, s.without_path,
                    s.mean_difficulty, s.least_difficulty, s.most_difficulty, s.mean_determinant, s.mean_basket);
    }
}

// Counts the findings whose warning flag equals the argument: false counts errors, true counts
// warnings.
int Count_If(const std::vector<Finding>& findings, bool warning)
{
    int count = 0;
    for (const Finding& finding : findings)
        count += finding.warning == warning ? 1 : 0;
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    // Takes one to three file arguments; anything else prints the usage and exits with 2.
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "Użycie: catalogue_check KATALOG [OPISY_POZIOMÓW [STRONA_POMOCY]]\n");
        return 2;
    }
    std::vector<std::optional<std::vector<std::string>>> files;
    // Every file is read first, so one unreadable file ends the run with 2 before any finding is
    // printed.
    for (int i = 1; i < argc; ++i)
        files.push_back(Load(argv[i]));
    if (std::any_of(files.begin(), files.end(), [](const auto& file) { return !file; }))
        return 2;

    Catalogue_Check catalogue = Check_Catalogue(*files[0]);
    std::vector<Finding> all = catalogue.findings;
    Print_Findings(argv[1], catalogue.findings);
    // Stays empty unless a level description file is given and Check_Level_Descriptions yields a
    // threshold.
    std::optional<int> threshold;
    if (argc >= 3) {
        Descriptions_Check descriptions = Check_Level_Descriptions(*files[1]);
        Print_Findings(argv[2], descriptions.findings);
        all.insert(all.end(), descriptions.findings.begin(), descriptions.findings.end());
        threshold = descriptions.threshold;
    }
    // The help page is checked only when a threshold is known; otherwise the third file is read
    // but never checked.
    if (argc == 4 && threshold) {
        std::vector<Finding> help = Check_Help_Threshold(*files[2], *threshold);
        Print_Findings(argv[3], help);
        all.insert(all.end(), help.begin(), help.end());
    }

    // The summary covers only the puzzles Check_Catalogue accepted, not every line.
    Print_Summary(catalogue.puzzles);
    if (threshold)
        std::printf("Próg kupca: %d.\n", *threshold);
    std::printf("Błędy: %d, ostrzeżenia: %d.\n", Count_If(all, false), Count_If(all, true));
    // Only errors give exit 1; warnings alone still give 0.
    return Has_Errors(all) ? 1 : 0;
}
