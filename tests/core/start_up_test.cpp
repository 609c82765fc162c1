#include "tests/core/form_fixture.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using Start_Up = Form_Test;

TEST_F(Start_Up, Opens_Idle_With_The_Help_Panel_Over_The_Window)
{
    Start();
    EXPECT_EQ(form->Game.State, State_Code::Idle);
    EXPECT_EQ(form->Game.S_Level, 0);
    EXPECT_EQ(form->Game.G_Count, -1);
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(form->Root().Width(), 800);
    EXPECT_EQ(form->Root().Height(), 600);
    EXPECT_TRUE(form->_Help->Visible());
    EXPECT_EQ(form->_Help->Left(), 0);
    EXPECT_EQ(form->_Help->Width(), 800);
    EXPECT_EQ(form->_Help->Height(), 600);
    EXPECT_EQ(form->i_Help->Width(), 800);
    EXPECT_FALSE(form->p_Game->Visible());
    EXPECT_EQ(form->lb_Base->Count(), 28);
    EXPECT_EQ(form->lb_Base->Item_Index(), 0);
    EXPECT_FALSE(form->lb_Description->Enabled());
    EXPECT_EQ(form->IKupiec, 20);
    EXPECT_TRUE(form->B_Sound);
    EXPECT_EQ(host.Cues(), std::vector<int>{0});
    EXPECT_EQ(host.sounds[0], folder.Path() + "Sound/0.wav");
    EXPECT_EQ(form->l_Result_Most->Text(), "Twój najlepszy wynik to 0 punktów");
    EXPECT_EQ(form->pb_Time->Bar_Colour(), 0xC66495u);
    EXPECT_EQ(form->pb_Time->Background_Colour(), 0xDCA6C8u);
    EXPECT_EQ(form->tb_Warm_Play->Hint(), "Przejdź do ROZGRYWKI");
    EXPECT_EQ(form->i_Projekt->Hint(), T_Form::Credit_Text());
}

TEST_F(Start_Up, Each_Bad_Data_File_Gets_Its_Own_Error_And_The_Rest_Of_Start_Up_Runs)
{
    struct Case {
        const char* what;
        const char* remove;
        const char* descriptions;
        std::vector<std::string> named; // one error per entry, in this order
        bool catalogue_read;
        bool threshold_read;
    };
    const Case cases[] = {
        {"no Base folder", "Base", nullptr, {"Base/A.eq", "Base/B.eq"}, false, false},
        {"no catalogue", "Base/A.eq", nullptr, {"Base/A.eq"}, false, true},
        {"no level descriptions", "Base/B.eq", nullptr, {"Base/B.eq"}, true, false},
        {"empty level descriptions", nullptr, "", {"Base/B.eq"}, true, false},
        {"threshold not an integer", nullptr, "sto\nopis\n", {"„sto”"}, true, false},
        {"threshold with a trailing blank", nullptr, "  150 \n", {"„  150 ”"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fake_Host case_host;
        Game_Folder case_folder;
        case_folder.Write("Base/A.eq", Small_Catalogue());
        case_folder.Write("Base/B.eq", c.descriptions != nullptr ? c.descriptions : "   20\n");
        if (c.remove != nullptr)
            case_folder.Remove(c.remove);
        T_Form case_form(case_host, case_folder.Path());
        case_form.Dispatch([&] { case_form.FormCreate(); });

        ASSERT_EQ(case_host.errors.size(), c.named.size());
        for (std::size_t i = 0; i < c.named.size(); ++i) {
            EXPECT_NE(case_host.errors[i].find(c.named[i]), std::string::npos) << case_host.errors[i];
            EXPECT_EQ(case_host.errors[i].back(), '.');
        }
        EXPECT_EQ(case_form.lb_Base->Count(), c.catalogue_read ? 28 : 0);
        // Without a threshold no score makes the player a merchant.
        EXPECT_EQ(case_form.IKupiec, c.threshold_read ? 20 : std::numeric_limits<std::int32_t>::max());
        EXPECT_TRUE(case_form._Help->Visible());
        EXPECT_TRUE(case_form.B_Sound);
        EXPECT_EQ(case_host.Cues(), std::vector<int>{0});
        EXPECT_FALSE(case_form.Start_Refused());
        EXPECT_EQ(case_form.tb_Warm_Play->Hint(), "Przejdź do ROZGRYWKI");
    }
}

TEST_F(Start_Up, Without_A_Threshold_No_Score_Opens_The_Riddle_Level)
{
    folder.Remove("Base/B.eq");
    Start();
    ASSERT_EQ(host.errors.size(), 1u);
    Start_Game(true, 5);
    for (int puzzle = 0; puzzle < 3; ++puzzle) {
        Solve_Puzzle();
        Click(*form->l_Result);
        Tick();
    }
    EXPECT_EQ(form->Z_Shop.Result_Most, 96);
    EXPECT_FALSE(form->BKupiec);
    Start_Game(true, 6);
    EXPECT_FALSE(form->tb_Start->Enabled());
    EXPECT_EQ(form->Game.State, State_Code::Idle);
}

TEST_F(Start_Up, Threshold_Is_Read_With_Leading_Blanks)
{
    folder.Write("Base/B.eq", "   120\nopis\n");
    Start();
    EXPECT_EQ(form->IKupiec, 120);
    EXPECT_EQ(form->lb_Description->Count(), 2);
}

TEST_F(Start_Up, Without_A_Sound_Folder_No_Cue_Plays)
{
    folder.Remove("Sound");
    Start();
    EXPECT_TRUE(form->B_Sound);
    EXPECT_TRUE(host.sounds.empty());
    Click(*form->tb_Sound);
    EXPECT_FALSE(form->B_Sound);
    Click(*form->tb_Warm_Play);
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(Start_Up, A_Screen_Not_At_96_Ppi_Is_Refused_With_Only_The_Resolution_Message)
{
    host.screen = {640, 480, 120};
    Start();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].caption, "Rozdzielczość monitora w ppi");
    EXPECT_EQ(host.messages[0].text,
              "Rozdzielczość monitora jest ustawiona niestandardowo na 120 ppi - program nie może być uruchomiony");
    EXPECT_TRUE(form->Miss_Resolution);
    EXPECT_TRUE(form->Start_Refused());
    EXPECT_EQ(form->lb_Base->Count(), 0);
    form->FormActivate(form->Root());
    EXPECT_EQ(host.closes, 1);
}

TEST_F(Start_Up, A_Small_Screen_Is_Refused_With_The_Size_Message)
{
    host.screen = {640, 480, 96};
    Start();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].caption, "Własności MONITORA");
    EXPECT_EQ(host.messages[0].text,
              "Wielkość monitora wynosi 640 x480. Wielkość programu to 800 x 600. Program nie mieści się na "
              "ekranie monitora i nie zostanie uruchomiony.");
    EXPECT_TRUE(form->Miss_LCD);
    EXPECT_FALSE(form->Miss_Resolution);
    EXPECT_TRUE(host.sounds.empty());
    form->FormActivate(form->Root());
    EXPECT_EQ(host.closes, 1);
}

