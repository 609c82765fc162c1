/*
 * Tests for the catalogue checker and its helpers. Check_Catalogue turns text lines into
 * Catalogue_Entry puzzles plus a list of findings, each tied to a line (0 for the whole file) and
 * flagged as a warning or an error. Most tests start from Good_Catalogue, which passes with no
 * finding, and change one level or append one line, so each expected finding can be pinned to one
 * rule and one line number. Difficulty, Solving_Steps and Canonical_Baskets are checked directly
 * on entries built by Two and Three. The help-page and level-description checks get their own line
 * vectors. The Shipped_Content fixture runs the same checks on the data files under the source
 * root named by an environment variable.
 */
#include "puzzle_set/catalogue_rules.h"

#include "data/text_file.h"
#include "tests/support/catalogue_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// The easiest puzzles: the two of difficulty 2 and 3.
const std::string Easy_Two = Puzzle_Text({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0});
const std::string Easy_Three = Puzzle_Text({0, 3, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1});

// Overwrites columns 1–5, the level field, with the level right-aligned in five places and leaves
// the rest of the line unchanged; level 7 gives "    7". The line is taken by value, so the shared
// constants are not changed.
std::string At_Level(std::string line, int level)
{
    char field[16];
    std::snprintf(field, sizeof field, "%5d", level);
    return line.replace(0, 5, field);
}

// One good puzzle per level, each line its level's number: two fruits up to
// play level 2, three from play level 3 on, so that play levels climb.
std::vector<std::string> Good_Catalogue()
{
    std::vector<std::string> lines;
    for (int level = 0; level < Level_Count; ++level)
        lines.push_back(At_Level(level < First_Play_Level + 2 ? Easy_Two : Easy_Three, level));
    return lines;
}

// Good_Catalogue with the line of `level` replaced by `puzzles`, all moved to that level.
std::vector<std::string> With_Level(int level, const std::vector<std::string>& puzzles)
{
    std::vector<std::string> lines = Good_Catalogue();
    lines.erase(lines.begin() + level);
    for (std::size_t i = 0; i < puzzles.size(); ++i)
        lines.insert(lines.begin() + level + static_cast<long>(i), At_Level(puzzles[i], level));
    return lines;
}

// Builds a two-fruit entry from only the first two customers' baskets; the third customer gets a
// value-initialised Basket{}.
Catalogue_Entry Two(Basket first, Basket second)
{
    Catalogue_Entry puzzle;
    puzzle.kinds = 2;
    puzzle.baskets = {first, second, Basket{}};
    return puzzle;
}

Catalogue_Entry Three(Basket first, Basket second, Basket third)
{
    Catalogue_Entry puzzle;
    puzzle.kinds = 3;
    puzzle.baskets = {first, second, third};
    return puzzle;
}

// True when a finding sits on exactly `line` and its reason contains `fragment` as a substring, so
// the expectations can name short pieces of each reason instead of whole messages.
bool Has_Finding(const std::vector<Finding>& findings, int line, const std::string& fragment)
{
    for (const Finding& finding : findings)
        if (finding.line == line && finding.reason.find(fragment) != std::string::npos)
            return true;
    return false;
}

// Counts only findings whose warning flag is false, so warnings never count toward the error
// tallies below; Level_Descriptions gets the number of warnings as size minus this.
int Error_Count(const std::vector<Finding>& findings)
{
    int count = 0;
    for (const Finding& finding : findings)
        count += finding.warning ? 0 : 1;
    return count;
}

TEST(Catalogue_Rules, Good_Catalogue_Passes)
{
    Catalogue_Check check = Check_Catalogue(Good_Catalogue());
    // The streamed reason is evaluated only when the expectation fails, that is when findings is
    // non-empty, so front() is never called on an empty vector.
    EXPECT_TRUE(check.findings.empty()) << check.findings.front().reason;
    ASSERT_EQ(check.puzzles.size(), static_cast<std::size_t>(Level_Count));
    EXPECT_EQ(check.puzzles[10].line, 11);
    EXPECT_EQ(check.puzzles[10].level, 10);
    EXPECT_EQ(check.puzzles[10].kinds, 3);
    EXPECT_EQ(check.puzzles[10].baskets[2], (Basket{1, 1, 1}));
    // Summarise groups puzzles by level; each level of the good catalogue holds exactly one.
    for (const Level_Summary& summary : Summarise(check.puzzles))
        EXPECT_EQ(summary.puzzles, 1);
}

