/*
 * Checks the Polish texts built for fruits: each count picks its noun form (1, 2 to 4, 5 and up),
 * prices print in złoty with a decimal comma, and a basket line comes either from explicit fruit
 * and count pairs or from a puzzle's baskets.
 */
#include "core/puzzle.h"
#include "words/fruit_names.h"
#include "words/texts.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(Fruit_Names, Counts_Take_The_Polish_Number_Forms)
{
    struct Case {
        int fruit;
        int count;
        const char* text;
    };
    const Case cases[] = {
        {0, 1, "1 ananas"},  {0, 2, "2 ananasy"},   {0, 5, "5 ananasów"},    {6, 1, "1 gruszka"},
        {6, 4, "4 gruszki"}, {6, 8, "8 gruszek"},   {7, 3, "3 jabłka"},      {3, 5, "5 brzoskwiń"},
        {11, 1, "1 kiść winogron"}, {11, 2, "2 kiście winogron"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fruit_Count_Text(c.fruit, c.count).toStdString(), c.text);
    EXPECT_EQ(Price_Of(0), "Cena ananasa");
    EXPECT_EQ(Price_Row_Line(0, std::nullopt, false, false), "Cena ananasa: nieznana");
    // With the last flag set the row gains ", właściwa" after the price, and 30 prints as 3,00 zł.
    EXPECT_EQ(Price_Row_Line(0, 30, false, true), "Cena ananasa: 3,00 zł, właściwa");
    EXPECT_EQ(Basket_Line(0, {{0, 2}, {6, 1}}, 80), "Klient 1: 2 ananasy, 1 gruszka, razem 8,00 zł");
}

// The board's basket lines, counted from the puzzle: every fruit the customer
// bought, in the order of the kinds; none that the customer did not.
TEST(Fruit_Names, A_Basket_Line_Names_Every_Fruit_Of_The_Basket)
{
    Puzzle puzzle;
    puzzle.kinds = 3;
    puzzle.set_fruits = "AGLB ";
    puzzle.baskets = {"GG", "LAGL", "ALGA"};
    puzzle.bask_price[0] = {20, 20};
    puzzle.bask_price[1] = {50, 30, 20, 50};
    puzzle.bask_price[2] = {30, 50, 20, 30};
    EXPECT_EQ(Basket_Line(puzzle, 0), "Klient 1: 2 gruszki, razem 4,00 zł");
    // The total is the sum of that customer's bask_price entries: 50+30+20+50 = 150, printed as
    // 15,00 zł.
    EXPECT_EQ(Basket_Line(puzzle, 1), "Klient 2: 1 ananas, 1 gruszka, 2 kiście winogron, razem 15,00 zł");
    EXPECT_EQ(Basket_Line(puzzle, 2), "Klient 3: 2 ananasy, 1 gruszka, 1 kiść winogron, razem 13,00 zł");
}

} // namespace
