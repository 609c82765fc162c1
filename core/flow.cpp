// The game clock and the flow of a game: start and stop, the next puzzle, the
// end of a list, the end of time and the choices of the message panel.
#include "core/form.h"

#include "core/random.h"

namespace {

constexpr int Time_Limit = 1800; // ticks of 100 ms: three minutes

} // namespace

void T_Form::Reset_Board()
{
    Game.State = State_Code::Idle;
    for (int group = 0; group <= 3; ++group)
        Show_Images(group, false);
    for (int group = -1; group <= 3; ++group)
        Show_Labels(group, 0, 2, false);
    l_Result->Set_Text("");
    Close_Keypad();
    _Message->Set_Position(338, 310);
    _Message->Set_Visible(false);
    pb_Time->Set_Position(0);
    Z_Shop.Result_Actual = 0;
    Show_Results();
}

void T_Form::tb_StartClick(Element&)
{
    Reset_Board();
    if (!tb_Start->Down()) {
        Game.State = State_Code::Idle;
        tb_Start->Set_Hint("Następna gra");
        Cue(2);
        return;
    }
    Build_Puzzle(0);
    Pause = false;
    tb_Start->Set_Hint("Rezygnuję z kontynuacji tej gry");
    Cue(1);
    if (Game.S_Level == 13)
        l_Result->Set_Text("Zagadka");
}

void T_Form::t_GameTimer(Element&)
{
    switch (Game.State) {
    case State_Code::Untimed:
        if (lb_Store->Count() > 0)
            pb_Time->Set_Position((lb_Store->Item_Index() + 1) * Time_Limit / lb_Store->Count());
        break;
    case State_Code::Timed:
        if (Pause)
            break;
        pb_Time->Set_Position(pb_Time->Position() + 1);
        if (pb_Time->Position() == Time_Limit)
            Game.State = State_Code::Time_Over;
        break;
    case State_Code::Next_Due:
        Next_Puzzle();
        break;
    case State_Code::Time_Over:
        End_Of_Time();
        break;
    default:
        break;
    }
}

void T_Form::Next_Puzzle()
{
    int selected = lb_Store->Item_Index();
    bool more = Game.G_Random || selected < lb_Store->Count() - 1;
    if (!more) {
        if (Game.S_Level == 13) {
            l_Result->Set_Text(" Koniec gry! Wszystkie zagadki rozwiązane!");
            Game.State = State_Code::Riddles_Done;
            return;
        }
        // The state stays "next due": every tick shows the panel again until
        // the player chooses.
        l_Message->Set_Text(" Na tym poziomie wszystkie ceny znalezione!");
        _Message->Set_Visible(true);
        return;
    }
    if (Game.G_Random) {
        Randomize(host_.Clock_Seed());
        lb_Store->Set_Item_Index(Random(Game.G_Count));
    } else {
        lb_Store->Set_Item_Index(selected + 1);
    }
    Build_Puzzle(1);
}

void T_Form::Build_Puzzle(int flag)
{
    // A failed build would leave a half-drawn board and a game that cannot
    // go on (at a clock tick it would fail again at every tick): stop the
    // game, so the error is reported once and the player can choose.
    try {
        New_Puzzle(flag);
    } catch (...) {
        Stop_Game();
        throw;
    }
}

void T_Form::Stop_Game()
{
    Reset_Board();
    tb_Start->Set_Down(false);
    tb_Start->Set_Hint("Następna gra");
}

void T_Form::End_Of_Time()
{
    pb_Time->Set_Position(0);
    Z_Shop.Result_Actual = 0;
    Show_Results();
    Close_Keypad();
    for (int i = 0; i < Z_Shop.F_Count; ++i) {
        E_Label = &Row_Label(2, i);
        E_Label->Set_Struck_Out(false);
        E_Label->Set_Font_Colour(0x000000);
        S_Price = std::to_string(Z_Shop.Prices[static_cast<std::size_t>(i)]);
        E_Label->Set_Text(Money_Text(Z_Shop.Prices[static_cast<std::size_t>(i)]));
    }
    E_Label = nullptr;
    l_Result->Set_Text("To są właściwe ceny");
    Game.State = State_Code::Idle;
    l_Message->Set_Text(" Czas się skończył!");
    _Message->Set_Visible(true);
}

void T_Form::l_ResultClick(Element&)
{
    if (Game.State != State_Code::Solved)
        return;
    Game.State = State_Code::Next_Due;
    Pause = false;
    l_Result->Set_Text("?");
}

void T_Form::Control_Game(Element& Sender)
{
    Reset_Board();
    switch (Sender.Tag) {
    case 1:
        lb_Store->Set_Item_Index(0);
        Build_Puzzle(0);
        break;
    case 2:
        Game.B_Level += 1;
        if (Game.B_Level == 7) {
            // The last warm-up level leads to the first play level.
            Game.B_Level = 0;
            Game.T_Level = 7;
            Press(Level_Button(0));
            tb_Warm_Play->Set_Down(true);
            p_Result->Set_Visible(true);
        }
        Press(Level_Button(Game.B_Level));
        Game.S_Level = Game.T_Level + Game.B_Level;
        Game.G_Random = Timed_Level();
        Build_Puzzle(0);
        break;
    case 9:
        tb_Start->Set_Hint("Następna gra");
        tb_Start->Set_Down(false);
        break;
    case 10:
        host_.Close_Window();
        break;
    default:
        break;
    }
    _Message->Set_Visible(false);
}

void T_Form::lb_StoreClick(Element&)
{
    Reset_Board();
    Build_Puzzle(1);
}
