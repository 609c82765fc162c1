/*
 * Checks the Polish word for "points" chosen by a count, the two score lines built from that word,
 * and the points that each level button is worth.
 */
#include "tests/core/form_fixture.h"

namespace {

using Scores = Form_Test;

TEST_F(Scores, Point_Words_Follow_The_Count)
{
    Start();
    struct Case {
        std::int32_t count;
        const char* word;
    };
    // Counts up to 2000 are looked up in T_Number, and the larger counts check the rule that goes
    // on past it.
    const Case cases[] = {
        {0, "punktów"},    {1, "punkt"},       {2, "punkty"},     {3, "punkty"},     {4, "punkty"},
        {5, "punktów"},    {12, "punktów"},    {13, "punktów"},   {21, "punktów"},   {22, "punkty"},
        {24, "punkty"},    {25, "punktów"},    {112, "punkty"},   {1000, "punktów"}, {2000, "punktów"},
        // Past the table the same rule goes on.
        {2001, "punktów"}, {2002, "punkty"},   {2014, "punkty"},  {2015, "punktów"}, {123453, "punkty"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(form->Point_Word(c.count), c.word) << c.count;
    // The table has one entry for each count from 0 through 2000.
    EXPECT_EQ(form->T_Number.size(), 2001u);
}

TEST_F(Scores, Score_Lines_Read_Count_And_Word)
{
    Start();
    // Raising the current score to 2050 also raises the best line; lowering it to 3 later leaves
    // the best at 2050.
    form->Z_Shop.Result_Actual = 2050;
    form->Dispatch([this] { form->Show_Results(); });
    EXPECT_EQ(form->l_Result_Actual->Text(), "Twój aktualny wynik to 2050 punktów");
    EXPECT_EQ(form->l_Result_Most->Text(), "Twój najlepszy wynik to 2050 punktów");
    form->Z_Shop.Result_Actual = 3;
    form->Dispatch([this] { form->Show_Results(); });
    EXPECT_EQ(form->l_Result_Actual->Text(), "Twój aktualny wynik to 3 punkty");
    EXPECT_EQ(form->l_Result_Most->Text(), "Twój najlepszy wynik to 2050 punktów");
}

TEST_F(Scores, Points_Per_Level_Button)
{
    // Buttons 0 to 5 double the points each step (2 to the power of the button), and button 6, the
    // riddle level, gives none.
    const std::int32_t expected[] = {1, 2, 4, 8, 16, 32, 0};
    for (int b_level = 0; b_level <= 6; ++b_level)
        EXPECT_EQ(Level_Points(b_level), expected[b_level]) << b_level;
}

} // namespace
