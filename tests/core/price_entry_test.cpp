/*
 * Tests price entry on the stall's rows during a warm-up puzzle. The keypad opens for a single row
 * and any row closes it. A digit is judged against the row's price, and a wrong price stays until
 * the row is opened again. Rows refuse a price when no puzzle is on or once they are found, the
 * last right price solves the puzzle, and Enter_Price reaches a row directly. Every call goes
 * through Do, so failures reach host.
 */
#include "tests/core/stall_fixture.h"

#include <vector>

namespace {

// Start_Puzzle clears the start-up cues, so host.Cues() in a test holds only the cues from that
// test's own entries.
class Price_Entry : public Stall_Test {
protected:
    // A warm-up puzzle of two kinds.
    void Start_Puzzle()
    {
        Start();
        Start_Game(Mode::Warm_Up, 0);
        ASSERT_EQ(stall->Game().state, Game_State::Untimed);
        host.cues.clear();
    }
};

TEST_F(Price_Entry, The_Keypad_Opens_By_One_Row_And_Any_Row_Closes_It)
{
    Start_Puzzle();
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        Do([this, row] { stall->Open_Row(row); });
        EXPECT_EQ(stall->Keypad_Row(), row);
        EXPECT_EQ(stall->Result(), Result_Line::Question);
        // Opening row 1 closes the keypad whether row 0 or row 1 opened it.
        Do([this] { stall->Open_Row(1); });
        EXPECT_FALSE(stall->Keypad_Row());
    }
    // A digit with the keypad closed enters nothing.
    Do([this] { stall->Enter_Digit(Right_Digit(0)); });
    EXPECT_FALSE(stall->Row(0).entered);
}

TEST_F(Price_Entry, A_Price_Is_Right_Only_When_It_Is_The_Price)
{
    struct Case {
        const char* what;
        int offset; // from the right digit
        bool right;
    };
    const Case cases[] = {{"below", -1, false}, {"the price", 0, true}, {"above", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The host is remade for each case, so the picture folder the fixture constructor set has
        // to be set again.
        host = Fake_Host();
        host.picture_folder = folder.Path() + "Base/";
        Start_Puzzle();
        // Right_Digit is the row's price divided by 10. With a price of 30, the "below" case
        // enters 2 and the row stores 20.
        const int digit = Right_Digit(0) + c.offset;
        Enter(0, digit);
        const Price_Row& row = stall->Row(0);
        EXPECT_FALSE(stall->Keypad_Row());
        EXPECT_EQ(row.entered, digit * 10);
        EXPECT_EQ(row.found, c.right);
        EXPECT_EQ(row.wrong, !c.right);
        // Only a row that is not yet found still takes a price, so a wrong row can be tried again.
        EXPECT_EQ(stall->Row_Takes_Price(0), !c.right);
        EXPECT_EQ(stall->Result(), c.right ? Result_Line::Right_Price : Result_Line::Wrong_Price);
        // Cue 5 marks a right price and cue 6 a wrong one.
        EXPECT_EQ(host.Cues(), std::vector<int>{c.right ? 5 : 6});
        EXPECT_EQ(stall->Game().state, Game_State::Untimed);
    }
}

TEST_F(Price_Entry, A_Wrong_Price_Stays_Until_The_Row_Is_Opened_Again)
{
    Start_Puzzle();
    // Zero is a digit key of the keyboard: 0,00 zł, always wrong.
    Enter(1, 0);
    EXPECT_EQ(stall->Row(1).entered, 0);
    EXPECT_TRUE(stall->Row(1).wrong);
    Do([this] { stall->Open_Row(1); });
    EXPECT_FALSE(stall->Row(1).entered);
    EXPECT_FALSE(stall->Row(1).wrong);
}

TEST_F(Price_Entry, Rows_Take_No_Price_When_No_Puzzle_Is_In_Play_Or_Once_Right)
{
    Start();
    // Before any game starts, opening a row leaves the keypad closed.
    Do([this] { stall->Open_Row(0); });
    EXPECT_FALSE(stall->Keypad_Row());
    Start_Game(Mode::Warm_Up, 0);
    Enter(0, Right_Digit(0));
    Do([this] { stall->Open_Row(0); });
    // A found row does not reopen the keypad.
    EXPECT_FALSE(stall->Keypad_Row());
}

TEST_F(Price_Entry, The_Last_Right_Price_Solves_The_Puzzle)
{
    Start_Puzzle();
    Enter(0, Right_Digit(0));
    Enter(1, Right_Digit(1));
    EXPECT_EQ(stall->Game().state, Game_State::Solved);
    EXPECT_EQ(stall->Result(), Result_Line::Solved);
    // The score stays 0 because the warm-up mode does not score.
    EXPECT_EQ(stall->Score().current, 0);
    Do([this] { stall->Open_Row(1); });
    EXPECT_FALSE(stall->Keypad_Row());
}

TEST_F(Price_Entry, A_Digit_On_A_Row_Enters_It_As_The_Keypad_Does)
{
    Start_Puzzle();
    // Even with the keypad open by another row.
    Do([this] { stall->Open_Row(1); });
    // Enter_Price sets row 0 and closes the keypad that row 1 had opened, and row 1 gets no entry.
    Do([this] { stall->Enter_Price(0, Right_Digit(0)); });
    EXPECT_TRUE(stall->Row(0).found);
    EXPECT_FALSE(stall->Keypad_Row());
    EXPECT_FALSE(stall->Row(1).entered);
    Do([this] { stall->Enter_Price(1, Right_Digit(1) + 1); });
    EXPECT_TRUE(stall->Row(1).wrong);
    EXPECT_EQ(host.Cues(), (std::vector<int>{5, 6}));
}

} // namespace
