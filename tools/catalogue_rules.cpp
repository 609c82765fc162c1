#include "tools/catalogue_rules.h"

#include "data/integer_text.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

namespace {

constexpr int Field_Width = 5;
constexpr int Field_Count = 12;
constexpr int Line_Width = Field_Width * Field_Count;
constexpr int First_Count = 3; // fields before the nine counts
constexpr int Most_Added_Pieces = 2 * Basket_Places;

using Fields = std::array<std::optional<int>, Field_Count>;

struct Line_Verdict {
    std::optional<int> Level; // set when the level field reads and is in range
    std::optional<Puzzle> Read;
    std::vector<std::string> Reasons;
};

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
    int count = field - First_Count;
    return "klient " + std::to_string(count / 3 + 1) + ", owoc " + std::to_string(count % 3 + 1);
}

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
    if (fields[0] && (*fields[0] < 0 || *fields[0] >= Level_Count))
        reasons.push_back("poziom " + std::to_string(*fields[0]) + " jest spoza zakresu 0–"
                          + std::to_string(Level_Count - 1));
    if (fields[1] && *fields[1] != 2 && *fields[1] != 3)
        reasons.push_back("liczba owoców to " + std::to_string(*fields[1]) + ", a może być tylko 2 albo 3");
    for (int field = First_Count; field < Field_Count; ++field)
        if (fields[field] && *fields[field] < 0)
            reasons.push_back(Field_Name(field) + ": liczba sztuk " + std::to_string(*fields[field])
                              + " jest ujemna");
}

// A puzzle once the level, the kinds and all nine counts read and fit their ranges.
std::optional<Puzzle> Make_Puzzle(const Fields& fields, int line)
{
    if (std::any_of(fields.begin(), fields.end(), [](const std::optional<int>& f) { return !f; }))
        return std::nullopt;
    Puzzle puzzle;
    puzzle.Line = line;
    puzzle.Level = *fields[0];
    puzzle.Kinds = *fields[1];
    if (puzzle.Level < 0 || puzzle.Level >= Level_Count || (puzzle.Kinds != 2 && puzzle.Kinds != 3))
        return std::nullopt;
    for (int count = 0; count < 9; ++count)
        puzzle.Baskets[count / 3][count % 3] = *fields[First_Count + count];
    return puzzle;
}

bool Counts_In_Range(const Puzzle& puzzle)
{
    for (int customer = 0; customer < puzzle.Kinds; ++customer)
        for (int count : puzzle.Baskets[customer])
            if (count < 0 || count > Basket_Places)
                return false;
    return true;
}