TEST_F(Start_Up, A_Fit_Screen_Is_Not_Closed_On_Activation)
{
    Start();
    form->FormActivate(form->Root());
    EXPECT_EQ(host.closes, 0);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Start_Up, Mode_And_Level_Choose_The_Level_And_The_Result_Panel)
{
    Start();
    struct Step {
        const char* click;
        int s_level;
        bool result_panel;
    };
    const Step steps[] = {
        {"tb_Level_5", 5, false}, {"tb_Warm_Play", 12, true}, {"tb_Level_6", 13, false},
        {"tb_Level_0", 7, true},  {"tb_Warm_Play", 0, false}, {"tb_Level_6", 6, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.click);
        Click(step.click);
        EXPECT_EQ(form->Game.S_Level, step.s_level);
        EXPECT_EQ(form->p_Result->Visible(), step.result_panel);
        EXPECT_EQ(form->Game.State, State_Code::Idle);
    }
    EXPECT_EQ(form->Game.T_Level, 0);
    EXPECT_EQ(form->Game.B_Level, 6);
    // Only the pressed level button is down.
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(form->Level_Button(k).Down(), k == 6) << k;
    EXPECT_EQ(host.Cues(), (std::vector<int>{0, 3, 4}));
}

TEST_F(Start_Up, The_Result_Panel_Pushes_The_Time_Bar_Down)
{
    Start();
    EXPECT_EQ(form->pb_Time->Top(), 291);
    Click(*form->tb_Warm_Play);
    EXPECT_EQ(form->p_Result->Top(), 291);
    EXPECT_EQ(form->pb_Time->Top(), 324);
    EXPECT_EQ(form->i_Graphic->Top(), 295);
    EXPECT_EQ(form->i_AllRights->Top(), 556);
}

TEST_F(Start_Up, Sound_Button_Silences_And_Restores_Cues)
{
    Start();
    Click(*form->tb_Sound);
    EXPECT_TRUE(form->tb_Sound->Down());
    EXPECT_FALSE(form->B_Sound);
    Click(*form->tb_Warm_Play);
    EXPECT_EQ(host.Cues(), std::vector<int>{0});
    Click(*form->tb_Sound);
    EXPECT_TRUE(form->B_Sound);
    Click(*form->tb_Warm_Play);
    EXPECT_EQ(host.Cues(), (std::vector<int>{0, 4}));
}

TEST_F(Start_Up, Logo_Closes_The_Game_Only_With_The_Exit_Marker)
{
    Start();
    Click(*form->i_Logo);
    EXPECT_EQ(host.closes, 0);
    folder.Write("Work/A.txt", "");
    Click(*form->i_Logo);
    EXPECT_EQ(host.closes, 1);
}

TEST_F(Start_Up, Help_Panel_Toggles_On_Every_Click)
{
    Start();
    Click(*form->i_Help);
    EXPECT_FALSE(form->_Help->Visible());
    Click(*form->tb_Help);
    EXPECT_TRUE(form->_Help->Visible());
    Click(*form->_Help);
    EXPECT_FALSE(form->_Help->Visible());
}

} // namespace
