#include "tests/core/form_fixture.h"

#include "core/random.h"

#include <vector>

namespace {

class Flow : public Form_Test {
protected:
    // Solves the puzzle on the board and asks for the next one.
    void Solve_And_Go_On()
    {
        Solve_Puzzle();
        ASSERT_EQ(form->Game.State, State_Code::Solved);
        Click(*form->l_Result);
        ASSERT_EQ(form->Game.State, State_Code::Next_Due);
        Tick();
    }
};

TEST_F(Flow, A_Warm_Up_Level_Ends_With_The_Message_Panel)
{
    Start();
    Start_Game(false, 2);
    EXPECT_EQ(form->tb_Start->Hint(), "Rezygnuję z kontynuacji tej gry");
    EXPECT_EQ(form->lb_Store->Item_Index(), 0);
    Tick();
    EXPECT_EQ(form->pb_Time->Position(), 900);

    Solve_And_Go_On();
    EXPECT_EQ(form->Game.State, State_Code::Untimed);
    EXPECT_EQ(form->lb_Store->Item_Index(), 1);
    EXPECT_EQ(form->Z_Shop.F_Count, 3);
    Tick();
    EXPECT_EQ(form->pb_Time->Position(), 1800);

    Solve_And_Go_On();
    EXPECT_TRUE(form->_Message->Visible());
    EXPECT_EQ(form->_Message->Left(), 338);
    EXPECT_EQ(form->_Message->Top(), 310);
    EXPECT_EQ(form->l_Message->Text(), " Na tym poziomie wszystkie ceny znalezione!");
    EXPECT_EQ(form->Game.State, State_Code::Next_Due);
    Tick(5);
    EXPECT_TRUE(form->_Message->Visible());
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Flow, Warm_Up_Bar_Shows_How_Far_Through_The_List)
{
    std::string catalogue;
    for (int i = 0; i < 5; ++i)
        catalogue += Catalogue_Line({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n";
    folder.Write("Base/A.eq", catalogue);
    Start();
    Start_Game(false, 0);
    Tick();
    EXPECT_EQ(form->pb_Time->Position(), 360);
    for (int puzzle = 2; puzzle <= 5; ++puzzle)
        Solve_And_Go_On();
    EXPECT_EQ(form->lb_Store->Item_Index(), 4);
    Tick();
    EXPECT_EQ(form->pb_Time->Position(), 1800);
}

TEST_F(Flow, A_Timed_Game_Ends_After_1801_Ticks_With_The_Prices_Shown)
{
    Start();
    Start_Game(true, 0);
    ASSERT_EQ(form->Game.State, State_Code::Timed);
    EXPECT_TRUE(form->Game.G_Random);
    // One row found, one left wrong.
    int right = form->Z_Shop.Prices[0] / 10;
    Enter(0, right);
    Enter(1, 0);
    ASSERT_TRUE(form->l_Price[1]->Text_Font().struck_out);

    Tick(1799);
    EXPECT_EQ(form->Game.State, State_Code::Timed);
    Tick();
    EXPECT_EQ(form->Game.State, State_Code::Time_Over);
    EXPECT_EQ(form->pb_Time->Position(), 1800);
    Tick();
    EXPECT_EQ(form->Game.State, State_Code::Idle);
    EXPECT_EQ(form->pb_Time->Position(), 0);
    EXPECT_TRUE(form->_Message->Visible());
    EXPECT_EQ(form->l_Message->Text(), " Czas się skończył!");
    EXPECT_EQ(form->l_Result->Text(), "To są właściwe ceny");
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const Label& price = *form->l_Price[static_cast<std::size_t>(row)];
        EXPECT_EQ(price.Text(), Money_Text(form->Z_Shop.Prices[static_cast<std::size_t>(row)]));
        EXPECT_FALSE(price.Text_Font().struck_out);
        EXPECT_EQ(price.Text_Font().colour, 0x000000u);
        EXPECT_EQ(price.Colour(), row == 0 ? 0xD9F2DFu : 0xFFFFFFu);
    }
    EXPECT_TRUE(form->tb_Start->Down());
}

TEST_F(Flow, The_Clock_Stands_Still_While_A_Solved_Puzzle_Waits)
{
    Start();
    Start_Game(true, 0);
    Tick(10);
    Solve_Puzzle();
    Tick(50);
    EXPECT_EQ(form->pb_Time->Position(), 10);
    Click(*form->l_Result);
    Tick();
    EXPECT_EQ(form->Game.State, State_Code::Timed);
    Tick(3);
    EXPECT_EQ(form->pb_Time->Position(), 13);
}

TEST_F(Flow, Timed_Puzzles_Come_At_Random_After_A_Reseed_From_The_Clock)
{
    std::string catalogue;
    for (int i = 0; i < 6; ++i)
        catalogue += Catalogue_Line({7, 2, 0, i + 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n";
    folder.Write("Base/A.eq", catalogue);
    Start();
    Start_Game(true, 0);
    host.seed = 99;
    Solve_And_Go_On();
    Randomize(99);
    EXPECT_EQ(form->lb_Store->Item_Index(), Random(6));
    EXPECT_EQ(form->Game.State, State_Code::Timed);
}

TEST_F(Flow, Points_Double_From_Level_To_Level)
{
    Start();
    Start_Game(true, 2);
    for (int puzzle = 0; puzzle < 3; ++puzzle)
        Solve_And_Go_On();
    EXPECT_EQ(form->Z_Shop.Result_Actual, 12);
    EXPECT_EQ(form->l_Result_Actual->Text(), "Twój aktualny wynik to 12 punktów");
    EXPECT_EQ(form->l_Result_Most->Text(), "Twój najlepszy wynik to 12 punktów");

    // A new game keeps the best score and starts the current one afresh.
    Click(*form->tb_Start);
    EXPECT_FALSE(form->tb_Start->Down());
    EXPECT_EQ(host.Cues().back(), 2);
    EXPECT_EQ(form->tb_Start->Hint(), "Następna gra");
    Start_Game(true, 0);
    EXPECT_EQ(form->l_Result_Actual->Text(), "Twój aktualny wynik to 0 punktów");
    EXPECT_EQ(form->Z_Shop.Result_Most, 12);
}

TEST_F(Flow, Merchant_Status_Comes_Above_The_Threshold_Once)
{
    Start();
    ASSERT_EQ(form->IKupiec, 20);
    Start_Game(true, 2);
    for (int puzzle = 0; puzzle < 5; ++puzzle)
        Solve_And_Go_On();
    EXPECT_EQ(form->Z_Shop.Result_Most, 20);
    EXPECT_FALSE(form->BKupiec);

    Start_Game(true, 0);
    for (int puzzle = 0; puzzle < 20; ++puzzle)
        Solve_And_Go_On();
    EXPECT_EQ(form->Z_Shop.Result_Actual, 20);
    EXPECT_FALSE(form->BKupiec);
    EXPECT_EQ(form->l_Prices->Colour(), 0x013F66u);
    Solve_And_Go_On();
    EXPECT_EQ(form->Z_Shop.Result_Most, 21);
    EXPECT_TRUE(form->BKupiec);
    EXPECT_EQ(form->l_Prices->Colour(), 0x66013Fu);
    EXPECT_EQ(form->l_Result->Colour(), 0x66013Fu);

    Solve_And_Go_On();
    int merchant_cues = 0;
    for (int cue : host.Cues())
        merchant_cues += cue == 8;
    EXPECT_EQ(merchant_cues, 1);
}

TEST_F(Flow, The_Riddle_Level_Ends_With_Its_Closing_Line)
{
    Start();
    form->BKupiec = true;
    Start_Game(true, 6);
    EXPECT_EQ(form->Game.S_Level, 13);
    EXPECT_EQ(form->l_Result->Text(), "Zagadka");
    EXPECT_EQ(form->Game.State, State_Code::Untimed);
    Solve_Puzzle();
    EXPECT_EQ(host.Cues().back(), 7);
    EXPECT_EQ(form->l_Result->Text(), "To są właściwe ceny! Kliknij tu, aby rozwiązać kolejną zagadkę!");
    Click(*form->l_Result);
    Tick();
    Solve_And_Go_On();
    EXPECT_EQ(form->Game.State, State_Code::Riddles_Done);
    EXPECT_EQ(form->l_Result->Text(), " Koniec gry! Wszystkie zagadki rozwiązane!");
    EXPECT_FALSE(form->_Message->Visible());
    EXPECT_EQ(form->Z_Shop.Result_Actual, 0);

    Click(*form->l_Result);
    EXPECT_EQ(form->Game.State, State_Code::Riddles_Done);
    Click(*form->tb_Start);
    EXPECT_EQ(form->Game.State, State_Code::Idle);
    EXPECT_FALSE(form->l_Price[0]->Visible());
    EXPECT_FALSE(form->Basket_Slots[0][0]->Visible());
}

TEST_F(Flow, Message_Panel_Choices)
{
    Start();
    Start_Game(false, 6);
    Solve_And_Go_On();
    Solve_And_Go_On();
    ASSERT_TRUE(form->_Message->Visible());

    // The next level after the last warm-up level is the first play level.
    Click(*form->sb_Next);
    EXPECT_EQ(form->Game.S_Level, 7);
    EXPECT_TRUE(form->tb_Warm_Play->Down());
    EXPECT_TRUE(form->Level_Button(0).Down());
    EXPECT_FALSE(form->Level_Button(6).Down());
    EXPECT_TRUE(form->p_Result->Visible());
    EXPECT_TRUE(form->Game.G_Random);
    EXPECT_EQ(form->Game.State, State_Code::Timed);
    EXPECT_FALSE(form->_Message->Visible());

    form->Game.State = State_Code::Next_Due;
    form->_Message->Set_Visible(true);
    Click(*form->sb_Same);
    EXPECT_EQ(form->Game.S_Level, 7);
    EXPECT_EQ(form->Game.State, State_Code::Timed);

    Click(*form->SpeedButton1);
    EXPECT_FALSE(form->tb_Start->Down());
    EXPECT_EQ(form->tb_Start->Hint(), "Następna gra");
    EXPECT_EQ(form->Game.State, State_Code::Idle);

    Click(*form->sb_Close);
    EXPECT_EQ(host.closes, 1);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Flow, From_Level_12_The_Riddle_Level_Opens_Without_Merchant_Status_And_Can_Be_Left)
{
    Start();
    Start_Game(true, 5);
    Tick(1801);
    ASSERT_TRUE(form->_Message->Visible());
    Click(*form->sb_Next);
    EXPECT_EQ(form->Game.S_Level, 13);
    EXPECT_EQ(form->Game.State, State_Code::Untimed);
    EXPECT_TRUE(form->p_Result->Visible());
    EXPECT_FALSE(form->BKupiec);
    EXPECT_TRUE(form->tb_Start->Down());
    EXPECT_FALSE(form->sb_Next->Enabled());
    // Riddles solved here earn nothing.
    Solve_Puzzle();
    EXPECT_EQ(form->Z_Shop.Result_Actual, 0);
    Click(*form->l_Result);
    Tick();
    Solve_And_Go_On();
    ASSERT_EQ(form->Game.State, State_Code::Riddles_Done);

    // The way out: the start button, down since the timed game, still lets go.
    EXPECT_TRUE(form->tb_Start->Enabled());
    Click(*form->tb_Start);
    EXPECT_EQ(form->Game.State, State_Code::Idle);
    EXPECT_FALSE(form->tb_Start->Down());
    // Released, it no longer starts the riddle level; the level buttons answer.
    EXPECT_FALSE(form->tb_Start->Enabled());
    Speed_Button& level = form->Level_Button(2);
    form->Dispatch([&] { form->Mouse_Move(level); });
    Click(level);
    EXPECT_EQ(form->Game.S_Level, 9);
    Click(*form->tb_Start);
    EXPECT_EQ(form->Game.State, State_Code::Timed);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Flow, A_Next_Puzzle_That_Cannot_Be_Built_Stops_The_Game_With_One_Error)
{
    Start();
    Start_Game(false, 0);
    Solve_Puzzle();
    Click(*form->l_Result);
    folder.Remove("Base/D.bb");
    Tick(20);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find("D.bb"), std::string::npos) << host.errors[0];
    EXPECT_EQ(form->Game.State, State_Code::Idle);
    EXPECT_FALSE(form->tb_Start->Down());
    EXPECT_EQ(form->tb_Start->Hint(), "Następna gra");
    EXPECT_FALSE(form->Basket_Slots[0][0]->Visible());
    // The player can choose again.
    folder.Write_Pictures();
    Start_Game(false, 1);
    EXPECT_EQ(form->Game.State, State_Code::Untimed);
}

// Every way of building a puzzle stops the game when the build fails, rather
// than leaving a half-drawn board with the start button held down.
TEST_F(Flow, A_Puzzle_That_Cannot_Be_Built_Stops_The_Game_On_Every_Path)
{
    struct Path {
        const char* what;
        bool from_message_panel; // play level 1 to its end first
        const char* click;
    };
    const Path paths[] = {
        {"start button", false, "tb_Start"},
        {"same level again", true, "sb_Same"},
        {"next level", true, "sb_Next"},
        {"a line of the level list", false, "lb_Store"},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.what);
        host = Fake_Host();
        folder.Write_Pictures();
        Start();
        // Fruits in table order: the first price row is drawn before the
        // second one's picture is found missing.
        form->cb_Random->Set_Checked(false);
        if (std::string(path.click) != "tb_Start")
            Click(*form->tb_Start);
        if (path.from_message_panel) {
            Solve_And_Go_On();
            Solve_And_Go_On();
        }
        ASSERT_EQ(form->_Message->Visible(), path.from_message_panel);
        ASSERT_TRUE(host.errors.empty()) << host.errors[0];

        folder.Write_Pictures(1);
        Click(path.click);

        ASSERT_EQ(host.errors.size(), 1u);
        EXPECT_NE(host.errors[0].find("D.bb"), std::string::npos) << host.errors[0];
        EXPECT_EQ(form->Game.State, State_Code::Idle);
        EXPECT_FALSE(form->tb_Start->Down());
        EXPECT_EQ(form->tb_Start->Hint(), "Następna gra");
        EXPECT_FALSE(form->_Message->Visible());
        EXPECT_FALSE(form->i_PL[0]->Visible());
        EXPECT_FALSE(form->l_Price[0]->Visible());
        EXPECT_FALSE(form->l_NFruit[0]->Visible());
        // Nothing tries again on its own.
        Tick();
        EXPECT_EQ(host.errors.size(), 1u);
    }
}

TEST_F(Flow, Starting_A_Level_Without_Puzzles_Reports_It)
{
    folder.Write("Base/A.eq", Catalogue_Line({0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n");
    Start();
    Start_Game(false, 3);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find("poziomie 3"), std::string::npos) << host.errors[0];
    EXPECT_EQ(form->Game.State, State_Code::Idle);
    Tick(3);
    EXPECT_EQ(host.errors.size(), 1u);
}

} // namespace
