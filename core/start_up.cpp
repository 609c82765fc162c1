// Start-up of the main window, the mode and level choice, the help panel.
#include "core/form.h"

#include "data/folders.h"

void T_Form::FormCreate()
{
    // The state is set to Idle before any check, so a start that is refused leaves no game
    // running.
    Game.State = State_Code::Idle;
    Program_Folders folders = Folders_Of(program_folder_);
    Base_B = folders.Base_B;
    Base_W = folders.Base_W;
    Base_S = folders.Base_S;
    Fill_Point_Words();

    Screen_Metrics screen = host_.Screen();
    // Only exactly 96 ppi passes; any other value sets Miss_Resolution and ends start-up before
    // the window is sized or any data is read.
    if (screen.pixels_per_inch != 96) {
        Miss_Resolution = true;
        Resolution_Message(screen.pixels_per_inch);
        return;
    }
    // The window is fixed at 800 by 600 before the screen is compared with that same size.
    _Form->Set_Bounds(_Form->Left(), _Form->Top(), 800, 600);
    Miss_LCD = false;
    // A screen smaller in either direction, for example 1024 by 576, sets Miss_LCD and stops
    // start-up here.
    if (screen.width < 800 || screen.height < 600) {
        Screen_Size_Message(screen.width, screen.height, 800, 600);
        Miss_LCD = true;
        return;
    }

    Game = R_Game{0, 0, 0, State_Code::Idle, -1, false};
    BKupiec = false;
    Z_Shop.Result_Most = 0;
    Z_Shop.Result_Actual = 0;
    Show_Results();
    i_Projekt->Set_Hint(Credit_Text());
    FormatSet = Format_Settings{};
    // Prices are written with a comma as the decimal separator.
    FormatSet.Decimal_Separator = ',';
    status_hook_installed_ = true;
    pb_Time->Set_Bar_Colours(0xC66495, 0xDCA6C8);

    // The data files do not depend on each other nor on what follows: each
    // bad one gets its own error box and the start-up goes on.
    Run_Reported([this] { Load_Catalogue(); });
    Run_Reported([this] { Load_Level_Descriptions(); });
    // p_Help_Click toggles the help panel, so this call flips the panel from whatever visibility
    // it had on creation and makes it fill the client area.
    p_Help_Click(*_Help);
    B_Sound = true;
    Cue(0);
}

void T_Form::FormActivate(Element&)
{
    if (Start_Refused())
        host_.Close_Window();
}

void T_Form::tb_Warm_PlayClick(Element&)
{
    // When the button is down, T_Level 7 moves the chosen level into the play range: Tag 203 gives
    // B_Level 3 and S_Level 10.
    Game.T_Level = tb_Warm_Play->Down() ? 7 : 0;
    Game.S_Level = Game.T_Level + Game.B_Level;
    p_Result->Set_Visible(Timed_Level());
    Cue(tb_Warm_Play->Down() ? 3 : 4);
}

void T_Form::Level_Click(Element& Sender)
{
    // Level buttons carry tags counted from 200. The mode offset in T_Level is added again, so a
    // level click keeps the current mode.
    Game.B_Level = Sender.Tag - 200;
    Game.S_Level = Game.B_Level + Game.T_Level;
    p_Result->Set_Visible(Timed_Level());
}

bool T_Form::Timed_Level() const
{
    // Only an S_Level from 7 to 12 counts as timed; 13 and anything below 7 do not.
    return Game.S_Level >= 7 && Game.S_Level <= 12;
}

void T_Form::p_Help_Click(Element&)
{
    _Help->Set_Align(Align::Client);
    _Help->Set_Visible(!_Help->Visible());
}

void T_Form::e_ControlKeyUp(Element&, int)
{
    // Every key release empties the field, so it never keeps what was typed.
    e_Control->Set_Text("");
}

void T_Form::Show_Game_Panel()
{
    p_Game->Set_Visible(true);
}

void T_Form::Resolution_Message(int ppi)
{
    host_.Show_Message("Rozdzielczość monitora w ppi", "Rozdzielczość monitora jest ustawiona niestandardowo na " +
                                                           std::to_string(ppi) +
                                                           " ppi - program nie może być uruchomiony");
}

void T_Form::Screen_Size_Message(int width, int height, int program_width, int program_height)
{
    host_.Show_Message("Własności MONITORA", "Wielkość monitora wynosi " + std::to_string(width) + " x" +
                                                 std::to_string(height) + ". Wielkość programu to " +
                                                 std::to_string(program_width) + " x " +
                                                 std::to_string(program_height) +
                                                 ". Program nie mieści się na ekranie monitora i nie zostanie "
                                                 "uruchomiony.");
}