// One broken catalogue: the good one with at most one level dropped and at most one line appended,
// plus the error fragments expected on a single line.
struct Broken_Case {
    const char* what;
    std::optional<std::string> added; // appended as line Level_Count + 1
    int dropped_level;                // -1: none
    int line;                         // where the reasons belong; 0 for the whole file
    std::vector<const char*> reasons; // one error each
};

TEST(Catalogue_Rules, Names_Every_Broken_Rule_With_Its_Line)
{
    // The appended line follows the Level_Count good lines, so it is file line Level_Count + 1.
    const int added = Level_Count + 1;
    // Puzzle_Text fields are the level, the number of fruits, a 0, then three customers' three
    // counts. For example, the basket-of-nine case gives customer 1 five and four pieces, and the
    // empty-basket case gives customer 2 none, which also makes the system singular.
    const Broken_Case cases[] = {
        {"level not a number", "   ab    2    0    1    0    0    1    1    0    0    0    0", -1, added,
         {"kolumny 1–5 (poziom): „   ab” nie jest liczbą"}},
        {"level beyond the riddles", Puzzle_Text({14, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}), -1, added, {"poziom 14"}},
        {"four kinds", Puzzle_Text({1, 4, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}), -1, added, {"liczba owoców to 4"}},
        {"negative count", Puzzle_Text({1, 2, 0, 1, -1, 0, 1, 1, 0, 0, 0, 0}), -1, added, {"klient 1, owoc 2"}},
        {"basket of nine", Puzzle_Text({1, 3, 0, 5, 4, 0, 0, 1, 0, 0, 0, 1}), -1, added, {"kupił 9 szt."}},
        {"third fruit in a two-fruit puzzle", Puzzle_Text({1, 2, 0, 1, 0, 2, 1, 1, 0, 0, 0, 0}), -1, added,
         {"trzeciego"}},
        {"singular system", Puzzle_Text({1, 2, 0, 1, 2, 0, 2, 4, 0, 0, 0, 0}), -1, added, {"wyznacznik 0"}},
        {"empty basket, which also leaves a price open", Puzzle_Text({1, 3, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1}), -1, added,
         {"klient 2 nic nie kupił", "wyznacznik 0"}},
        {"unshown customer not a number", Puzzle_Text({1, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0}) + "    -", -1, added,
         {"kolumny 56–60 (klient 3, owoc 3)"}},
        {"tab", "    1    2    0    1\t   0    0    1    1    0    0    0    0", -1, added,
         {"tabulacji w kolumnie 21", "kolumny 21–25"}},
        {"short line", "    1    2    0    1", -1, added, {"długość wiersza: 20"}},
        {"text past column 60", Puzzle_Text({1, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "   7", -1, added,
         {"za kolumną 60"}},
        {"blank line", std::string(), -1, added, {"pusty wiersz"}},
        {"same puzzle twice on a level", Good_Catalogue()[1], -1, added, {"wierszu 2 tego samego poziomu"}},
        {"the same two customers the other way round", Puzzle_Text({1, 2, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0}), -1, added,
         {"wierszu 2 tego samego poziomu, tylko z zamienionymi klientami lub owocami"}},
        {"the same two fruit columns the other way round", Puzzle_Text({1, 2, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0}), -1, added,
         {"wierszu 2 tego samego poziomu, tylko z zamienionymi"}},
        {"three fruits, customers and columns both reordered", Puzzle_Text({10, 3, 0, 1, 1, 1, 0, 0, 1, 0, 1, 1}), -1,
         added, {"wierszu 11 tego samego poziomu, tylko z zamienionymi"}},
        {"missing level", std::nullopt, 5, 0, {"poziomu 5"}},
    };
    for (const Broken_Case& c : cases) {
        // Labels any failure below with the case's description.
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = Good_Catalogue();
        if (c.dropped_level >= 0)
            lines.erase(lines.begin() + c.dropped_level);
        if (c.added)
            lines.push_back(*c.added);
        Catalogue_Check check = Check_Catalogue(lines);
        // The number of errors must equal the listed reasons, so one broken rule must not spill
        // into more errors; the tab and empty-basket cases each break two rules and list both.
        // Warnings are not counted.
        EXPECT_EQ(Error_Count(check.findings), static_cast<int>(c.reasons.size()));
        for (const char* reason : c.reasons)
            EXPECT_TRUE(Has_Finding(check.findings, c.line, reason)) << reason;
        // The appended line never becomes a puzzle, whichever rule it breaks, while every good
        // line still does.
        EXPECT_EQ(check.puzzles.size(), lines.size() - (c.added ? 1 : 0));
    }
}

TEST(Catalogue_Rules, Warm_Up_Rises_And_Play_Climbs)
{
    const std::string divided = Puzzle_Text({0, 2, 0, 2, 0, 0, 1, 1, 0, 0, 0, 0});  // difficulty 3
    const std::string crossed = Puzzle_Text({0, 2, 0, 1, 2, 0, 2, 1, 0, 0, 0, 0});  // difficulty 8
    const std::string crossed3 = Puzzle_Text({0, 3, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1}); // difficulty 8
    struct Case {
        const char* what;
        int level;
        std::vector<std::string> puzzles; // the level's lines, replacing its one good line
        int line;                         // where the one finding belongs; 0: no finding
        const char* reason;
    };
    const Case cases[] = {
        {"warm-up from easy to hard", 0, {Easy_Two, divided, crossed}, 0, ""},
        {"warm-up keeps an equal step", 2, {divided, Puzzle_Text({0, 2, 0, 1, 0, 0, 1, 2, 0, 0, 0, 0})}, 0, ""},
        {"warm-up falls back", 0, {divided, crossed, Easy_Two}, 3,
         "rozgrzewka 1: ta zagadka (trudność 2) jest łatwiejsza niż poprzednia z wiersza 2 (trudność 8)"},
        {"a warm-up level may be easier than the one before it", 3, {crossed}, 0, ""},
        {"play level as hard as the one below on average", 8, {divided}, 0, ""},
        {"play level 2 harder than play level 3", 8, {crossed}, 10,
         "gra 3 (wiersze 10–10) ma średnią trudność 3,0, a gra 2 (wiersze 9–9) 8,0"},
        {"the mean counts, not the easiest line", Riddle_Level, {Easy_Three, crossed3}, 0, ""},
        {"the level below counts by its mean", 9, {Easy_Three, crossed3}, 12,
         "gra 4 (wiersze 12–12) ma średnią trudność 3,0, a gra 3 (wiersze 10–11) 5,5"},
        {"riddles easier than play level 6", 12, {crossed3}, 14, "zagadki kupca (wiersze 14–14)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Catalogue_Check check = Check_Catalogue(With_Level(c.level, c.puzzles));
        // When no finding is expected, each finding is reported on its own, so its line and reason
        // show in the failure output.
        if (c.line == 0) {
            for (const Finding& finding : check.findings)
                ADD_FAILURE() << finding.line << ": " << finding.reason;
            continue;
        }
        // ASSERT ends the case before findings[0] is read when the count is wrong.
        ASSERT_EQ(check.findings.size(), 1u);
        EXPECT_EQ(check.findings[0].line, c.line);
        EXPECT_FALSE(check.findings[0].warning);
        EXPECT_NE(check.findings[0].reason.find(c.reason), std::string::npos) << check.findings[0].reason;
    }
}

TEST(Catalogue_Rules, Difficulty_Adds_Prices_Operations_And_Numbers)
{
    struct Case {
        const char* what;
        Catalogue_Entry puzzle;
        int difficulty;
    };
    // Each difficulty is checked on entries built directly, without the text parser. The last
    // case's expected value is written in terms of Most_Operations, so it follows that constant.
    const Case cases[] = {
        {"two prices read at once", Two({1, 0, 0}, {1, 1, 0}), 2},
        {"a division", Two({2, 0, 0}, {1, 1, 0}), 3},
        {"one difference, no price at once", Two({1, 1, 0}, {2, 1, 0}), 6},
        {"a basket of five: its total can pass 40 zł", Two({1, 1, 0}, {3, 2, 0}), 7},
        {"crossed baskets need two operations", Two({1, 2, 0}, {2, 1, 0}), 8},
        {"three prices, each read after the one before", Three({1, 0, 0}, {1, 1, 0}, {1, 1, 1}), 3},
        {"three pairs: add two, take the third", Three({1, 1, 0}, {0, 1, 1}, {1, 0, 1}), 8},
        {"no path counts one operation more than the search makes", Two({1, -1, 0}, {1, 1, 0}),
         2 + 2 * (Most_Operations + 1) + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Difficulty(c.puzzle), c.difficulty);
    }
}

TEST(Catalogue_Rules, Canonical_Baskets_Ignore_Order_Of_Customers_And_Columns)
{
    Catalogue_Entry puzzle = Three({1, 2, 0}, {0, 3, 1}, {2, 0, 4});
    Catalogue_Entry reordered = Three({4, 0, 2}, {0, 2, 1}, {1, 3, 0}); // columns reversed, customers turned
    Catalogue_Entry other = Three({1, 2, 0}, {0, 3, 1}, {2, 0, 3});
    // Equal canonical forms mean the two count as the same puzzle; `other` changes only the third
    // customer's last count, 4 to 3, and must not match.
    EXPECT_EQ(Canonical_Baskets(puzzle), Canonical_Baskets(reordered));
    EXPECT_NE(Canonical_Baskets(puzzle), Canonical_Baskets(other));
}

TEST(Catalogue_Rules, Help_Page_Names_The_Threshold)
{
    struct Case {
        const char* what;
        std::vector<std::string> help;
        int line; // of the warning; -1: none
        const char* reason;
    };
    // The threshold sits in a tspan whose id marks it; only that element's text is compared, not
    // other mentions of the id.
    const std::string named = R"(<text>więcej niż <tspan id="merchant-threshold">40</tspan> punktów</text>)";
    const Case cases[] = {
        {"same number", {"<svg>", named, "</svg>"}, -1, ""},
        {"a comment naming the marker is not the number",
         {R"(<!-- the tspan with id="merchant-threshold" holds it -->)", named}, -1, ""},
        {"another number", {"<svg>", R"(<tspan id="merchant-threshold" font-weight="bold">30</tspan>)"}, 2,
         "podaje próg kupca 30, a plik opisów poziomów 40"},
        {"no number", {R"(<tspan id="merchant-threshold">czterdzieści</tspan>)"}, 1, "nie jest liczbą"},
        {"not named at all", {"<svg>", "<text>próg</text>"}, 0, "brak elementu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Finding> findings = Check_Help_Threshold(c.help, 40);
        if (c.line < 0) {
            EXPECT_TRUE(findings.empty());
            continue;
        }
        ASSERT_EQ(findings.size(), 1u);
        // A mismatch, a non-number or a missing element is reported as a warning, never as an
        // error.
        EXPECT_TRUE(findings[0].warning);
        EXPECT_TRUE(Has_Finding(findings, c.line, c.reason)) << findings[0].reason;
    }
}

TEST(Catalogue_Rules, Level_Descriptions)
{
    struct Case {
        const char* what;
        const char* first_line; // nullptr: an empty file
        int descriptions;
        std::optional<int> threshold;
        bool errors;
        bool warnings;
    };
    // The first line of a descriptions file holds the threshold and each later line one level's
    // description; read as hexadecimal, "$28" is 40. Too few descriptions only warn, while a bad,
    // negative or missing threshold is an error and leaves threshold empty.
    const Case cases[] = {
        {"complete", "  150", Level_Count, 150, false, false},
        {"threshold as the game reads hexadecimal", "$28", Level_Count, 40, false, false},
        {"too few descriptions", "   40", 3, 40, false, true},
        {"threshold not a number", "sto", Level_Count, std::nullopt, true, false},
        {"negative threshold", "   -5", Level_Count, std::nullopt, true, false},
        {"empty file", nullptr, 0, std::nullopt, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines;
        if (c.first_line)
            lines.push_back(c.first_line);
        for (int level = 0; level < c.descriptions; ++level)
            lines.push_back("Poziom " + std::to_string(level));
        Descriptions_Check check = Check_Level_Descriptions(lines);
        EXPECT_EQ(check.threshold, c.threshold);
        EXPECT_EQ(Has_Errors(check.findings), c.errors);
        // Warnings exist exactly when there are more findings than errors.
        EXPECT_EQ(static_cast<int>(check.findings.size()) > Error_Count(check.findings), c.warnings);
        if (c.errors) {
            EXPECT_TRUE(Has_Finding(check.findings, 1, "próg kupca") || Has_Finding(check.findings, 1, "progiem"));
        }
    }
}

TEST(Catalogue_Rules, Solving_Steps_Count_Prices_And_Basket_Operations)
{
    struct Case {
        const char* what;
        Catalogue_Entry puzzle;
        std::optional<int> steps;
    };
    // Steps count one per price read plus one per basket operation; crossed baskets take two
    // operations and two readings, 4. A singular system or a negative count gives nullopt.
    const Case cases[] = {
        {"one customer bought apples only: two readings", Two({1, 0, 0}, {1, 1, 0}), 2},
        {"one apple more: a difference, then two readings", Two({1, 1, 0}, {2, 1, 0}), 3},
        {"crossed baskets: double the first, take the second", Two({1, 2, 0}, {2, 1, 0}), 4},
        {"halve the even basket, take it from the other", Two({2, 2, 0}, {1, 3, 0}), 4},
        {"triangular three fruits: readings only", Three({1, 0, 0}, {1, 1, 0}, {1, 1, 1}), 3},
        {"pairs of three fruits: add two, take the third", Three({1, 1, 0}, {0, 1, 1}, {1, 0, 1}), 5},
        {"same mix twice never gives the prices", Two({1, 1, 0}, {2, 2, 0}), std::nullopt},
        {"negative count", Two({1, -1, 0}, {1, 1, 0}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Solving_Steps(c.puzzle), c.steps);
    }
}

TEST(Catalogue_Rules, Solving_Steps_Give_Up_Past_Their_Bound)
{
    struct Case {
        const char* what;
        Catalogue_Entry puzzle;
        int most_operations;
        std::optional<int> steps;
    };
    // The second argument caps the basket operations searched; past it the result is nullopt even
    // when a longer path exists. Crossed baskets give 4 steps within two operations and nullopt
    // within one.
    const Case cases[] = {
        {"readings need no operation", Three({1, 0, 0}, {1, 1, 0}, {1, 1, 1}), 0, 3},
        {"crossed baskets need two", Two({1, 2, 0}, {2, 1, 0}), 1, std::nullopt},
        {"crossed baskets within two", Two({1, 2, 0}, {2, 1, 0}), 2, 4},
        {"three pairs need two", Three({1, 1, 0}, {0, 1, 1}, {1, 0, 1}), 1, std::nullopt},
        {"a riddle of five within five", Three({2, 0, 6}, {2, 2, 1}, {1, 6, 0}), Most_Operations, 8},
        {"a riddle of five within four", Three({2, 0, 6}, {2, 2, 1}, {1, 6, 0}), 4, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Solving_Steps(c.puzzle, c.most_operations), c.steps);
    }
}

// Checks the shipped data files. SetUp fails the test before its body runs when the source-root
// environment variable is unset.
class Shipped_Content : public testing::Test {
protected:
    static std::string Data_File(const char* name)
    {
        const char* root = std::getenv("KRAMIKON_SOURCE_DIR");
        // A null root becomes an empty prefix only so the string can be built; SetUp has already
        // failed such a test.
        return std::string(root ? root : "") + "/assets/data/" + name;
    }

    void SetUp() override { ASSERT_NE(std::getenv("KRAMIKON_SOURCE_DIR"), nullptr); }
};

TEST_F(Shipped_Content, Catalogue_Breaks_No_Rule_And_Fills_Every_Level)
{
    // Every finding fails the test, warnings included, with the file name and line.
    Catalogue_Check check = Check_Catalogue(Load_Text_Lines(Data_File("A.eq")));
    for (const Finding& finding : check.findings)
        ADD_FAILURE() << "A.eq:" << finding.line << ": " << finding.reason;

    std::array<Level_Summary, Level_Count> summaries = Summarise(check.puzzles);
    for (int level = 0; level < Level_Count; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const Level_Summary& summary = summaries[level];
        // Levels 7–12, play levels 1 to 6 by the numbering the cases above use, need at least 20
        // puzzles each; the other levels need at least 8.
        EXPECT_GE(summary.puzzles, level >= 7 && level <= 12 ? 20 : 8);
        // No shipped puzzle may lack a solving path within the search.
        EXPECT_EQ(summary.without_path, 0);
    }
}

// Riddles: no customer with a single kind, no two customers a kind apart.
TEST_F(Shipped_Content, Riddles_Offer_No_Shortcut)
{
    Catalogue_Check check = Check_Catalogue(Load_Text_Lines(Data_File("A.eq")));
    int riddles = 0;
    for (const Catalogue_Entry& puzzle : check.puzzles) {
        // Only the last level, the riddles, is checked.
        if (puzzle.level != Level_Count - 1)
            continue;
        SCOPED_TRACE("line " + std::to_string(puzzle.line));
        ++riddles;
        ASSERT_EQ(puzzle.kinds, 3);
        for (int a = 0; a < 3; ++a) {
            int kinds = 0;
            for (int count : puzzle.baskets[a])
                kinds += count > 0 ? 1 : 0;
            EXPECT_GE(kinds, 2);
            for (int b = a + 1; b < 3; ++b) {
                int differing = 0;
                for (int kind = 0; kind < 3; ++kind)
                    differing += puzzle.baskets[a][kind] != puzzle.baskets[b][kind] ? 1 : 0;
                // Two customers who differ in just one fruit would give that fruit's price from a
                // single subtraction.
                EXPECT_GE(differing, 2);
            }
        }
    }
    EXPECT_GE(riddles, 10);
    EXPECT_LE(riddles, 12);
}

TEST_F(Shipped_Content, Help_Page_Names_The_Threshold_Of_The_Level_Descriptions)
{
    Descriptions_Check descriptions = Check_Level_Descriptions(Load_Text_Lines(Data_File("B.eq")));
    // The threshold read from B.eq is what the help page must name, so a missing one stops the
    // test before it is dereferenced.
    ASSERT_TRUE(descriptions.threshold.has_value());
    const char* root = std::getenv("KRAMIKON_SOURCE_DIR");
    std::vector<Finding> findings =
        Check_Help_Threshold(Load_Text_Lines(std::string(root) + "/assets/pictures/help.svg"), *descriptions.threshold);
    for (const Finding& finding : findings)
        ADD_FAILURE() << "help.svg:" << finding.line << ": " << finding.reason;
}

TEST_F(Shipped_Content, Level_Descriptions_Are_Complete_Without_Bom)
{
    // Read in binary, so the file's raw first bytes are seen.
    std::ifstream file(Data_File("B.eq"), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    // rfind from position 0 matches only at the start, so the file must not begin with the UTF-8
    // byte order mark.
    EXPECT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u);

    Descriptions_Check check = Check_Level_Descriptions(Load_Text_Lines(Data_File("B.eq")));
    EXPECT_TRUE(check.findings.empty());
    ASSERT_TRUE(check.threshold.has_value());
    EXPECT_GT(*check.threshold, 0);
}

} // namespace
