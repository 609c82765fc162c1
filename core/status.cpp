// The state-dependent look of the window, the hover guard on the mode and
// level buttons, and the credit hint of the project picture.
#include "core/form.h"

namespace {

constexpr std::uint32_t Bar_Blue = 0x013F66;
constexpr std::uint32_t Merchant_Red = 0x66013F;

const char* Mode_Hint(bool waiting, bool play_mode)
{
    if (waiting)
        return play_mode ? "Przejdź do ROZGRZEWKI" : "Przejdź do ROZGRYWKI";
    return play_mode ? "Trwa ROZGRYWKA" : "Trwa ROZGRZEWKA";
}

} // namespace

void T_Form::Refresh_Status()
{
    bool waiting = Game.State == State_Code::Idle || Game.State == State_Code::Solved;
    tb_Warm_Play->Set_Hint(Mode_Hint(waiting, tb_Warm_Play->Down()));
    sb_Next->Set_Enabled(Game.S_Level < 13);
    std::uint32_t bars = BKupiec ? Merchant_Red : Bar_Blue;
    l_Prices->Set_Colour(bars);
    l_Result->Set_Colour(bars);
    // Only merchants start the riddle level, but a game that is on can always
    // be stopped: the way on from level 12 leads there without the status.
    tb_Start->Set_Enabled(Game.S_Level < 13 || BKupiec || tb_Start->Down());
}

void T_Form::tb_Enabled_Move(Element& Sender)
{
    Sender.Set_Enabled(Game.State == State_Code::Idle);
}

void T_Form::tb_Enabled_Leave(Element& Sender)
{
    Sender.Set_Enabled(true);
}

void T_Form::i_ProjektMouseMove(Element&)
{
    hint_pause_ = 50000;
}

void T_Form::i_ProjektMouseLeave(Element&)
{
    hint_pause_ = 2500;
}

std::string T_Form::Credit_Text()
{
    // Blank-padded so that the lines look centred in the hint.
    return "\n"
           "                         Kramikon\n"
           "       gra edukacyjna z arytmetyki dla dzieci\n"
           "            Klienci kupują owoce, a Ty\n"
           "                 odgadujesz ich ceny!\n"
           "               ______________________\n"
           "\n"
           "                      Autorzy gry:\n"
           "                  Zespół Kramikona\n"
           "            Obrazki, dźwięki i zagadki:\n"
           "               Zespół Kramikona, 2026\n"
           "                     Miłej zabawy!\n";
}
