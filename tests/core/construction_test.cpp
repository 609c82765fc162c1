#include "tests/core/form_fixture.h"

#include "core/price_list.h"
#include "core/random.h"

#include <set>

namespace {

TEST(Price_Rounding, Follows_The_Denomination_Setting)
{
    struct Case {
        int p, setting, rounded;
    };
    const Case cases[] = {
        {7, 0, 7},   {7, 1, 8},   {8, 1, 8},   {7, 2, 10},  {10, 2, 15}, {1, 3, 10},
        {9, 3, 10},  {10, 3, 20}, {19, 3, 20}, {20, 3, 30}, {29, 3, 30}, {89, 3, 90},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Round_Price(c.p, c.setting), c.rounded) << c.p << " at setting " << c.setting;
}

class Construction : public Form_Test {
protected:
    // Builds the puzzle of `line` as a click on it in the level list does.
    void Build(const std::string& line)
    {
        form->lb_Store->Set_Lines({line});
        form->lb_Store->Set_Item_Index(0);
        Click(*form->lb_Store);
    }
};

TEST_F(Construction, Prices_Are_Whole_Zlotys_Within_Each_Fruits_Range)
{
    Start();
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        Randomize(seed);
        Build(Catalogue_Line({0, 3, 0, 1, 1, 1, 1, 1, 0, 0, 1, 2}));
        for (int i = 0; i < 3; ++i) {
            const R_PriceList& fruit = PriceList[static_cast<std::size_t>(form->SetFruits[static_cast<std::size_t>(i)] - 'A')];
            std::int32_t price = form->Z_Shop.Prices[static_cast<std::size_t>(i)];
            EXPECT_EQ(price % 10, 0);
            EXPECT_GT(price, fruit.Price_From - 10);
            EXPECT_LE(price, fruit.Price_To + 10 - fruit.Price_To % 10);
        }
    }
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Construction, A_Seed_Gives_A_Known_Choice_Of_Fruits_And_Prices)
{
    Start();
    Randomize(2026);
    Build(Catalogue_Line({0, 3, 0, 1, 1, 1, 1, 1, 0, 0, 1, 2}));
    EXPECT_EQ(form->SetFruits, "GLFK ");
    EXPECT_EQ(form->Z_Shop.Prices, (std::array<std::int32_t, 3>{30, 40, 20}));
    EXPECT_EQ(form->Z_Shop.F_Count, 3);

    std::set<char> letters(form->SetFruits.begin(), form->SetFruits.begin() + 3);
    EXPECT_EQ(letters.size(), 3u);
}

