// The rules of one catalogue line, repeated puzzles, and the level description file.
#include "puzzle_set/catalogue_rules.h"

#include "data/integer_text.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

namespace {

// Carries one line's outcome; the level is kept apart from the read entry so that a line failing
// other rules still marks its level as present.
struct Line_Verdict {
    std::optional<int> level; // set when the level field reads and is in range
    // Set only when the game could read the line, the level is in range and kinds lies within
    // Least_Kinds … Most_Kinds.
    std::optional<Catalogue_Entry> read;
    std::vector<std::string> reasons;
};

// Reports only the first tab and the first other control or non-ASCII byte, each by its 1-based
// column; tabs are left out of the second test so one tab is not reported twice. Spaces past
// Line_Width are allowed.
void Check_Layout(const std::string& line, std::vector<std::string>& reasons)
{
    std::size_t tab = line.find('\t');
    if (tab != std::string::npos)
        reasons.push_back("znak tabulacji w kolumnie " + std::to_string(tab + 1));
    auto odd = std::find_if(line.begin(), line.end(), [](char c) {
        unsigned char byte = static_cast<unsigned char>(c);
        return c != '\t' && (byte < 0x20 || byte > 0x7E);
    });
    if (odd != line.end())
        reasons.push_back("znak spoza ASCII lub sterujący w kolumnie " + std::to_string(odd - line.begin() + 1));
    // A line too short is the game's own problem, reported with the others.
    if (line.size() > static_cast<std::size_t>(Line_Width) && line.find_first_not_of(' ', Line_Width) != std::string::npos)
        reasons.push_back("za kolumną " + std::to_string(Line_Width) + " jest jeszcze tekst");
}

// What the game plays without complaint but a catalogue must not hold.
void Check_Ranges(const Catalogue_Puzzle& read, std::vector<std::string>& reasons)
{
    if (read.level < 0 || read.level >= Level_Count)
        reasons.push_back("poziom " + std::to_string(read.level) + " jest spoza zakresu 0–"
                          + std::to_string(Level_Count - 1));
    // Every customer up to Most_Kinds is checked, unshown ones included.
    for (int customer = 0; customer < Most_Kinds; ++customer)
        for (int kind = 0; kind < Most_Kinds; ++kind) {
            int count = read.counts[static_cast<std::size_t>(customer)][static_cast<std::size_t>(kind)];
            if (count < 0)
                reasons.push_back(Field_Name(Count_Field(customer, kind)) + ": liczba sztuk "
                                  + std::to_string(count) + " jest ujemna");
        }
}

void Check_Baskets(const Catalogue_Entry& puzzle, std::vector<std::string>& reasons)
{
    for (int customer = 0; customer < puzzle.kinds; ++customer) {
        const Basket& basket = puzzle.baskets[customer];
        std::string who = "klient " + std::to_string(customer + 1);
        // In a two-fruit puzzle the third column is hidden, so anything but 0 there is reported.
        if (puzzle.kinds == 2 && basket[2] != 0)
            reasons.push_back("zagadka ma dwa owoce, a " + who + " kupił " + std::to_string(basket[2])
                              + " szt. trzeciego; tam musi być 0");
        // A basket with a negative count is already reported by Check_Ranges, so its emptiness is
        // not judged.
        if (std::any_of(basket.begin(), basket.end(), [](int n) { return n < 0; }))
            continue;
        // Only the shown columns are summed, e.g. kinds 2 with basket {0, 0, 4} counts as empty.
        if (std::accumulate(basket.begin(), basket.begin() + puzzle.kinds, 0) == 0)
            reasons.push_back(who + " nic nie kupił (pusty koszyk)");
    }
    // Out-of-range counts are reported already; skipping them keeps the arithmetic small.
    if (Counts_In_Range(puzzle) && Determinant(puzzle) == 0)
        reasons.push_back("z tych koszyków nie da się wyznaczyć jednej ceny każdego owocu (wyznacznik 0)");
}

// Reasons come in a fixed order: layout, then the game's own reading problems, then ranges, then
// the basket rules. An empty line returns with no level, so its level is not counted as present.
Line_Verdict Check_Line(const std::string& line, int number)
{
    Line_Verdict verdict;
    if (line.empty()) {
        verdict.reasons.push_back("pusty wiersz; gra nie odczyta z niego poziomu");
        return verdict;
    }
    Check_Layout(line, verdict.reasons);
    // First what keeps the game from playing the line, in the game's words.
    Line_Reading reading = Read_Puzzle_Line(line);
    verdict.reasons.insert(verdict.reasons.end(), reading.problems.begin(), reading.problems.end());
    // The level is parsed from its field directly, so it is known even when the game cannot read
    // the rest of the line.
    std::optional<int> level = Parse_Integer(Field_Text(line, Level_Field));
    if (level && *level >= 0 && *level < Level_Count)
        verdict.level = level;
    if (!reading.puzzle)
        return verdict;
    const Catalogue_Puzzle& read = *reading.puzzle;
    Check_Ranges(read, verdict.reasons);
    // Without a valid level or kind count no entry is made, which keeps Check_Baskets from
    // indexing past the shown customers.
    if (!verdict.level || read.kinds < Least_Kinds || read.kinds > Most_Kinds)
        return verdict;
    verdict.read = Catalogue_Entry{number, read.level, read.kinds, read.counts};
    Check_Baskets(*verdict.read, verdict.reasons);
    return verdict;
}

// Equal for lines that show the same customers in the same order.
auto Shown(const Catalogue_Entry& puzzle)
{
    // Rows past kinds stay zero, so whatever the unshown customer holds does not change equality.
    std::array<Basket, 3> baskets{};
    std::copy_n(puzzle.baskets.begin(), puzzle.kinds, baskets.begin());
    return baskets;
}

// Equal for puzzles the child would see as the same, whatever the unshown customer holds.
auto Same_Puzzle_Key(const Catalogue_Entry& puzzle)
{
    // The level is part of the key, so the same puzzle may appear once on each level.
    return std::make_tuple(puzzle.level, puzzle.kinds, Canonical_Baskets(puzzle));
}

std::string Repeat_Reason(const Catalogue_Entry& earlier, const Catalogue_Entry& puzzle)
{
    std::string reason = "ta sama zagadka co w wierszu " + std::to_string(earlier.line) + " tego samego poziomu";
    // The two lines are equal canonically; when they differ as shown, the note says they differ
    // only by swaps.
    if (Shown(earlier) != Shown(puzzle))
        reason += ", tylko z zamienionymi klientami lub owocami";
    return reason;
}

} // namespace

