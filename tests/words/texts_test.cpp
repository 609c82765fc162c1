/*
 * Checks the Polish word form for points, the score sentences built on it, and how money is
 * written.
 */
#include "words/texts.h"

#include <gtest/gtest.h>

namespace {

TEST(Texts, The_Word_For_Points_Follows_The_Count)
{
    struct Case {
        std::int64_t count;
        const char* word;
    };
    // "punkt" is used only for 1. "punkty" is used when the last digit is 2 to 4 and the last two
    // digits are not 12 to 14, as with 104 and 123453. Every other count takes "punktów", as with
    // 112, 213 and 1014.
    const Case cases[] = {
        {0, "punktów"},    {1, "punkt"},      {2, "punkty"},     {4, "punkty"},     {5, "punktów"},
        {11, "punktów"},   {12, "punktów"},   {14, "punktów"},   {21, "punktów"},   {22, "punkty"},
        {101, "punktów"},  {104, "punkty"},   {112, "punktów"},  {213, "punktów"},  {1014, "punktów"},
        {1022, "punkty"},  {2000, "punktów"}, {2002, "punkty"},  {2012, "punktów"}, {123453, "punkty"},
        {100013, "punktów"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Point_Word(c.count).toStdString(), c.word) << c.count;
    EXPECT_EQ(Current_Score_Text(3), "Twój aktualny wynik to 3 punkty");
    EXPECT_EQ(Best_Score_Text(112), "Twój najlepszy wynik to 112 punktów");
}

TEST(Texts, Money_Is_Written_In_Zlotys_With_A_Decimal_Comma)
{
    // Amounts count tenths of a złoty: 30 prints as 3,00 zł and 720 as 72,00 zł.
    EXPECT_EQ(Money_Text(30), "3,00 zł");
    EXPECT_EQ(Money_Text(0), "0,00 zł");
    EXPECT_EQ(Money_Text(720), "72,00 zł");
}

} // namespace
