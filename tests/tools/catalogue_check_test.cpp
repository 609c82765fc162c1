/*
 * Tests the tools' catalogue rules. Check_Catalogue reads lines of twelve five-column fields and
 * returns the Puzzles it could read along with Findings, each carrying a line (0 for the whole
 * file), a reason and a Warning flag; Summarise counts puzzles per level. Broken catalogues are
 * made by editing one good catalogue that has one line per level, so each expected reason belongs
 * to a known line. Check_Level_Descriptions, Solving_Steps and the shipped data files found under
 * KRAMIKON_SOURCE_DIR are tested after that.
 */
#include "tools/catalogue_rules.h"

#include "data/text_file.h"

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

// Each value is right-aligned in five columns, so twelve fields make a 60-column line and -1
// becomes "   -1". Field k thus spans columns 5k-4 to 5k, the numbering the expected messages use.
std::string Line(std::initializer_list<int> fields)
{
    std::string line;
    char field[16];
    for (int value : fields) {
        std::snprintf(field, sizeof field, "%5d", value);
        line += field;
    }
    return line;
}

// One good puzzle per level: two fruits on even levels, three on odd ones.
std::vector<std::string> Good_Catalogue()
{
    std::vector<std::string> lines;
    for (int level = 0; level < Level_Count; ++level)
        lines.push_back(level % 2 == 0 ? Line({level, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0})
                                       : Line({level, 3, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1}));
    return lines;
}

Puzzle Two(Basket first, Basket second)
{
    Puzzle puzzle;
    puzzle.Kinds = 2;
    puzzle.Baskets = {first, second, Basket{}};
    return puzzle;
}

Puzzle Three(Basket first, Basket second, Basket third)
{
    Puzzle puzzle;
    puzzle.Kinds = 3;
    puzzle.Baskets = {first, second, third};
    return puzzle;
}

// Matches the exact line and a substring of the reason, so an expected reason can be a fragment of
// a longer message.
bool Has_Finding(const std::vector<Finding>& findings, int line, const std::string& fragment)
{
    for (const Finding& finding : findings)
        if (finding.Line == line && finding.Reason.find(fragment) != std::string::npos)
            return true;
    return false;
}

int Error_Count(const std::vector<Finding>& findings)
{
    int count = 0;
    // Only findings without the Warning flag count as errors here.
    for (const Finding& finding : findings)
        count += finding.Warning ? 0 : 1;
    return count;
}

TEST(Catalogue_Rules, Good_Catalogue_Passes)
{
    Catalogue_Check check = Check_Catalogue(Good_Catalogue());
    // The streamed reason is evaluated only when the expectation fails, that is when Findings is
    // not empty, so front() is never called on an empty vector.
    EXPECT_TRUE(check.Findings.empty()) << check.Findings.front().Reason;
    ASSERT_EQ(check.Puzzles.size(), static_cast<std::size_t>(Level_Count));
    EXPECT_EQ(check.Puzzles[3].Line, 4);
    EXPECT_EQ(check.Puzzles[3].Level, 3);
    EXPECT_EQ(check.Puzzles[3].Baskets[2], (Basket{1, 1, 1}));
    // With one line per level, Summarise must report one puzzle on each level.
    for (const Level_Summary& summary : Summarise(check.Puzzles))
        EXPECT_EQ(summary.Puzzles, 1);
}

// Each case starts from Good_Catalogue, drops one level's line and/or appends one line, and lists
// the error reasons expected on one line.
struct Broken_Case {
    const char* what;
    std::optional<std::string> added; // appended as line Level_Count + 1
    int dropped_level;                // -1: none
    int line;                         // where the reasons belong; 0 for the whole file
    std::vector<const char*> reasons; // one error each
};