TEST_F(Construction, Without_Random_Fruits_Every_Puzzle_Takes_A_B_C)
{
    Start();
    form->cb_Random->Set_Checked(false);
    Build(Catalogue_Line({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(form->SetFruits, "ABC ");
    EXPECT_EQ(form->l_NFruit[0]->Text(), "Za ananasa");
    EXPECT_EQ(form->l_NFruit[1]->Text(), "Za arbuza lub melona");
    EXPECT_FALSE(form->l_NFruit[2]->Visible());
    Build(Catalogue_Line({0, 3, 0, 1, 1, 1, 1, 1, 0, 0, 1, 2}));
    EXPECT_EQ(form->l_NFruit[2]->Text(), "Za banana");
    EXPECT_TRUE(form->l_NFruit[2]->Visible());
}

TEST_F(Construction, Baskets_Show_Their_Tiles_And_Totals)
{
    Start();
    // Apple (H) at 4 zł and banana (C) at 2 zł; customer 1 buys two apples
    // and a banana.
    form->lb_Store->Set_Lines({Catalogue_Line({0, 2, 0, 2, 1, 0, 0, 3, 0, 0, 0, 0})});
    form->lb_Store->Set_Item_Index(0);
    form->SetFruits = "HCA ";
    form->Z_Shop.F_Count = 2;
    form->Z_Shop.Prices = {40, 20, 0};
    form->Dispatch([this] { form->Fill_Baskets(); });

    ASSERT_TRUE(host.errors.empty()) << host.errors[0];
    EXPECT_EQ(form->l_Cost[0]->Text(), "razem: 10,00 zł");
    EXPECT_EQ(form->l_Cost[1]->Text(), "razem: 6,00 zł");
    const std::uint32_t expected[] = {Fruit_Colour(7), Fruit_Colour(7), Fruit_Colour(2)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(form->Basket_Slots[0][static_cast<std::size_t>(i)]->Visible()) << i;
        EXPECT_EQ(form->Basket_Slots[0][static_cast<std::size_t>(i)]->Pixels().Pixel(0, 0), expected[i]) << i;
    }
    EXPECT_FALSE(form->Basket_Slots[0][3]->Visible());
    EXPECT_EQ(form->Z_Shop.Bask_Price[0], (std::array<std::int32_t, 8>{40, 40, 20, 0, 0, 0, 0, 0}));
}

TEST_F(Construction, A_Two_Kind_Puzzle_Hides_The_Third_Customer_And_Row)
{
    Start();
    Build(Catalogue_Line({0, 2, 1, 1, 1, 0, 2, 1, 0, 3, 3, 0}));
    ASSERT_TRUE(host.errors.empty()) << host.errors[0];
    EXPECT_EQ(form->Game.State, State_Code::Untimed);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        bool shown = row < 2;
        EXPECT_EQ(form->l_No_Cl[static_cast<std::size_t>(row)]->Visible(), shown);
        EXPECT_EQ(form->l_Cost[static_cast<std::size_t>(row)]->Visible(), shown);
        EXPECT_EQ(form->i_PL[static_cast<std::size_t>(row)]->Visible(), shown);
        EXPECT_EQ(form->l_Price[static_cast<std::size_t>(row)]->Visible(), shown);
        EXPECT_EQ(form->Basket_Slots[static_cast<std::size_t>(row)][0]->Visible(), shown);
        EXPECT_FALSE(form->l_Co[static_cast<std::size_t>(row)]->Visible());
    }
    EXPECT_EQ(form->l_Price[0]->Text(), "");
    EXPECT_EQ(form->l_Price[0]->Colour(), 0xFFFFFFu);
    // Two price-list pictures and 2 + 3 basket tiles.
    EXPECT_EQ(host.tiles.size(), 7u);
}

TEST_F(Construction, An_Empty_Shown_Basket_Costs_Nothing)
{
    Start();
    Build(Catalogue_Line({0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(form->l_Cost[1]->Text(), "razem: 0,00 zł");
    EXPECT_TRUE(form->l_Cost[1]->Visible());
}

TEST_F(Construction, The_State_Follows_The_Level)
{
    Start();
    struct Case {
        int s_level, state;
    };
    for (Case c : {Case{0, State_Code::Untimed}, Case{6, State_Code::Untimed}, Case{7, State_Code::Timed},
                   Case{12, State_Code::Timed}, Case{13, State_Code::Untimed}}) {
        form->Game.S_Level = c.s_level;
        Build(Catalogue_Line({c.s_level, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}));
        EXPECT_EQ(form->Game.State, c.state) << c.s_level;
        EXPECT_EQ(form->C_Error, 1);
    }
}

TEST_F(Construction, A_Bad_Line_Is_Reported_Naming_It)
{
    Start();
    struct Case {
        const char* what;
        std::string line;
        const char* named;
    };
    const Case cases[] = {
        {"basket of nine", Catalogue_Line({0, 2, 0, 5, 4, 0, 1, 1, 0, 0, 0, 0}), "8"},
        {"kinds not an integer", Catalogue_Line({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}).replace(8, 2, "a2"), "„   a2”"},
        {"kinds four", Catalogue_Line({0, 4, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}), "2 albo 3"},
        {"count not an integer", Catalogue_Line({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}).substr(0, 57), "kolumny 56–60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.errors.clear();
        host.tiles.clear();
        Build(c.line);
        ASSERT_EQ(host.errors.size(), 1u);
        EXPECT_NE(host.errors[0].find(c.named), std::string::npos) << host.errors[0];
        EXPECT_NE(host.errors[0].find("A.eq"), std::string::npos) << host.errors[0];
        EXPECT_EQ(form->Game.State, State_Code::Idle);
    }
}

TEST_F(Construction, An_Unreadable_Picture_Stops_The_Board_At_That_Tile)
{
    folder.Write_Pictures(7);
    Start();
    form->cb_Random->Set_Checked(false);
    form->lb_Base->Set_Lines({});
    Build(Catalogue_Line({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(host.errors.empty());

    form->SetFruits = "HCA ";
    form->Z_Shop.F_Count = 2;
    form->Dispatch([this] { form->Fill_Baskets(); });
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find("339"), std::string::npos) << host.errors[0];
    EXPECT_TRUE(form->Basket_Slots[0][0]->Visible());
}

} // namespace