Catalogue_Check Check_Catalogue(const std::vector<std::string>& lines)
{
    Catalogue_Check check;
    std::array<bool, Level_Count> present{};
    // Keyed by Same_Puzzle_Key; emplace never replaces, so the first line of a puzzle stays the
    // one that later repeats are reported against.
    std::map<decltype(Same_Puzzle_Key(Catalogue_Entry())), Catalogue_Entry> first_seen;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        int number = static_cast<int>(index) + 1;
        Line_Verdict verdict = Check_Line(lines[index], number);
        for (std::string& reason : verdict.reasons)
            check.findings.push_back({number, std::move(reason), false});
        if (verdict.level)
            present[*verdict.level] = true;
        // Only lines that broke no rule enter the repeat check and the puzzle list, so the order
        // rules work on clean puzzles only.
        if (!verdict.read || !verdict.reasons.empty())
            continue;
        auto [earlier, fresh] = first_seen.emplace(Same_Puzzle_Key(*verdict.read), *verdict.read);
        if (!fresh) {
            check.findings.push_back({number, Repeat_Reason(earlier->second, *verdict.read), false});
            continue;
        }
        check.puzzles.push_back(*verdict.read);
    }
    for (int level = 0; level < Level_Count; ++level)
        if (!present[level])
            check.findings.push_back({0, "brak zagadek poziomu " + std::to_string(level), false});
    // The order findings come after every per-line finding.
    std::vector<Finding> order = Check_Level_Order(check.puzzles);
    check.findings.insert(check.findings.end(), order.begin(), order.end());
    return check;
}

// The first line holds the merchant threshold and each following line describes one level.
Descriptions_Check Check_Level_Descriptions(const std::vector<std::string>& lines)
{
    Descriptions_Check check;
    if (lines.empty()) {
        check.findings.push_back({1, "brak pierwszego wiersza z progiem kupca", false});
        return check;
    }
    std::optional<int> threshold = Parse_Integer(lines[0]);
    if (!threshold)
        check.findings.push_back({1, "próg kupca: „" + lines[0] + "” nie jest liczbą całkowitą", false});
    else if (*threshold < 0)
        check.findings.push_back({1, "próg kupca " + std::to_string(*threshold) + " jest ujemny", false});
    else
        check.threshold = threshold;
    // The lines are known to be non-empty here, so this cannot wrap. Too few descriptions is only
    // a warning; surplus lines are not reported.
    std::size_t described = lines.size() - 1;
    if (described < static_cast<std::size_t>(Level_Count))
        check.findings.push_back({0, "liczba opisów poziomów: " + std::to_string(described) + ", a poziomów jest "
                                         + std::to_string(Level_Count), true});
    return check;
}

// Only the shown customers are tested, but all three of their columns, so a hidden third count of
// 1 in a two-kind puzzle still passes when it is in range.
bool Counts_In_Range(const Catalogue_Entry& puzzle)
{
    for (int customer = 0; customer < puzzle.kinds; ++customer)
        for (int count : puzzle.baskets[customer])
            if (count < 0 || count > Basket_Places)
                return false;
    return true;
}

bool Has_Errors(const std::vector<Finding>& findings)
{
    // Warnings never count; an empty list gives false.
    return std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return !f.warning; });
}



