/*
 * Checks how puzzles are built from catalogue lines: price rounding, basket filling, the random
 * choice of fruits and prices, which rows and customers a board shows, the fruit each slot shows,
 * the game state for each level, and how an unreadable picture stops the game. The first two tests
 * call the builders directly. The rest go through Stall_Test, which loads a catalogue and starts a
 * game. Some tests replay one line under many generator seeds, so their checks hold for every draw
 * they see.
 */
#include "tests/core/stall_fixture.h"

#include "core/price_list.h"

#include <set>

namespace {

TEST(Price_Rounding, Follows_The_Denomination)
{
    // Each case pairs a price and a denomination with its expected result. The table expects
    // Whole_Zloty and Fives to move even an exact multiple up a step (10 to 20, 10 to 15), while
    // Even leaves 8 as it is and Tenths leaves 7.
    struct Case {
        int p;
        Denomination denomination;
        int rounded;
    };
    const Case cases[] = {
        {7, Denomination::Tenths, 7},       {7, Denomination::Even, 8},         {8, Denomination::Even, 8},
        {7, Denomination::Fives, 10},       {10, Denomination::Fives, 15},      {1, Denomination::Whole_Zloty, 10},
        {9, Denomination::Whole_Zloty, 10}, {10, Denomination::Whole_Zloty, 20}, {20, Denomination::Whole_Zloty, 30},
        {29, Denomination::Whole_Zloty, 30}, {89, Denomination::Whole_Zloty, 90},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Round_Price(c.p, c.denomination), c.rounded) << c.p << " at " << static_cast<int>(c.denomination);
}

TEST(Baskets, Hold_Each_Customers_Pieces_And_Their_Total)
{
    // Apple (H) at 4 zł and banana (C) at 2 zł; customer 1 buys two apples
    // and a banana, customer 2 three bananas.
    Puzzle puzzle;
    puzzle.kinds = 2;
    puzzle.set_fruits = "HCA ";
    puzzle.prices = {40, 20, 0};
    Catalogue_Puzzle line{0, 2, {Basket_Counts{2, 1, 0}, Basket_Counts{0, 3, 0}, Basket_Counts{5, 5, 5}}};
    Fill_Baskets(puzzle, line);
    // Pieces are listed kind by kind, in the letter order of set_fruits: two H, then one C.
    EXPECT_EQ(puzzle.baskets[0], "HHC");
    // 100 is 2 × 40 + 20, and customer 2's 60 is 3 × 20.
    EXPECT_EQ(puzzle.Total(0), 100);
    EXPECT_EQ(puzzle.Total(1), 60);
    // The third customer is not shown, so buys nothing.
    EXPECT_EQ(puzzle.baskets[2], "");
    EXPECT_EQ(puzzle.Total(2), 0);
    // The basket holds one price per piece in basket order, with zero in the five slots past its
    // three pieces.
    EXPECT_EQ(puzzle.bask_price[0], (std::array<std::int32_t, 8>{40, 40, 20, 0, 0, 0, 0, 0}));
}

class Construction : public Stall_Test {
protected:
    // Builds the puzzle of `line` as the one line of warm-up level 1.
    void Build(const std::string& line)
    {
        // Start runs only when no stall exists yet; later calls load the new catalogue into the
        // running stall instead.
        folder.Write("Base/A.eq", line + "\n");
        if (!stall)
            Start();
        Do([this] { stall->Load_Catalogue(Read_Catalogue(folders.catalogue)); });
        Start_Game(Mode::Warm_Up, 0);
    }
};

TEST_F(Construction, Prices_Are_Whole_Zlotys_Within_Each_Fruits_Range)
{
    Build(Puzzle_Text({0, 3, 0, 1, 1, 1, 1, 1, 0, 0, 1, 2}));
    // 200 seeds replay the same three-kind line, so the range checks see many draws of fruit and
    // price.
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        random.Randomize(seed);
        Do([this] { stall->Play_Line(0); });
        const Puzzle& puzzle = stall->Board();
        for (int i = 0; i < 3; ++i) {
            const Price_Range& fruit = Price_Ranges[static_cast<std::size_t>(puzzle.Fruit(i))];
            std::int32_t price = puzzle.prices[static_cast<std::size_t>(i)];
            EXPECT_EQ(price % 10, 0);
            // Strictly above price_from - 10, so with price_from 25 the lowest allowed multiple of
            // ten is 20.
            EXPECT_GT(price, fruit.price_from - 10);
            // The upper bound is price_to raised to the next ten above it: 35 gives 40, and an
            // exact 40 gives 50, matching how Whole_Zloty moves an exact ten up in the first test.
            EXPECT_LE(price, fruit.price_to + 10 - fruit.price_to % 10);
        }
    }
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Construction, A_Seed_Gives_A_Known_Choice_Of_Fruits_And_Prices)
{
    Build(Puzzle_Text({0, 3, 0, 1, 1, 1, 1, 1, 0, 0, 1, 2}));
    // These values are pinned for one seed, so any change to the generator or to the order of
    // draws in the build changes them.
    random.Randomize(2026);
    Do([this] { stall->Play_Line(0); });
    EXPECT_EQ(stall->Board().set_fruits, "GLFK ");
    EXPECT_EQ(stall->Board().prices, (std::array<std::int32_t, 3>{30, 40, 20}));
    EXPECT_EQ(stall->Board().kinds, 3);
}

