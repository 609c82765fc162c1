// The rules of one catalogue line, repeated puzzles, and the level description file.
#include "tools/catalogue_rules.h"

#include "data/integer_text.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

namespace {

// A catalogue line is 12 fields of 5 columns, 60 columns in all. The fields are the level, the
// number of kinds, a field the game does not read, and then nine counts, customer by customer.
constexpr int Field_Width = 5;
constexpr int Field_Count = 12;
constexpr int Line_Width = Field_Width * Field_Count;
constexpr int First_Count = 3; // fields before the nine counts

using Fields = std::array<std::optional<int>, Field_Count>;

// Level is kept even when the rest of the line fails, so the level still counts as present. Read
// holds a puzzle only when Make_Puzzle builds one. Reasons lists the line's errors.
struct Line_Verdict {
    std::optional<int> Level; // set when the level field reads and is in range
    std::optional<Puzzle> Read;
    std::vector<std::string> Reasons;
};

// Gives 1-based, inclusive columns: field 2 gives "11–15".
std::string Columns(int field)
{
    int first = field * Field_Width + 1;
    return std::to_string(first) + "–" + std::to_string(first + Field_Width - 1);
}

std::string Field_Name(int field)
{
    if (field == 0)
        return "poziom";
    if (field == 1)
        return "liczba owoców";
    if (field == 2)
        return "pole nieczytane przez grę";
    // For the counts, field 7 gives count 4, which is customer 2, fruit 2.
    int count = field - First_Count;
    return "klient " + std::to_string(count / 3 + 1) + ", owoc " + std::to_string(count % 3 + 1);
}

// Reports the first tab, the first other byte outside printable ASCII, and either a short line or
// text beyond column 60. Spaces after column 60 are allowed.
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
    if (line.size() < static_cast<std::size_t>(Line_Width))
        reasons.push_back("długość wiersza: " + std::to_string(line.size()) + ", a powinna być "
                          + std::to_string(Line_Width));
    else if (line.find_first_not_of(' ', Line_Width) != std::string::npos)
        reasons.push_back("za kolumną " + std::to_string(Line_Width) + " jest jeszcze tekst");
}

// A field cut short by the line end gets no value; the length is reported already.
Fields Read_Fields(const std::string& line, std::vector<std::string>& reasons)
{
    // Every field starts empty, and the loop stops at the first field that does not fit whole, so
    // that field and all later ones stay empty.
    Fields fields;
    for (int field = 0; field < Field_Count; ++field) {
        std::size_t start = static_cast<std::size_t>(field * Field_Width);
        if (start + Field_Width > line.size())
            break;
        std::string text = line.substr(start, Field_Width);
        fields[field] = Parse_Integer(text);
        if (fields[field])
            continue;
        std::string reason = "kolumny " + Columns(field) + " (" + Field_Name(field) + "): „" + text
                             + "” nie jest liczbą całkowitą";
        if (field == 0)
            reason += "; przez to gra nie wczyta żadnego poziomu";
        reasons.push_back(reason);
    }
    return fields;
}

void Check_Ranges(const Fields& fields, std::vector<std::string>& reasons)
{
    // Only fields that read are range-checked; the ones that failed were reported by Read_Fields.
    if (fields[0] && (*fields[0] < 0 || *fields[0] >= Level_Count))
        reasons.push_back("poziom " + std::to_string(*fields[0]) + " jest spoza zakresu 0–"
                          + std::to_string(Level_Count - 1));
    if (fields[1] && *fields[1] != 2 && *fields[1] != 3)
        reasons.push_back("liczba owoców to " + std::to_string(*fields[1]) + ", a może być tylko 2 albo 3");
    // Counts are checked here only for a negative value; the basket size limit is checked in
    // Check_Baskets.
    for (int field = First_Count; field < Field_Count; ++field)
        if (fields[field] && *fields[field] < 0)
            reasons.push_back(Field_Name(field) + ": liczba sztuk " + std::to_string(*fields[field])
                              + " jest ujemna");
}

