// Scores, the word for points and merchant status.
#include "core/form.h"

#include <array>
#include <string>

namespace {

const std::array<std::string, 3> PointWords = {"punktów", "punkt", "punkty"};

// Points for one solved timed puzzle, by level button.
const std::array<std::int32_t, 6> LevelPoints = {1, 2, 4, 8, 16, 32};

bool Takes_Plural(std::int32_t count)
{
    // Only the last digit decides: 2, 3 or 4.
    std::int32_t last_digit = count % 10;
    return last_digit >= 2 && last_digit <= 4;
}

} // namespace

std::int32_t Level_Points(std::int32_t b_level)
{
    // Buttons outside 0 … 5 score nothing.
    if (b_level < 0 || b_level >= static_cast<std::int32_t>(LevelPoints.size()))
        return 0;
    return LevelPoints[static_cast<std::size_t>(b_level)];
}

void T_Form::Fill_Point_Words()
{
    // Counts 0 … 2000 get "punktów" unless set below: 1 takes "punkt", 2 … 4 take "punkty", and
    // from 22 on every count ending in 2, 3 or 4 takes "punkty", so 13 stays "punktów" and 23
    // becomes "punkty".
    T_Number.assign(2001, PointWords[0]);
    T_Number[1] = PointWords[1];
    for (std::size_t c = 2; c <= 4; ++c)
        T_Number[c] = PointWords[2];
    for (std::int32_t c = 22; c <= 2000; ++c) {
        if (Takes_Plural(c))
            T_Number[static_cast<std::size_t>(c)] = PointWords[2];
    }
}

const std::string& T_Form::Point_Word(std::int32_t count) const
{
    if (count >= 0 && count < static_cast<std::int32_t>(T_Number.size()))
        return T_Number[static_cast<std::size_t>(count)];
    // Past the table the rule of its upper part goes on.
    return Takes_Plural(count) ? PointWords[2] : PointWords[0];
}

void T_Form::Show_Results()
{
    // Best only ever rises to the current score.
    if (Z_Shop.Result_Most < Z_Shop.Result_Actual)
        Z_Shop.Result_Most = Z_Shop.Result_Actual;
    l_Result_Most->Set_Text("Twój najlepszy wynik to " + std::to_string(Z_Shop.Result_Most) + " " +
                            Point_Word(Z_Shop.Result_Most));
    l_Result_Actual->Set_Text("Twój aktualny wynik to " + std::to_string(Z_Shop.Result_Actual) + " " +
                              Point_Word(Z_Shop.Result_Actual));
    // Merchant status is given once, when the best score passes IKupiec, with cue 8 only that
    // first time.
    if (!BKupiec && IKupiec < Z_Shop.Result_Most) {
        BKupiec = true;
        Cue(8);
    }
}