TEST(Catalogue_Rules, Names_Every_Broken_Rule_With_Its_Line)
{
    // The good catalogue has Level_Count lines, so an appended line is numbered Level_Count + 1.
    const int added = Level_Count + 1;
    const Broken_Case cases[] = {
        {"level not a number", "   ab    2    0    1    0    0    1    1    0    0    0    0", -1, added,
         {"kolumny 1–5 (poziom): „   ab” nie jest liczbą"}},
        {"level beyond the riddles", Line({14, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}), -1, added, {"poziom 14"}},
        {"four kinds", Line({1, 4, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}), -1, added, {"liczba owoców to 4"}},
        {"negative count", Line({1, 2, 0, 1, -1, 0, 1, 1, 0, 0, 0, 0}), -1, added, {"klient 1, owoc 2"}},
        {"basket of nine", Line({1, 3, 0, 5, 4, 0, 0, 1, 0, 0, 0, 1}), -1, added, {"kupił 9 szt."}},
        {"third fruit in a two-fruit puzzle", Line({1, 2, 0, 1, 0, 2, 1, 1, 0, 0, 0, 0}), -1, added,
         {"trzeciego"}},
        {"singular system", Line({1, 2, 0, 1, 2, 0, 2, 4, 0, 0, 0, 0}), -1, added, {"wyznacznik 0"}},
        {"empty basket, which also leaves a price open", Line({1, 3, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1}), -1, added,
         {"klient 2 nic nie kupił", "wyznacznik 0"}},
        {"unshown customer not a number", Line({1, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0}) + "    -", -1, added,
         {"kolumny 56–60 (klient 3, owoc 3)"}},
        {"tab", "    1    2    0    1\t   0    0    1    1    0    0    0    0", -1, added,
         {"tabulacji w kolumnie 21", "kolumny 21–25"}},
        {"short line", "    1    2    0    1", -1, added, {"długość wiersza: 20"}},
        {"text past column 60", Line({1, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "   7", -1, added,
         {"za kolumną 60"}},
        {"blank line", std::string(), -1, added, {"pusty wiersz"}},
        {"same puzzle twice on a level", Good_Catalogue()[1], -1, added, {"wierszu 2"}},
        {"missing level", std::nullopt, 5, 0, {"poziomu 5"}},
    };
    for (const Broken_Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = Good_Catalogue();
        if (c.dropped_level >= 0)
            lines.erase(lines.begin() + c.dropped_level);
        if (c.added)
            lines.push_back(*c.added);
        Catalogue_Check check = Check_Catalogue(lines);
        EXPECT_EQ(Error_Count(check.Findings), static_cast<int>(c.reasons.size()));
        for (const char* reason : c.reasons)
            EXPECT_TRUE(Has_Finding(check.Findings, c.line, reason)) << reason;
        // The appended line never becomes a puzzle, not even the duplicate, and a dropped level
        // simply leaves one puzzle fewer.
        EXPECT_EQ(check.Puzzles.size(), lines.size() - (c.added ? 1 : 0));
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
    // The first line holds the threshold and each further line one description. "$28" is read as
    // hexadecimal, 2 × 16 + 8 = 40. Too few descriptions are only a warning, while a bad, negative
    // or missing threshold is an error and leaves Threshold empty.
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
        EXPECT_EQ(check.Threshold, c.threshold);
        EXPECT_EQ(Has_Errors(check.Findings), c.errors);
        // Warnings exist exactly when there are more findings than errors.
        EXPECT_EQ(static_cast<int>(check.Findings.size()) > Error_Count(check.Findings), c.warnings);
        if (c.errors) {
            EXPECT_TRUE(Has_Finding(check.Findings, 1, "próg kupca") || Has_Finding(check.Findings, 1, "progiem"));
        }
    }
}

TEST(Catalogue_Rules, Solving_Steps_Count_Prices_And_Basket_Operations)
{
    struct Case {
        const char* what;
        Puzzle puzzle;
        std::optional<int> steps;
    };
    // The count covers price readings and basket operations, so crossed baskets {1,2} and {2,1}
    // take 4: doubling, subtracting, then two readings. Solving_Steps gives nullopt when the
    // baskets cannot fix every price, as with two baskets in the same proportion, or when any
    // count is negative.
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

class Shipped_Content : public testing::Test {
protected:
    // Without KRAMIKON_SOURCE_DIR the path would fall back to /assets/data/, but SetUp's fatal
    // assertion stops the test before its body runs.
    static std::string Data_File(const char* name)
    {
        const char* root = std::getenv("KRAMIKON_SOURCE_DIR");
        return std::string(root ? root : "") + "/assets/data/" + name;
    }

    void SetUp() override { ASSERT_NE(std::getenv("KRAMIKON_SOURCE_DIR"), nullptr); }
};

TEST_F(Shipped_Content, Catalogue_Breaks_No_Rule_And_Fills_Every_Level)
{
    // Every finding fails this test, warnings included, each reported with its file line.
    Catalogue_Check check = Check_Catalogue(Load_Text_Lines(Data_File("A.eq")));
    for (const Finding& finding : check.Findings)
        ADD_FAILURE() << "A.eq:" << finding.Line << ": " << finding.Reason;

    std::array<Level_Summary, Level_Count> summaries = Summarise(check.Puzzles);
    for (int level = 0; level < Level_Count; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const Level_Summary& summary = summaries[level];
        // Levels 7 to 12 need at least 20 puzzles each and every other level at least 8, and no
        // level may count any puzzle under Without_Path.
        EXPECT_GE(summary.Puzzles, level >= 7 && level <= 12 ? 20 : 8);
        EXPECT_EQ(summary.Without_Path, 0);
    }
}

// Riddles: no customer with a single kind, no two customers a kind apart.
TEST_F(Shipped_Content, Riddles_Offer_No_Shortcut)
{
    Catalogue_Check check = Check_Catalogue(Load_Text_Lines(Data_File("A.eq")));
    int riddles = 0;
    for (const Puzzle& puzzle : check.Puzzles) {
        // Only the last level's puzzles are checked here, and each must have three kinds.
        if (puzzle.Level != Level_Count - 1)
            continue;
        SCOPED_TRACE("line " + std::to_string(puzzle.Line));
        ++riddles;
        ASSERT_EQ(puzzle.Kinds, 3);
        // Each basket must hold at least two kinds, and each pair of baskets must differ in at
        // least two kinds.
        for (int a = 0; a < 3; ++a) {
            int kinds = 0;
            for (int count : puzzle.Baskets[a])
                kinds += count > 0 ? 1 : 0;
            EXPECT_GE(kinds, 2);
            for (int b = a + 1; b < 3; ++b) {
                int differing = 0;
                for (int kind = 0; kind < 3; ++kind)
                    differing += puzzle.Baskets[a][kind] != puzzle.Baskets[b][kind] ? 1 : 0;
                EXPECT_GE(differing, 2);
            }
        }
    }
    // The catalogue must hold between 10 and 12 riddles.
    EXPECT_GE(riddles, 10);
    EXPECT_LE(riddles, 12);
}

TEST_F(Shipped_Content, Level_Descriptions_Are_Complete_Without_Bom)
{
    // The raw bytes are read to see how the file begins before Load_Text_Lines handles it; the
    // three bytes checked are the UTF-8 byte order mark, which must not start the file.
    std::ifstream file(Data_File("B.eq"), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u);

    Descriptions_Check check = Check_Level_Descriptions(Load_Text_Lines(Data_File("B.eq")));
    // The description file must give no finding, not even a warning, and must hold a positive
    // threshold.
    EXPECT_TRUE(check.Findings.empty());
    ASSERT_TRUE(check.Threshold.has_value());
    EXPECT_GT(*check.Threshold, 0);
}

} // namespace
