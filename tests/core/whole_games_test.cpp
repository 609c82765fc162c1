// Whole games of random play, every step checked against what the board
// must always agree with: a row takes a price exactly while it is shown and
// not found in a puzzle on; the keypad opens only by such a row; a found
// row holds its right price; a solved puzzle has no open row.
#include "tests/core/stall_fixture.h"

#include <random>

namespace {

using Whole_Games = Stall_Test;

TEST_F(Whole_Games, Every_Step_Keeps_The_Rows_The_Keypad_And_The_State_In_Step)
{
    folder.Write("Base/B.eq", "    3\n");
    Start();
    std::mt19937 dice(7);
    const auto roll = [&dice](int below) { return static_cast<int>(dice() % static_cast<unsigned>(below)); };
    const std::function<void()> actions[] = {
        [&] { stall->Open_Row(roll(Most_Kinds + 1) - 1); },
        [&] { stall->Enter_Digit(roll(10)); },
        [&] { stall->Enter_Price(roll(Most_Kinds), roll(9) + 1); },
        [&] { stall->Enter_Price(roll(Most_Kinds), Right_Digit(roll(Most_Kinds))); },
        [&] { stall->Close_Keypad(); },
        [&] { stall->Toggle_Start(); },
        [&] { stall->Go_On(); },
        [&] { stall->Choose(static_cast<Choice>(roll(3))); },
        [&] { stall->Choose_Mode(roll(2) == 0 ? Mode::Warm_Up : Mode::Play); },
        [&] { stall->Choose_Level(roll(Level_Buttons)); },
    };
    int solved = 0;
    for (int step = 0; step < 20000; ++step) {
        const int action = roll(static_cast<int>(std::size(actions)) + 2);
        if (action < static_cast<int>(std::size(actions)))
            Do(actions[action]);
        else
            Tick(roll(action == static_cast<int>(std::size(actions)) ? 3 : 400));
        const Game_State state = stall->Game().state;
        solved += state == Game_State::Solved;
        for (int n = 0; n < Most_Kinds; ++n) {
            const Price_Row& row = stall->Row(n);
            const bool open = state != Game_State::Idle && n < stall->Board().kinds && row.shown && !row.found;
            ASSERT_EQ(stall->Row_Takes_Price(n), open) << "step " << step << ", row " << n;
            if (row.found) {
                ASSERT_EQ(row.entered, stall->Board().prices[static_cast<std::size_t>(n)]) << "step " << step;
            }
        }
        if (const std::optional<int> keypad = stall->Keypad_Row()) {
            ASSERT_TRUE(stall->Row_Takes_Price(*keypad)) << "step " << step;
        }
        if (state == Game_State::Solved) {
            for (int n = 0; n < Most_Kinds; ++n)
                ASSERT_FALSE(stall->Row_Takes_Price(n)) << "step " << step;
        }
    }
    EXPECT_GT(solved, 100) << "the walk reaches solved puzzles";
    EXPECT_TRUE(host.errors.empty());
}

} // namespace
