/*
 * Tests the form's status display. It covers the mode button's hint through a game and the riddle
 * level, which opens only once BKupiec is set. It covers the hover guard, which disables the mode
 * and level buttons while a game runs or a solved puzzle waits, and the credit hint's longer pause
 * and line layout. In the fixture's Start_Game, a first argument of false starts a warm-up game
 * and true starts a play game.
 */
#include "tests/core/form_fixture.h"

namespace {

using Status = Form_Test;

TEST_F(Status, Mode_Hint_Follows_The_Game)
{
    Start();
    EXPECT_EQ(form->tb_Warm_Play->Hint(), "Przejdź do ROZGRYWKI");
    Start_Game(false, 0);
    EXPECT_EQ(form->tb_Warm_Play->Hint(), "Trwa ROZGRZEWKA");
    Start_Game(true, 0);
    EXPECT_EQ(form->tb_Warm_Play->Hint(), "Trwa ROZGRYWKA");
    Solve_Puzzle();
    // Once a puzzle is solved, the hint offers to switch back; clicking l_Result goes on to the
    // next puzzle and the hint again says play is on.
    EXPECT_EQ(form->tb_Warm_Play->Hint(), "Przejdź do ROZGRZEWKI");
    Click(*form->l_Result);
    EXPECT_EQ(form->tb_Warm_Play->Hint(), "Trwa ROZGRYWKA");
}

TEST_F(Status, Riddle_Level_Opens_To_Merchants_Only)
{
    Start();
    Click(*form->tb_Warm_Play);
    Click(form->Level_Button(6));
    // At the riddle level without merchant status, both start and next are disabled and a click on
    // start leaves it up.
    EXPECT_FALSE(form->tb_Start->Enabled());
    EXPECT_FALSE(form->sb_Next->Enabled());
    Click(*form->tb_Start);
    EXPECT_FALSE(form->tb_Start->Down());

    // The flag is set through Dispatch, after which the start button already reflects it; next
    // stays off at the riddle level and comes on at button 5.
    form->Dispatch([this] { form->BKupiec = true; });
    EXPECT_TRUE(form->tb_Start->Enabled());
    EXPECT_FALSE(form->sb_Next->Enabled());
    Click(form->Level_Button(5));
    EXPECT_TRUE(form->sb_Next->Enabled());
}

TEST_F(Status, Hover_Guard_Locks_Mode_And_Level_During_A_Game)
{
    Start();
    Speed_Button& level = form->Level_Button(3);
    // With no game running, hovering leaves the button enabled.
    form->Dispatch([&] { form->Mouse_Move(level); });
    EXPECT_TRUE(level.Enabled());

    Start_Game(false, 0);
    for (Speed_Button* button : {form->tb_Warm_Play, &level}) {
        SCOPED_TRACE(button->Name());
        // During a game, hovering disables the button, a click neither changes S_Level nor leaves
        // it down, and leaving the button enables it again.
        form->Dispatch([&] { form->Mouse_Move(*button); });
        EXPECT_FALSE(button->Enabled());
        Click(*button);
        EXPECT_EQ(form->Game.S_Level, 0);
        EXPECT_FALSE(button->Down());
        form->Dispatch([&] { form->Mouse_Leave(*button); });
        EXPECT_TRUE(button->Enabled());
    }
    // Also while a solved puzzle waits for the click.
    Solve_Puzzle();
    form->Dispatch([&] { form->Mouse_Move(level); });
    EXPECT_FALSE(level.Enabled());
}

TEST_F(Status, Credit_Hint_Stays_Up_While_The_Pointer_Is_On_It)
{
    Start();
    // The normal hint pause of 2500 rises to 50000 only while the pointer is on i_Projekt.
    EXPECT_EQ(form->Hint_Pause(), 2500);
    form->Dispatch([this] { form->Mouse_Move(*form->i_Projekt); });
    EXPECT_EQ(form->Hint_Pause(), 50000);
    form->Dispatch([this] { form->Mouse_Leave(*form->i_Projekt); });
    EXPECT_EQ(form->Hint_Pause(), 2500);

    // Eleven lines between a leading and a closing line break, the rule after
    // the fourth and an empty line after it.
    const std::string credit = T_Form::Credit_Text();
    std::vector<std::string> lines;
    // Starting at 1 skips the leading break. Each pass takes the text up to the next break, and
    // the closing break makes the last pass end exactly at size().
    std::size_t start = 1;
    ASSERT_EQ(credit.front(), '\n');
    ASSERT_EQ(credit.back(), '\n');
    while (start < credit.size()) {
        std::size_t end = credit.find('\n', start);
        lines.push_back(credit.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_NE(lines[4].find("____"), std::string::npos);
    EXPECT_TRUE(lines[5].empty());
    EXPECT_NE(credit.find("Kramikon"), std::string::npos);
}

} // namespace
