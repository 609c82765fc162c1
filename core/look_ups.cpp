// The look-ups from a (group, row) pair to an element of the board.
#include "core/form.h"

#include "data/error.h"

#include <string>

namespace {

// Turns an index into a std::size_t for the arrays below, throwing Kramikon_Error with a Polish
// message naming the kind of element and the number when it falls outside 0 … count - 1.
std::size_t Checked(int index, int count, const char* what)
{
    if (index < 0 || index >= count)
        throw Kramikon_Error(std::string("Nie ma ") + what + " o numerze " + std::to_string(index) + ".");
    return static_cast<std::size_t>(index);
}

} // namespace

Speed_Button& T_Form::Level_Button(int k)
{
    // Any k outside 1 … 6 falls back to button 0, so this look-up never throws.
    return *tb_Level[k >= 1 && k <= 6 ? static_cast<std::size_t>(k) : 0];
}

Label& T_Form::Row_Label(int group, int row)
{
    // The row is checked before the group, so a bad row is reported even when the group is bad
    // too.
    std::size_t index = Checked(row, 3, "wiersza");
    switch (group) {
    case -1: return *l_No_Cl[index];
    case 0: return *l_Cost[index];
    case 1: return *l_NFruit[index];
    case 2: return *l_Price[index];
    case 3: return *l_Co[index];
    default: break;
    }
    throw Kramikon_Error("Nie ma grupy etykiet o numerze " + std::to_string(group) + ".");
}

void T_Form::Show_Labels(int group, int first, int last, bool visible)
{
    // The range is inclusive and checked row by row, so a bad row throws after the rows before it
    // have changed.
    for (int row = first; row <= last; ++row)
        Row_Label(group, row).Set_Visible(visible);
}

Picture& T_Form::Slot_Image(int group, int index)
{
    if (group == 3)
        return *i_PL[Checked(index, 3, "obrazka cennika")];
    std::size_t row = Checked(group, 3, "rzędu koszyków");
    return *Basket_Slots[row][Checked(index, 8, "miejsca w koszyku")];
}

void T_Form::Show_Images(int group, bool visible)
{
    if (group == 3) {
        for (Picture* picture : i_PL)
            picture->Set_Visible(visible);
        return;
    }
    for (Picture* slot : Basket_Slots[Checked(group, 3, "rzędu koszyków")])
        slot->Set_Visible(visible);
}
