/*
 * Tests for the catalogue generator. Generate_Catalogue(seed) yields Catalogue_Entry puzzles that
 * must pass Check_Catalogue after a round trip through Catalogue_Text_Line. They must also match
 * the shipped A.eq level by level in Summarise statistics and number of fruits, and keep per-level
 * themes checked through basket predicates and Solving_Steps. The shipped puzzles are parsed once
 * and serve as the reference, and one seed must always give the same text, including a kept file
 * for seed 2024. The level recipes are checked against the shipped puzzles, and Seeded_Random
 * against a reference sequence and for an even spread.
 */
#include "puzzle_set/catalogue_generator.h"
#include "puzzle_set/level_recipes.h"
#include "puzzle_set/seeded_random.h"

#include "data/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string Source_File(const std::string& relative)
{
    const char* root = std::getenv("KRAMIKON_SOURCE_DIR");
    // A null root gives a path starting at "/"; the fixture's SetUp fails such a test first.
    return std::string(root ? root : "") + "/" + relative;
}

// Read once: its difficulties take a search each.
const std::vector<Catalogue_Entry>& Shipped_Puzzles()
{
    // A function-local static, parsed on first use and shared by every later test; the checker's
    // findings are dropped here.
    static const std::vector<Catalogue_Entry> puzzles =
        Check_Catalogue(Load_Text_Lines(Source_File("assets/data/A.eq"))).puzzles;
    return puzzles;
}

std::vector<std::string> Lines_Of(const std::vector<Catalogue_Entry>& puzzles)
{
    std::vector<std::string> lines;
    for (const Catalogue_Entry& puzzle : puzzles)
        lines.push_back(Catalogue_Text_Line(puzzle));
    return lines;
}

std::string Text_Of(const std::vector<Catalogue_Entry>& puzzles)
{
    std::string text;
    // Every line ends with a newline, the last one too, so the kept file must end with one to
    // compare equal.
    for (const std::string& line : Lines_Of(puzzles))
        text += line + "\n";
    return text;
}

std::vector<Catalogue_Entry> Of_Level(const std::vector<Catalogue_Entry>& puzzles, int level)
{
    std::vector<Catalogue_Entry> found;
    std::copy_if(puzzles.begin(), puzzles.end(), std::back_inserter(found),
                 [level](const Catalogue_Entry& puzzle) { return puzzle.level == level; });
    return found;
}

int Kinds_In(const Basket& basket)
{
    // Counts positive entries over every slot of the basket.
    return static_cast<int>(std::count_if(basket.begin(), basket.end(), [](int n) { return n > 0; }));
}

bool Some_Customer_Bought_One_Kind(const Catalogue_Entry& puzzle)
{
    // Only the first `kinds` customers are looked at.
    for (int customer = 0; customer < puzzle.kinds; ++customer)
        if (Kinds_In(puzzle.baskets[customer]) == 1)
            return true;
    return false;
}

bool Two_Customers_One_Fruit_Apart(const Catalogue_Entry& puzzle)
{
    for (int a = 0; a < puzzle.kinds; ++a)
        for (int b = a + 1; b < puzzle.kinds; ++b) {
            int differing = 0;
            // All Most_Kinds columns are compared, not only the first `kinds`.
            for (int kind = 0; kind < Most_Kinds; ++kind)
                differing += puzzle.baskets[a][kind] != puzzle.baskets[b][kind] ? 1 : 0;
            // Exactly one differing column means the two baskets differ in a single fruit only.
            if (differing == 1)
                return true;
        }
    return false;
}

class Generated_Catalogue : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(std::getenv("KRAMIKON_SOURCE_DIR"), nullptr); }
};

// The smallest and the largest seed, and one in between.
const std::uint64_t Seeds[] = {0, 2024, 18446744073709551615u};

TEST_F(Generated_Catalogue, Breaks_No_Rule_Of_The_Checker)
{
    for (std::uint64_t seed : Seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Generated puzzles go through text and back, so the checker sees what a saved file would
        // hold; the set must be as large as the shipped one.
        Catalogue_Check check = Check_Catalogue(Lines_Of(Generate_Catalogue(seed)));
        for (const Finding& finding : check.findings)
            ADD_FAILURE() << finding.line << ": " << finding.reason;
        EXPECT_EQ(check.puzzles.size(), Shipped_Puzzles().size());
    }
}