void Check_Baskets(const Puzzle& puzzle, std::vector<std::string>& reasons)
{
    for (int customer = 0; customer < puzzle.Kinds; ++customer) {
        const Basket& basket = puzzle.Baskets[customer];
        std::string who = "klient " + std::to_string(customer + 1);
        if (puzzle.Kinds == 2 && basket[2] != 0)
            reasons.push_back("zagadka ma dwa owoce, a " + who + " kupił " + std::to_string(basket[2])
                              + " szt. trzeciego; tam musi być 0");
        if (std::any_of(basket.begin(), basket.end(), [](int n) { return n < 0; }))
            continue;
        int pieces = std::accumulate(basket.begin(), basket.end(), 0);
        if (pieces > Basket_Places)
            reasons.push_back(who + " kupił " + std::to_string(pieces) + " szt., a koszyk mieści "
                              + std::to_string(Basket_Places));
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
    if (line.empty()) {
        verdict.Reasons.push_back("pusty wiersz; gra nie odczyta z niego poziomu");
        return verdict;
    }
    Check_Layout(line, verdict.Reasons);
    Fields fields = Read_Fields(line, verdict.Reasons);
    Check_Ranges(fields, verdict.Reasons);
    if (fields[0] && *fields[0] >= 0 && *fields[0] < Level_Count)
        verdict.Level = fields[0];
    verdict.Read = Make_Puzzle(fields, number);
    if (verdict.Read)
        Check_Baskets(*verdict.Read, verdict.Reasons);
    return verdict;
}

// Equal for puzzles the child would see as the same, whatever the unshown customer holds.
auto Shown(const Puzzle& puzzle)
{
    std::array<Basket, 3> baskets{};
    std::copy_n(puzzle.Baskets.begin(), puzzle.Kinds, baskets.begin());
    return std::make_tuple(puzzle.Level, puzzle.Kinds, baskets);
}

// --- Solving steps ---

struct Work {
    std::vector<Basket> Rows; // what is still unknown in each basket, sorted
    unsigned Known = 0;       // one bit per fruit kind whose price is found

    bool operator<(const Work& other) const { return std::tie(Known, Rows) < std::tie(other.Known, other.Rows); }
};

int Kinds_In(const Basket& basket)
{
    return static_cast<int>(std::count_if(basket.begin(), basket.end(), [](int n) { return n != 0; }));
}

// Reads every price a basket gives on its own and takes it off all baskets.
void Settle(Work& work)
{
    for (;;) {
        auto single = std::find_if(work.Rows.begin(), work.Rows.end(),
                                   [](const Basket& basket) { return Kinds_In(basket) == 1; });
        if (single == work.Rows.end())
            break;
        int kind = static_cast<int>(std::find_if(single->begin(), single->end(), [](int n) { return n != 0; })
                                    - single->begin());
        work.Known |= 1u << kind;
        for (Basket& basket : work.Rows)
            basket[kind] = 0;
        work.Rows.erase(std::remove_if(work.Rows.begin(), work.Rows.end(),
                                       [](const Basket& basket) { return Kinds_In(basket) == 0; }),
                        work.Rows.end());
    }
    std::sort(work.Rows.begin(), work.Rows.end());
    work.Rows.erase(std::unique(work.Rows.begin(), work.Rows.end()), work.Rows.end());
}

void Add_Quotient(const Basket& basket, std::vector<Basket>& out)
{
    int divisor = std::gcd(std::gcd(basket[0], basket[1]), basket[2]);
    if (divisor <= 1)
        return;
    out.push_back({basket[0] / divisor, basket[1] / divisor, basket[2] / divisor});
}

void Add_Sum(const Basket& a, const Basket& b, std::vector<Basket>& out)
{
    Basket sum{a[0] + b[0], a[1] + b[1], a[2] + b[2]};
    if (sum[0] + sum[1] + sum[2] <= Most_Added_Pieces)
        out.push_back(sum);
}

// `a` less `b` as many times as it goes (b is never empty, so this ends).
void Add_Differences(const Basket& a, const Basket& b, std::vector<Basket>& out)
{
    for (Basket rest{a[0] - b[0], a[1] - b[1], a[2] - b[2]}; rest[0] >= 0 && rest[1] >= 0 && rest[2] >= 0;
         rest = {rest[0] - b[0], rest[1] - b[1], rest[2] - b[2]})
        if (Kinds_In(rest) > 0)
            out.push_back(rest);
}

std::vector<Basket> Next_Baskets(const std::vector<Basket>& rows)
{
    std::vector<Basket> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Add_Quotient(rows[i], out);
        for (std::size_t j = i; j < rows.size(); ++j)
            Add_Sum(rows[i], rows[j], out);
        for (std::size_t j = 0; j < rows.size(); ++j)
            if (j != i)
                Add_Differences(rows[i], rows[j], out);
    }
    return out;
}

} // namespace

