/*
 * Builds the window's element tree at construction, finds elements by name anywhere in that tree,
 * and routes each window event to the member-pointer handler the element carries, skipping
 * elements with none. Click first updates a speed button's down state through Press and then runs
 * the handler, so a handler reads the new state. Report turns an exception into the host's error
 * box.
 */
#include "core/form.h"

#include "data/error.h"

T_Form::T_Form(Host& host, std::string program_folder)
    : host_(host), program_folder_(std::move(program_folder))
{
    Build_Elements();
}

T_Form::~T_Form() = default;

namespace {

// Depth-first and parent before children, so if two elements share a name, the first one met in
// that order is returned.
Element* Find_Below(Element& element, const std::string& name)
{
    if (element.Name() == name)
        return &element;
    for (const auto& child : element.Children()) {
        if (Element* found = Find_Below(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace

Element& T_Form::Find(const std::string& name)
{
    Element* found = Find_Below(*root_, name);
    if (found == nullptr)
        throw Kramikon_Error("Okno nie ma elementu " + name + ".");
    return *found;
}

void T_Form::Report(const std::exception& error)
{
    std::string message = error.what();
    // Adds a closing full stop only when one is missing; an empty message becomes just ".".
    if (message.empty() || message.back() != '.')
        message += '.';
    host_.Show_Error(message);
}

void T_Form::Click(Element& sender)
{
    if (!sender.Enabled())
        return;
    if (sender.Kind() == Element_Kind::Speed_Button) {
        auto& button = static_cast<Speed_Button&>(sender);
        // Only buttons in a nonzero group change their down state here; a group-0 button just runs
        // its handler.
        if (button.Group != 0) {
            // A toggle pops up again; a radio button stays down.
            if (!button.Down())
                Press(button);
            else if (button.All_Up)
                button.Set_Down(false);
        }
    }
    if (sender.On_Click != nullptr)
        (this->*sender.On_Click)(sender);
}

void T_Form::Press(Speed_Button& button)
{
    button.Set_Down(true);
    // Only siblings under the same parent are released, so a group spans one parent; the seven
    // level buttons in p_Menu share group 200.
    for (const auto& sibling : button.Parent()->Children()) {
        if (sibling.get() == &button || sibling->Kind() != Element_Kind::Speed_Button)
            continue;
        auto& other = static_cast<Speed_Button&>(*sibling);
        if (other.Group == button.Group)
            other.Set_Down(false);
    }
}

void T_Form::Mouse_Move(Element& sender)
{
    if (sender.On_Mouse_Move != nullptr)
        (this->*sender.On_Mouse_Move)(sender);
}

void T_Form::Mouse_Leave(Element& sender)
{
    if (sender.On_Mouse_Leave != nullptr)
        (this->*sender.On_Mouse_Leave)(sender);
}

void T_Form::Key_Down(Element& sender, int key)
{
    if (sender.On_Key_Down != nullptr)
        (this->*sender.On_Key_Down)(sender, key);
}

void T_Form::Key_Up(Element& sender, int key)
{
    if (sender.On_Key_Up != nullptr)
        (this->*sender.On_Key_Up)(sender, key);
}

void T_Form::Timer_Tick(Timer& sender)
{
    if (sender.On_Timer != nullptr)
        (this->*sender.On_Timer)(sender);
}