// Each level as the shipped one: its number of puzzles, its fruits, its
// difficulties within the shipped range, its mean difficulty and its baskets'
// size close to the shipped ones.
TEST_F(Generated_Catalogue, Levels_Match_The_Shipped_Ones)
{
    const std::vector<Catalogue_Entry>& shipped = Shipped_Puzzles();
    const std::array<Level_Summary, Level_Count> expected = Summarise(shipped);
    const std::vector<Catalogue_Entry> generated = Generate_Catalogue(77);
    const std::array<Level_Summary, Level_Count> got = Summarise(generated);
    for (int level = 0; level < Level_Count; ++level) {
        SCOPED_TRACE(Level_Name(level));
        // Puzzle counts per level must be equal, difficulties must stay inside the shipped range,
        // and means may differ by at most 0.5 in difficulty and 0.8 in basket size.
        EXPECT_EQ(got[level].puzzles, expected[level].puzzles);
        EXPECT_GE(got[level].least_difficulty, expected[level].least_difficulty);
        EXPECT_LE(got[level].most_difficulty, expected[level].most_difficulty);
        EXPECT_NEAR(got[level].mean_difficulty, expected[level].mean_difficulty, 0.5);
        EXPECT_NEAR(got[level].mean_basket, expected[level].mean_basket, 0.8);
        // front() needs each shipped level to be non-empty; the shipped-content test in the
        // checker tests requires at least 8 puzzles per level.
        const int kinds = Of_Level(shipped, level).front().kinds;
        for (const Catalogue_Entry& puzzle : Of_Level(generated, level))
            EXPECT_EQ(puzzle.kinds, kinds) << "line " << puzzle.line;
    }
}

// The themes of the README's table that a child meets first or last.
TEST_F(Generated_Catalogue, Levels_Keep_Their_Themes)
{
    struct Case {
        const char* what;
        int level;
        bool (*holds)(const Catalogue_Entry&);
    };
    // Solving_Steps counts the prices read plus the operations. For three fruits, play 6's 6 steps
    // are three operations, and the riddles' 7 or more mean at least four.
    const Case cases[] = {
        {"warm-up 1: a customer bought a single kind", 0, Some_Customer_Bought_One_Kind},
        {"warm-up 2: one basket is the other plus one fruit", 1,
         [](const Catalogue_Entry& p) { return !Some_Customer_Bought_One_Kind(p) && Two_Customers_One_Fruit_Apart(p); }},
        {"warm-up 5: start from the customer with a single kind", 4,
         [](const Catalogue_Entry& p) { return Some_Customer_Bought_One_Kind(p) && Solving_Steps(p) == 3; }},
        {"warm-up 6: two baskets differ by one fruit", 5, Two_Customers_One_Fruit_Apart},
        {"play 3: one price read at once", 9, Some_Customer_Bought_One_Kind},
        {"play 4: every customer two kinds or more", 10,
         [](const Catalogue_Entry& p) { return !Some_Customer_Bought_One_Kind(p); }},
        {"play 6: three operations", 12, [](const Catalogue_Entry& p) { return Solving_Steps(p) == 6; }},
        {"riddles: four or five operations, no shortcut", Riddle_Level,
         [](const Catalogue_Entry& p) {
             // A puzzle with no path, nullopt, fails before the bound is compared.
             const std::optional<int> steps = Solving_Steps(p);
             return steps && *steps >= 7 && !Some_Customer_Bought_One_Kind(p) && !Two_Customers_One_Fruit_Apart(p);
         }},
    };
    const std::vector<Catalogue_Entry> generated = Generate_Catalogue(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Catalogue_Entry& puzzle : Of_Level(generated, c.level))
            EXPECT_TRUE(c.holds(puzzle)) << Catalogue_Text_Line(puzzle);
    }
}

