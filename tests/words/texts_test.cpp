#include "ui/start_up.h"
#include "words/texts.h"

#include <gtest/gtest.h>

namespace {

TEST(Texts, The_Word_For_Points_Follows_The_Count)
{
    struct Case {
        std::int64_t count;
        const char* word;
    };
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
    EXPECT_EQ(Money_Text(30), "3,00 zł");
    EXPECT_EQ(Money_Text(0), "0,00 zł");
    EXPECT_EQ(Money_Text(720), "72,00 zł");
}

TEST(Start_Up_Checks, Only_A_Screen_At_96_Ppi_Of_At_Least_800_By_600_Passes)
{
    struct Case {
        Screen_Metrics screen;
        const char* caption; // nullptr: the screen passes
        const char* text;
    };
    const Case cases[] = {
        {{1024, 768, 96}, nullptr, nullptr},
        {{800, 600, 96}, nullptr, nullptr},
        {{640, 480, 96}, "Własności MONITORA",
         "Wielkość monitora wynosi 640 x480. Wielkość programu to 800 x 600. Program nie mieści się na ekranie "
         "monitora i nie zostanie uruchomiony."},
        {{800, 599, 96}, "Własności MONITORA", nullptr},
        // Only the resolution is named, whatever the size.
        {{640, 480, 120}, "Rozdzielczość monitora w ppi",
         "Rozdzielczość monitora jest ustawiona niestandardowo na 120 ppi - program nie może być uruchomiony"},
    };
    for (const Case& c : cases) {
        std::optional<Refusal> refusal = Screen_Refusal(c.screen);
        ASSERT_EQ(refusal.has_value(), c.caption != nullptr) << c.screen.width << "x" << c.screen.height;
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->caption.toStdString(), c.caption);
        if (c.text != nullptr) {
            EXPECT_EQ(refusal->text.toStdString(), c.text);
        }
    }
}

} // namespace
