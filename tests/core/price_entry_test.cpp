#include "tests/core/form_fixture.h"

#include <vector>

namespace {

class Price_Entry : public Form_Test {
protected:
    // A warm-up puzzle of two kinds with known prices 4 zł and 2 zł.
    void Start_Puzzle()
    {
        Start();
        Start_Game(false, 0);
        ASSERT_EQ(form->Game.State, State_Code::Untimed);
        form->Z_Shop.Prices = {40, 20, 0};
        host.sounds.clear();
    }
};

TEST_F(Price_Entry, Keypad_Opens_By_The_Row_And_Takes_The_Keyboard)
{
    Start_Puzzle();
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        Click(*form->i_PL[static_cast<std::size_t>(row)]);
        EXPECT_TRUE(form->_Calculator->Visible());
        EXPECT_EQ(form->_Calculator->Left(), 605);
        EXPECT_EQ(form->_Calculator->Top(), 74 + 60 * row);
        EXPECT_EQ(host.focus, form->e_Control);
        EXPECT_EQ(form->l_Result->Text(), "?");
        // A second click on any row only closes it.
        Click(*form->l_Co[static_cast<std::size_t>(row)]);
        EXPECT_FALSE(form->_Calculator->Visible());
        EXPECT_EQ(host.focus, form->p_Menu);
    }
}

TEST_F(Price_Entry, A_Right_Price_Locks_The_Row)
{
    Start_Puzzle();
    Enter(0, 4);
    EXPECT_FALSE(form->_Calculator->Visible());
    EXPECT_EQ(form->l_Price[0]->Text(), "4,00 zł");
    EXPECT_EQ(form->l_Price[0]->Colour(), 0xD9F2DFu);
    EXPECT_EQ(form->l_Result->Text(), "To jest właściwa cena");
    EXPECT_FALSE(form->Z_Shop.NoPrices[0]);
    EXPECT_EQ(form->Game.State, State_Code::Untimed);
    EXPECT_EQ(host.Cues(), std::vector<int>{5});
    EXPECT_EQ(form->E_Label, nullptr);

    Click(*form->l_Price[0]);
    EXPECT_FALSE(form->_Calculator->Visible());
}

TEST_F(Price_Entry, A_Wrong_Price_Is_Struck_Out_In_Red_Until_Tried_Again)
{
    Start_Puzzle();
    Click(*form->l_Price[1]);
    form->Dispatch([this] { form->Key_Down(*form->e_Control, '0'); });
    EXPECT_EQ(form->l_Price[1]->Text(), "0,00 zł");
    EXPECT_EQ(form->l_Price[1]->Text_Font().colour, 0xFF0000u);
    EXPECT_TRUE(form->l_Price[1]->Text_Font().struck_out);
    EXPECT_EQ(form->l_Result->Text(), "To nie jest właściwa cena");
    EXPECT_EQ(form->C_Error, 0);
    EXPECT_TRUE(form->Z_Shop.NoPrices[1]);
    EXPECT_EQ(host.Cues(), std::vector<int>{6});

    Click(*form->l_Price[1]);
    EXPECT_EQ(form->l_Price[1]->Text(), "");
    EXPECT_FALSE(form->l_Price[1]->Text_Font().struck_out);
    EXPECT_EQ(form->l_Price[1]->Text_Font().colour, 0x000000u);
}

TEST_F(Price_Entry, Only_Digit_Keys_Of_The_Main_Keyboard_Enter_A_Price)
{
    Start_Puzzle();
    Click(*form->l_Price[0]);
    for (int key : {101, 96, 65, 13})
        form->Dispatch([this, key] { form->Key_Down(*form->e_Control, key); });
    EXPECT_TRUE(form->_Calculator->Visible());
    EXPECT_EQ(form->S_Price, "");
    form->Dispatch([this] { form->Key_Down(*form->e_Control, '4'); });
    EXPECT_EQ(form->l_Price[0]->Text(), "4,00 zł");
    EXPECT_FALSE(form->Z_Shop.NoPrices[0]);
}

TEST_F(Price_Entry, Rows_Ignore_Clicks_When_No_Puzzle_Is_In_Play)
{
    Start();
    Click(*form->l_Price[0]);
    EXPECT_FALSE(form->_Calculator->Visible());
}

TEST_F(Price_Entry, The_Last_Right_Price_Solves_The_Puzzle)
{
    Start_Puzzle();
    Enter(0, 4);
    Enter(1, 2);
    EXPECT_EQ(form->Game.State, State_Code::Solved);
    EXPECT_TRUE(form->Pause);
    EXPECT_EQ(form->l_Result->Text(), "To są właściwe ceny! Kliknij tu, aby kontynuować!");
    EXPECT_EQ(form->Z_Shop.Result_Actual, 0);
    // A solved puzzle takes no more entries.
    Click(*form->l_Price[1]);
    EXPECT_FALSE(form->_Calculator->Visible());
}

TEST_F(Price_Entry, Keypad_Button_Zero_Stays_Hidden)
{
    Start_Puzzle();
    Click(*form->l_Price[0]);
    EXPECT_FALSE(form->sb_Digit[0]->Visible());
    EXPECT_FALSE(form->p_CCalcul->Visible());
    EXPECT_TRUE(form->sb_Digit[9]->Visible());
}

} // namespace