TEST_F(Generated_Catalogue, A_Seed_Gives_One_Catalogue)
{
    const std::string first = Text_Of(Generate_Catalogue(31));
    EXPECT_EQ(Text_Of(Generate_Catalogue(31)), first);
    // A neighbouring seed must give a different text, so the seed reaches the draws.
    EXPECT_NE(Text_Of(Generate_Catalogue(32)), first);
}

// A teacher who kept a seed gets the same set from a later version too; a
// change of the recipes or the draws shows here first.
TEST_F(Generated_Catalogue, Seed_2024_Gives_The_Kept_Set)
{
    // Binary mode keeps every byte, line endings included, so any change in the output shows.
    std::ifstream kept(Source_File("tests/puzzle_set/generated_2024.eq"), std::ios::binary);
    ASSERT_TRUE(kept);
    const std::string expected((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Text_Of(Generate_Catalogue(2024)), expected);
}

// The recipes follow the shipped levels: every shipped puzzle fits its
// level's recipe and its range of difficulties, so no level asks for puzzles
// that the shipped one lacks.
TEST_F(Generated_Catalogue, Shipped_Puzzles_Fit_Their_Recipes)
{
    for (const Catalogue_Entry& puzzle : Shipped_Puzzles()) {
        SCOPED_TRACE("A.eq:" + std::to_string(puzzle.line));
        const Level_Recipe& recipe = Level_Recipes()[puzzle.level];
        EXPECT_TRUE(Fits_Baskets(puzzle, recipe));
        const std::optional<int> steps = Solving_Steps(puzzle);
        ASSERT_TRUE(steps.has_value());
        // Solving_Steps minus the number of fruits is the number of basket operations, the rest
        // being one reading per price.
        EXPECT_GE(*steps - puzzle.kinds, recipe.least_operations);
        EXPECT_LE(*steps - puzzle.kinds, recipe.most_operations);
        const int difficulty = Difficulty(puzzle);
        // Ordering the shares by difficulty gives the lowest and highest difficulty the recipe
        // asks for; the shares must not be empty for these iterators to be dereferenced.
        const auto [least, most] = std::minmax_element(
            recipe.shares.begin(), recipe.shares.end(),
            [](const Difficulty_Share& a, const Difficulty_Share& b) { return a.difficulty < b.difficulty; });
        EXPECT_GE(difficulty, least->difficulty);
        EXPECT_LE(difficulty, most->difficulty);
    }
}

TEST(Catalogue_Text_Line, Two_Fruits_Keep_The_Third_Count_And_Customer_Empty)
{
    Catalogue_Entry puzzle;
    puzzle.level = 8;
    puzzle.kinds = 2;
    puzzle.baskets = {Basket{1, 2, 5}, Basket{3, 4, 5}, Basket{5, 5, 5}}; // what a two-fruit line never shows
    // A two-fruit line writes 0 for each customer's third fruit and for the whole third customer,
    // whatever the baskets hold; the third field is 0 either way.
    EXPECT_EQ(Catalogue_Text_Line(puzzle), "    8    2    0    1    2    0    3    4    0    0    0    0");
    puzzle.kinds = 3;
    // With three fruits every count is written, each right-aligned in five columns.
    EXPECT_EQ(Catalogue_Text_Line(puzzle), "    8    3    0    1    2    5    3    4    5    5    5    5");
}

// splitmix64's published first outputs for seed 0.
TEST(Seeded_Random, Gives_The_Reference_Sequence)
{
    Seeded_Random random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(random.Next(), 0x06C45D188009454Fu);
}

TEST(Seeded_Random, Below_Covers_Its_Range_Evenly)
{
    Seeded_Random random(99);
    std::array<int, 7> seen{};
    // 70,000 draws over 7 values expect 10,000 each; the tolerance of 500 is five percent.
    for (int draw = 0; draw < 70'000; ++draw) {
        const int value = random.Below(7);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 7);
        // The value is checked to be in range before it indexes the array.
        ++seen[static_cast<std::size_t>(value)];
    }
    for (int count : seen)
        EXPECT_NEAR(count, 10'000, 500);
}

} // namespace