TEST_F(Construction, Without_Random_Fruits_Every_Puzzle_Takes_Pineapple_Melon_And_Banana)
{
    // Set before Build, so the first Start already sees it.
    settings.random_fruits = false;
    Build(Puzzle_Text({0, 3, 0, 1, 1, 1, 1, 1, 0, 0, 1, 2}));
    EXPECT_EQ(stall->Board().set_fruits, "ABC ");
    EXPECT_EQ(stall->Board().Fruit(2), 2);
}

TEST_F(Construction, A_Two_Kind_Puzzle_Shows_Two_Customers_And_Two_Rows)
{
    Build(Puzzle_Text({0, 2, 1, 1, 1, 0, 2, 1, 0, 3, 3, 0}));
    // The streamed message is evaluated only when the assertion fails, that is, when errors is not
    // empty.
    ASSERT_TRUE(host.errors.empty()) << host.errors[0];
    EXPECT_EQ(stall->Game().state, Game_State::Untimed);
    // Row 2 is checked too, to see that a two-kind puzzle leaves the third row and the third
    // customer hidden.
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const bool shown = row < 2;
        EXPECT_EQ(stall->Customer_Shown(row), shown);
        EXPECT_EQ(stall->Row(row).shown, shown);
        EXPECT_FALSE(stall->Row(row).entered);
        EXPECT_EQ(stall->Row_Takes_Price(row), shown);
    }
}

