// A price row played through wrong and right entries on the real rules:
// what the child sees of it at each step.
#include "tests/core/stall_fixture.h"
#include "words/price_row_look.h"

#include <functional>

namespace {

using Price_Row_Looks = Stall_Test;

TEST_F(Price_Row_Looks, Red_And_Struck_Out_While_Wrong_Then_Black_Again)
{
    Start();
    Start_Game(Mode::Warm_Up, 0);
    const int right = Right_Digit(0);
    // One above the right digit, or 8 when the right one is 9, so the wrong price is always a
    // different single digit.
    const int wrong = right == 9 ? 8 : right + 1;
    // An open row shows no text at all.
    const QString open_text;
    const QString wrong_text = QString::number(wrong) + ",00 zł";
    const QString right_text = QString::number(right) + ",00 zł";
    struct Step {
        const char* what;
        std::function<void()> act;
        const QString& text;
        QRgb ink;
        bool struck_out;
        QRgb paper;
    };
    // The steps run in order on one stall, and each acts on the state the one before left behind.
    const Step steps[] = {
        {"a new puzzle", [] {}, open_text, Black, false, White},
        {"a wrong price", [&] { Enter(0, wrong); }, wrong_text, Wrong_Red, true, White},
        {"the row opened again", [&] { Do([this] { stall->Open_Row(0); }); }, open_text, Black, false, White},
        {"wrong again", [&] { Do([&] { stall->Enter_Digit(wrong); }); }, wrong_text, Wrong_Red, true, White},
        {"right straight after", [&] { Enter(0, right); }, right_text, Black, false, Pale_Green},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        const Price_Row_Look look = Look_Of(stall->Row(0));
        EXPECT_EQ(look.text, step.text);
        EXPECT_EQ(look.ink, step.ink);
        EXPECT_EQ(look.struck_out, step.struck_out);
        EXPECT_EQ(look.paper, step.paper);
    }
    // The next puzzle's rows start plain, whatever the last one showed.
    Enter(1, Right_Digit(1) == 9 ? 8 : Right_Digit(1) + 1);
    // Stops here if row 1 did not turn red, since the reset check below would then prove nothing.
    ASSERT_EQ(Look_Of(stall->Row(1)).ink, Wrong_Red);
    Solve_And_Go_On();
    for (int row = 0; row < stall->Board().kinds; ++row) {
        EXPECT_EQ(Look_Of(stall->Row(row)).ink, Black) << row;
        EXPECT_EQ(Look_Of(stall->Row(row)).paper, White) << row;
    }
}

} // namespace