Catalogue_Check Check_Catalogue(const std::vector<std::string>& lines)
{
    Catalogue_Check check;
    std::array<bool, Level_Count> present{};
    std::map<decltype(Shown(Puzzle())), int> first_line;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        int number = static_cast<int>(index) + 1;
        Line_Verdict verdict = Check_Line(lines[index], number);
        for (std::string& reason : verdict.Reasons)
            check.Findings.push_back({number, std::move(reason), false});
        if (verdict.Level)
            present[*verdict.Level] = true;
        if (!verdict.Read || !verdict.Reasons.empty())
            continue;
        auto [earlier, fresh] = first_line.emplace(Shown(*verdict.Read), number);
        if (!fresh) {
            check.Findings.push_back({number, "ta sama zagadka co w wierszu " + std::to_string(earlier->second)
                                                  + " tego samego poziomu", false});
            continue;
        }
        check.Puzzles.push_back(*verdict.Read);
    }
    for (int level = 0; level < Level_Count; ++level)
        if (!present[level])
            check.Findings.push_back({0, "brak zagadek poziomu " + std::to_string(level), false});
    return check;
}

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
    std::size_t described = lines.size() - 1;
    if (described < static_cast<std::size_t>(Level_Count))
        check.Findings.push_back({0, "liczba opisów poziomów: " + std::to_string(described) + ", a poziomów jest "
                                         + std::to_string(Level_Count), true});
    return check;
}

bool Has_Errors(const std::vector<Finding>& findings)
{
    return std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return !f.Warning; });
}

int Determinant(const Puzzle& puzzle)
{
    const std::array<Basket, 3>& m = puzzle.Baskets;
    if (puzzle.Kinds == 2)
        return m[0][0] * m[1][1] - m[0][1] * m[1][0];
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
           + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

std::optional<int> Solving_Steps(const Puzzle& puzzle)
{
    if (!Counts_In_Range(puzzle))
        return std::nullopt;
    const unsigned all = (1u << puzzle.Kinds) - 1;
    Work start;
    for (int customer = 0; customer < puzzle.Kinds; ++customer) {
        Basket basket{};
        std::copy_n(puzzle.Baskets[customer].begin(), puzzle.Kinds, basket.begin());
        if (Kinds_In(basket) > 0)
            start.Rows.push_back(basket);
    }
    Settle(start);
    if (start.Known == all)
        return puzzle.Kinds;

    std::set<Work> seen{start};
    std::vector<Work> frontier{start};
    for (int operations = 1; operations <= Most_Operations; ++operations) {
        std::vector<Work> next;
        for (const Work& work : frontier) {
            for (const Basket& basket : Next_Baskets(work.Rows)) {
                if (std::find(work.Rows.begin(), work.Rows.end(), basket) != work.Rows.end())
                    continue;
                Work after = work;
                after.Rows.push_back(basket);
                Settle(after);
                if (after.Known == all)
                    return puzzle.Kinds + operations;
                if (seen.insert(after).second)
                    next.push_back(std::move(after));
            }
        }
        frontier = std::move(next);
    }
    return std::nullopt;
}

std::array<Level_Summary, Level_Count> Summarise(const std::vector<Puzzle>& puzzles)
{
    std::array<Level_Summary, Level_Count> summaries{};
    std::array<int, Level_Count> solved{};
    std::array<int, Level_Count> baskets{};
    for (const Puzzle& puzzle : puzzles) {
        if (puzzle.Level < 0 || puzzle.Level >= Level_Count)
            continue;
        Level_Summary& summary = summaries[puzzle.Level];
        ++summary.Puzzles;
        summary.Mean_Determinant += std::abs(Determinant(puzzle));
        for (int customer = 0; customer < puzzle.Kinds; ++customer)
            summary.Mean_Basket += std::accumulate(puzzle.Baskets[customer].begin(), puzzle.Baskets[customer].end(), 0);
        baskets[puzzle.Level] += puzzle.Kinds;
        std::optional<int> steps = Solving_Steps(puzzle);
        if (!steps) {
            ++summary.Without_Path;
            continue;
        }
        ++solved[puzzle.Level];
        summary.Mean_Steps += *steps;
        summary.Most_Steps = std::max(summary.Most_Steps, *steps);
    }
    for (int level = 0; level < Level_Count; ++level) {
        Level_Summary& summary = summaries[level];
        if (summary.Puzzles > 0) {
            summary.Mean_Determinant /= summary.Puzzles;
            summary.Mean_Basket /= baskets[level];
        }
        if (solved[level] > 0)
            summary.Mean_Steps /= solved[level];
    }
    return summaries;
}
