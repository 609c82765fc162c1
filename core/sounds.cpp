// Sound cues and the exit marker behind the logo.
#include "core/form.h"

#include "data/folders.h"

#include <string>

void T_Form::Play_Sound(int n)
{
    if (!B_Sound)
        return;
    host_.Play_Sound(Base_S + std::to_string(n) + ".wav");
}

void T_Form::Cue(int n)
{
    // Plays file n.wav only when the folder Base_S exists and sound is on.
    if (Folder_Exists(Base_S))
        Play_Sound(n);
}

void T_Form::tb_SoundClick(Element&)
{
    // Sound is on while the button is up.
    B_Sound = !tb_Sound->Down();
}

void T_Form::tb_CloseClick(Element&)
{
    if (File_Exists(Base_W + "A.txt"))
        host_.Close_Window();
}