// The board of the two-kind fixture: customer 1 buys one of each kind,
// customer 2 two of the first and one of the second.
TEST_F(Construction, Each_Slot_Shows_The_Fruit_Of_Its_Row_Or_Piece)
{
    Build(Puzzle_Text({0, 2, 1, 1, 1, 0, 2, 1, 0, 3, 3, 0}));
    ASSERT_TRUE(host.errors.empty()) << host.errors[0];
    const Puzzle& puzzle = stall->Board();
    // The two kinds must be different fruits, or the table below could not tell a kind-0 slot from
    // a kind-1 slot.
    ASSERT_NE(puzzle.Fruit(0), puzzle.Fruit(1));
    // Marks a slot that must show no fruit; it maps to std::nullopt below.
    constexpr int Empty = -1;
    struct Case {
        Slot slot;
        int kind;
    };
    // Price list slots follow the kinds, and customer slots follow the pieces of their basket.
    // Customer 2's pieces 0, 0, 1 match its basket of two and one. The slot past the last piece,
    // like the customer 3 slot, is empty.
    const Case cases[] = {
        {{Slot_Group::Price_List, 0}, 0},     {{Slot_Group::Price_List, 1}, 1},  {{Slot_Group::Price_List, 2}, Empty},
        {{Slot_Group::Customer_1, 0}, 0},     {{Slot_Group::Customer_1, 1}, 1},  {{Slot_Group::Customer_1, 2}, Empty},
        {{Slot_Group::Customer_2, 0}, 0},     {{Slot_Group::Customer_2, 1}, 0},  {{Slot_Group::Customer_2, 2}, 1},
        {{Slot_Group::Customer_2, 3}, Empty}, {{Slot_Group::Customer_3, 0}, Empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << static_cast<int>(c.slot.group) << " index " << c.slot.index);
        const std::optional<int> fruit = c.kind == Empty ? std::nullopt : std::optional<int>(puzzle.Fruit(c.kind));
        EXPECT_EQ(stall->Fruit_In(c.slot), fruit);
    }
    // Each kind's picture is read once, in the order the board shows them.
    EXPECT_EQ(host.loaded, (std::vector<int>{puzzle.Fruit(0), puzzle.Fruit(1)}));
    // A stopped game leaves every slot empty.
    Do([this] { stall->Toggle_Start(); });
    for (const Case& c : cases)
        EXPECT_EQ(stall->Fruit_In(c.slot), std::nullopt);
}

TEST_F(Construction, An_Empty_Shown_Basket_Costs_Nothing)
{
    // Every count is zero, yet the second customer is still shown, with a total of 0.
    Build(Puzzle_Text({0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(stall->Customer_Shown(1));
    EXPECT_EQ(stall->Board().Total(1), 0);
}

TEST_F(Construction, The_State_Follows_The_Level)
{
    std::string catalogue;
    // Warm-up buttons map to catalogue levels one to one, and play buttons to 7 + button, so the
    // cases need lines at 0, 6, 7 and 12.
    for (int level : {0, 6, 7, 12, 13})
        catalogue += Puzzle_Text({level, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n";
    folder.Write("Base/A.eq", catalogue);
    Start();
    Do([this] { stall->Toggle_Sound(); });
    struct Case {
        Mode mode;
        int button;
        Game_State state;
    };
    for (Case c : {Case{Mode::Warm_Up, 0, Game_State::Untimed}, Case{Mode::Warm_Up, 6, Game_State::Untimed},
                   Case{Mode::Play, 0, Game_State::Timed}, Case{Mode::Play, 5, Game_State::Timed}}) {
        Start_Game(c.mode, c.button);
        EXPECT_EQ(stall->Game().state, c.state) << stall->Game().Level_Played();
    }
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Construction, A_Picture_That_Cannot_Be_Read_Stops_The_Game)
{
    // The picture store is written without fruit 7.
    folder.Write_Pictures(7);
    settings.random_fruits = false;
    Build(Puzzle_Text({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(host.errors.empty());

    // Pineapple, melon and banana are there; the apple is not.
    settings.random_fruits = true;
    // A fresh Start with random fruits back on, so each seed draws fruits anew until one draw
    // needs the picture that is not there.
    Start();
    host.errors.clear();
    // The loop stops at the first error, so exactly one is expected.
    for (std::uint32_t seed = 0; seed < 40 && host.errors.empty(); ++seed) {
        random.Randomize(seed);
        Start_Game(Mode::Warm_Up, 0);
    }
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find("339"), std::string::npos) << host.errors[0];
    // The failed build leaves the game stopped and the first customer and row hidden.
    EXPECT_FALSE(stall->Game_On());
    EXPECT_FALSE(stall->Customer_Shown(0));
    EXPECT_FALSE(stall->Row(0).shown);
}

} // namespace
