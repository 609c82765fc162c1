// The keypad by a price row, the entry of one digit and its check.
#include "core/form.h"

#include "data/integer_text.h"

namespace {

constexpr std::uint32_t Right_Green = 0xD9F2DF;
constexpr std::uint32_t Wrong_Red = 0xFF0000;

} // namespace

void T_Form::i_Change_Price(Element& Sender)
{
    if (Game.State == State_Code::Idle)
        return;
    // The clicked picture's Tag is the price row; a row whose price was already found takes no
    // entry.
    int n = Sender.Tag;
    if (!Z_Shop.NoPrices[static_cast<std::size_t>(n)])
        return;
    E_Label = &Row_Label(2, n);
    Picture& picture = Slot_Image(3, n);
    _Calculator->Set_Position(picture.Left() + 600, picture.Top() + 60);
    // Clicking any row while the keypad is up only closes it, so a second click toggles it off.
    if (_Calculator->Visible()) {
        Close_Keypad();
        return;
    }
    // Opening resets the row for a fresh entry and focuses the hidden control so that typed keys
    // reach e_ControlKeyDown.
    S_Price.clear();
    l_Result->Set_Text("?");
    E_Label->Set_Struck_Out(false);
    E_Label->Set_Font_Colour(0x000000);
    E_Label->Set_Text("");
    _Calculator->Set_Visible(true);
    host_.Set_Focus(*e_Control);
}

void T_Form::Calculator_Click(Element& Sender)
{
    // One key makes the whole entry: the digit, then a '0', so key 7 gives "70"; tags of 10 and
    // above add nothing.
    if (Sender.Tag < 10) {
        S_Price += std::to_string(Sender.Tag).substr(0, 1);
        S_Price += '0';
    }
    Commit_Price();
}

void T_Form::e_ControlKeyDown(Element&, int Key)
{
    // Digit keys of the main keyboard only; the numeric pad sends other codes.
    if (Key >= '0' && Key <= '9') {
        S_Price += static_cast<char>(Key);
        S_Price += '0';
    }
    Commit_Price();
}

void T_Form::p_CCalculClick(Element&)
{
    Close_Keypad();
}

void T_Form::Close_Keypad()
{
    host_.Set_Focus(*p_Menu);
    _Calculator->Set_Visible(false);
}

void T_Form::Commit_Price()
{
    // Only a two-character entry is committed, and E_Label must still name the row; Check_Price
    // clears it, so keys pressed after a commit change nothing until a row is reopened.
    if (S_Price.size() != 2 || E_Label == nullptr)
        return;
    Close_Keypad();
    E_Label->Set_Text(Money_Text(Integer_Field(S_Price, "cena")));
    Check_Price();
}

void T_Form::Check_Price()
{
    if (E_Label == nullptr || E_Label->Text().empty())
        return;
    std::int32_t v = Integer_Field(S_Price, "cena");
    int n = E_Label->Tag;
    if (v == Z_Shop.Prices[static_cast<std::size_t>(n)]) {
        Solve_Row(n);
    } else {
        E_Label->Set_Font_Colour(Wrong_Red);
        E_Label->Set_Struck_Out(true);
        Cue(6);
        l_Result->Set_Text("To nie jest właściwa cena");
        C_Error = 0;
    }
    if (p_Result->Visible())
        Show_Results();
    E_Label = nullptr;
}

void T_Form::Solve_Row(int n)
{
    Label& glyph = Row_Label(3, n);
    glyph.Set_Visible(false);
    glyph.Set_Text("E");
    E_Label->Set_Colour(Right_Green);
    Z_Shop.NoPrices[static_cast<std::size_t>(n)] = false;
    l_Result->Set_Text("To jest właściwa cena");
    Cue(5);
    // The puzzle is solved only when none of the first F_Count rows is still open; otherwise only
    // this row is marked.
    for (int i = 0; i < Z_Shop.F_Count; ++i) {
        if (Z_Shop.NoPrices[static_cast<std::size_t>(i)])
            return;
    }
    Game.State = State_Code::Solved;
    // Points are added only while the result panel is up.
    if (p_Result->Visible()) {
        Z_Shop.Result_Actual += Level_Points(Game.B_Level);
        Show_Results();
    }
    Pause = true;
    // Level 13 gets the riddle wording and cue 7 instead of the plain message.
    if (Game.S_Level == 13) {
        Cue(7);
        l_Result->Set_Text("To są właściwe ceny! Kliknij tu, aby rozwiązać kolejną zagadkę!");
        return;
    }
    l_Result->Set_Text("To są właściwe ceny! Kliknij tu, aby kontynuować!");
}