// A puzzle once the level, the kinds and all nine counts read and fit their ranges.
std::optional<Puzzle> Make_Puzzle(const Fields& fields, int line)
{
    // Any empty field means no puzzle. The ranges are tested again here because Check_Ranges only
    // records reasons.
    if (std::any_of(fields.begin(), fields.end(), [](const std::optional<int>& f) { return !f; }))
        return std::nullopt;
    Puzzle puzzle;
    puzzle.Line = line;
    puzzle.Level = *fields[0];
    puzzle.Kinds = *fields[1];
    if (puzzle.Level < 0 || puzzle.Level >= Level_Count || (puzzle.Kinds != 2 && puzzle.Kinds != 3))
        return std::nullopt;
    // Count index k goes to customer k / 3, fruit k % 3, so index 4 is customer 2, fruit 2.
    for (int count = 0; count < 9; ++count)
        puzzle.Baskets[count / 3][count % 3] = *fields[First_Count + count];
    return puzzle;
}

void Check_Baskets(const Puzzle& puzzle, std::vector<std::string>& reasons)
{
    // Only the first Kinds customers are checked, since the others are not part of the puzzle.
    for (int customer = 0; customer < puzzle.Kinds; ++customer) {
        const Basket& basket = puzzle.Baskets[customer];
        std::string who = "klient " + std::to_string(customer + 1);
        if (puzzle.Kinds == 2 && basket[2] != 0)
            reasons.push_back("zagadka ma dwa owoce, a " + who + " kupił " + std::to_string(basket[2])
                              + " szt. trzeciego; tam musi być 0");
        // A basket with a negative count is already reported, so its total and emptiness checks
        // are skipped.
        if (std::any_of(basket.begin(), basket.end(), [](int n) { return n < 0; }))
            continue;
        int pieces = std::accumulate(basket.begin(), basket.end(), 0);
        if (pieces > Basket_Places)
            reasons.push_back(who + " kupił " + std::to_string(pieces) + " szt., a koszyk mieści "
                              + std::to_string(Basket_Places));
        // A basket is empty when its first Kinds counts sum to 0; a third count in a two-kind
        // puzzle does not make it non-empty.
        if (std::accumulate(basket.begin(), basket.begin() + puzzle.Kinds, 0) == 0)
            reasons.push_back(who + " nic nie kupił (pusty koszyk)");
    }
    // Out-of-range counts are reported already; skipping them keeps the arithmetic small.
    if (Counts_In_Range(puzzle) && Determinant(puzzle) == 0)
        reasons.push_back("z tych koszyków nie da się wyznaczyć jednej ceny każdego owocu (wyznacznik 0)");
}

Line_Verdict Check_Line(const std::string& line, int number)
{
    Line_Verdict verdict;
    // An empty line returns without a Level, so it marks no level present.
    if (line.empty()) {
        verdict.Reasons.push_back("pusty wiersz; gra nie odczyta z niego poziomu");
        return verdict;
    }
    Check_Layout(line, verdict.Reasons);
    Fields fields = Read_Fields(line, verdict.Reasons);
    Check_Ranges(fields, verdict.Reasons);
    // The level is kept as long as the first field is valid, whatever the other fields hold.
    if (fields[0] && *fields[0] >= 0 && *fields[0] < Level_Count)
        verdict.Level = fields[0];
    verdict.Read = Make_Puzzle(fields, number);
    if (verdict.Read)
        Check_Baskets(*verdict.Read, verdict.Reasons);
    return verdict;
}

// Equal for lines that show the same customers in the same order.
auto Shown(const Puzzle& puzzle)
{
    std::array<Basket, 3> baskets{};
    std::copy_n(puzzle.Baskets.begin(), puzzle.Kinds, baskets.begin());
    return baskets;
}

// Equal for puzzles the child would see as the same, whatever the unshown customer holds.
auto Same_Puzzle_Key(const Puzzle& puzzle)
{
    // Level and Kinds are part of the key, so the same baskets on different levels do not count as
    // repeats.
    return std::make_tuple(puzzle.Level, puzzle.Kinds, Canonical_Baskets(puzzle));
}

std::string Repeat_Reason(const Puzzle& earlier, const Puzzle& puzzle)
{
    std::string reason = "ta sama zagadka co w wierszu " + std::to_string(earlier.Line) + " tego samego poziomu";
    // The keys matched, so differing shown baskets mean the repeat is a reordering of customers or
    // fruits.
    if (Shown(earlier) != Shown(puzzle))
        reason += ", tylko z zamienionymi klientami lub owocami";
    return reason;
}

} // namespace

Catalogue_Check Check_Catalogue(const std::vector<std::string>& lines)
{
    Catalogue_Check check;
    std::array<bool, Level_Count> present{};
    // Maps each key to the first accepted puzzle that had it.
    std::map<decltype(Same_Puzzle_Key(Puzzle())), Puzzle> first_seen;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        int number = static_cast<int>(index) + 1;
        Line_Verdict verdict = Check_Line(lines[index], number);
        for (std::string& reason : verdict.Reasons)
            check.Findings.push_back({number, std::move(reason), false});
        if (verdict.Level)
            present[*verdict.Level] = true;
        // Only lines with no reasons take part in the repeat check and enter Puzzles; a line with
        // errors still marks its level present.
        if (!verdict.Read || !verdict.Reasons.empty())
            continue;
        // emplace keeps the existing entry. When fresh is false, earlier points at the first line
        // with that key, and this line becomes an error instead of a puzzle.
        auto [earlier, fresh] = first_seen.emplace(Same_Puzzle_Key(*verdict.Read), *verdict.Read);
        if (!fresh) {
            check.Findings.push_back({number, Repeat_Reason(earlier->second, *verdict.Read), false});
            continue;
        }
        check.Puzzles.push_back(*verdict.Read);
    }
    for (int level = 0; level < Level_Count; ++level)
        if (!present[level])
            check.Findings.push_back({0, "brak zagadek poziomu " + std::to_string(level), false});
    // The level order check sees only the accepted puzzles, after every line has been read.
    std::vector<Finding> order = Check_Level_Order(check.Puzzles);
    check.Findings.insert(check.Findings.end(), order.begin(), order.end());
    return check;
}

// The first line must hold a non-negative merchant threshold, and each further line describes one
// level. Fewer descriptions than Level_Count is only a warning, and extra lines are not reported.
Descriptions_Check Check_Level_Descriptions(const std::vector<std::string>& lines)
{
    Descriptions_Check check;
    if (lines.empty()) {
        check.Findings.push_back({1, "brak pierwszego wiersza z progiem kupca", false});
        return check;
    }
    std::optional<int> threshold = Parse_Integer(lines[0]);
    if (!threshold)
        check.Findings.push_back({1, "próg kupca: „" + lines[0] + "” nie jest liczbą całkowitą", false});
    else if (*threshold < 0)
        check.Findings.push_back({1, "próg kupca " + std::to_string(*threshold) + " jest ujemny", false});
    else
        check.Threshold = threshold;
    // Cannot wrap, because an empty file returned above.
    std::size_t described = lines.size() - 1;
    if (described < static_cast<std::size_t>(Level_Count))
        check.Findings.push_back({0, "liczba opisów poziomów: " + std::to_string(described) + ", a poziomów jest "
                                         + std::to_string(Level_Count), true});
    return check;
}

// Each count of the first Kinds customers must lie between 0 and Basket_Places inclusive.
bool Counts_In_Range(const Puzzle& puzzle)
{
    for (int customer = 0; customer < puzzle.Kinds; ++customer)
        for (int count : puzzle.Baskets[customer])
            if (count < 0 || count > Basket_Places)
                return false;
    return true;
}

// True when any finding is not a warning.
bool Has_Errors(const std::vector<Finding>& findings)
{
    return std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return !f.Warning; });
}



