#pragma once

#include "data/bitmap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class T_Form;
class Element;

// Handlers are methods of the window object, called with the element that
// raised the event (the Sender).
using Handler = void (T_Form::*)(Element& sender);
using Key_Handler = void (T_Form::*)(Element& sender, int key);

enum class Element_Kind {
    Form, Panel, Label, Picture, Speed_Button, Progress_Bar,
    List_Box, Page_Control, Tab_Sheet, Track_Bar, Check_Box, Edit_Box, Timer
};

// How an element places itself in its parent: bands at the top or bottom
// stack in creation order and hidden ones take no room; Client fills the rest.
enum class Align { None, Top, Bottom, Client, Left, Right };

enum class Text_Align { Left, Center, Right };

enum class Bevel { None, Raised, Lowered, Soft };

struct Font {
    std::string family = "Verdana";
    int pixel_size = 11;
    std::uint32_t colour = 0x000000;
    bool struck_out = false;

    bool operator==(const Font& other) const
    {
        return family == other.family && pixel_size == other.pixel_size && colour == other.colour &&
               struck_out == other.struck_out;
    }
    bool operator!=(const Font& other) const { return !(*this == other); }
};

// One element of the window: the plain data the game reads and writes and the
// window shows. Every change of a shown property raises Revision(), so the
// window touches only elements whose revision moved since it last looked.
// An element owns its children.
class Element {
public:
    Element(Element_Kind kind, std::string name, Element* parent);
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    Element_Kind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    Element* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Element>>& Children() const { return children_; }
    std::uint64_t Revision() const { return revision_; }

    int Tag = 0;
    Handler On_Click = nullptr;
    Handler On_Mouse_Move = nullptr;
    Handler On_Mouse_Leave = nullptr;
    Key_Handler On_Key_Down = nullptr;
    Key_Handler On_Key_Up = nullptr;

    bool Visible() const { return visible_; }
    void Set_Visible(bool visible);
    bool Enabled() const { return enabled_; }
    void Set_Enabled(bool enabled);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Set_Position(int left, int top);
    void Set_Bounds(int left, int top, int width, int height);
    Align Alignment() const { return align_; }
    void Set_Align(Align align);
    const std::string& Hint() const { return hint_; }
    void Set_Hint(const std::string& hint);
    const std::string& Text() const { return text_; }
    void Set_Text(const std::string& text);
    std::uint32_t Colour() const { return colour_; }
    void Set_Colour(std::uint32_t colour);
    const Font& Text_Font() const { return font_; }
    void Set_Font(const Font& font);
    void Set_Font_Colour(std::uint32_t colour);
    void Set_Struck_Out(bool struck_out);

    // Lays out the aligned children; called by themselves when they change.
    void Realign();

protected:
    void Changed() { ++revision_; }
    template <class T> void Assign(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        Changed();
    }

private:
    Element_Kind kind_;
    std::string name_;
    Element* parent_;
    std::vector<std::unique_ptr<Element>> children_;
    std::uint64_t revision_ = 1;
    bool visible_ = true;
    bool enabled_ = true;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Align align_ = Align::None;
    std::string hint_;
    std::string text_;
    std::uint32_t colour_ = 0xF0F0F0;
    Font font_;

    friend Element* Adopt(Element* parent, std::unique_ptr<Element> child);
};

// A text element. Transparent labels show their parent's colour through.
class Label : public Element {
public:
    Label(std::string name, Element* parent) : Element(Element_Kind::Label, std::move(name), parent) {}
    Text_Align Alignment_Of_Text = Text_Align::Left;
    bool Transparent = true;
    bool Word_Wrap = false;
};

// A panel: a coloured area with an optional bevel and caption.
class Panel : public Element {
public:
    Panel(std::string name, Element* parent, Element_Kind kind = Element_Kind::Panel)
        : Element(kind, std::move(name), parent) {}
    Bevel Border = Bevel::None;
    int Bevel_Width = 1;
    Text_Align Caption_Alignment = Text_Align::Center;
};

// A picture: either a built-in asset of the program or pixels painted by the
// game (the fruit tiles). Painted pixels take precedence.
class Picture : public Element {
public:
    Picture(std::string name, Element* parent) : Element(Element_Kind::Picture, std::move(name), parent) {}
    std::string Asset;
    bool Stretch = false;
    const Bitmap& Pixels() const { return pixels_; }
    void Set_Pixels(Bitmap pixels);

private:
    Bitmap pixels_;
};

// A flat speed button. Group 0 is a plain button; a group with All_Up set is
// a toggle; several buttons of one group without All_Up are a radio group.
class Speed_Button : public Element {
public:
    Speed_Button(std::string name, Element* parent) : Element(Element_Kind::Speed_Button, std::move(name), parent) {}
    int Group = 0;
    bool All_Up = false;
    // Picture strip of four states (up, disabled, pressed, held down); empty
    // for a button that shows its caption.
    std::string Strip;
    bool Down() const { return down_; }
    void Set_Down(bool down);

private:
    bool down_ = false;
};

class Progress_Bar : public Element {
public:
    Progress_Bar(std::string name, Element* parent) : Element(Element_Kind::Progress_Bar, std::move(name), parent) {}
    int Position() const { return position_; }
    void Set_Position(int position);
    int Maximum = 100;
    std::uint32_t Bar_Colour() const { return bar_colour_; }
    std::uint32_t Background_Colour() const { return background_colour_; }
    void Set_Bar_Colours(std::uint32_t bar, std::uint32_t background);

private:
    int position_ = 0;
    std::uint32_t bar_colour_ = 0x3399FF;
    std::uint32_t background_colour_ = 0xE6E6E6;
};

// A list of text lines with one selected line (-1: none).
class List_Box : public Element {
public:
    List_Box(std::string name, Element* parent) : Element(Element_Kind::List_Box, std::move(name), parent) {}
    const std::vector<std::string>& Lines() const { return lines_; }
    int Count() const { return static_cast<int>(lines_.size()); }
    // Throws Kramikon_Error when `index` is not a line of the list.
    const std::string& Line(int index) const;
    void Clear();
    void Add(const std::string& line);
    void Set_Lines(std::vector<std::string> lines);
    int Item_Index() const { return item_index_; }
    // An index outside the list selects nothing, as a list box does.
    void Set_Item_Index(int index);

private:
    std::vector<std::string> lines_;
    int item_index_ = -1;
};

class Track_Bar : public Element {
public:
    Track_Bar(std::string name, Element* parent) : Element(Element_Kind::Track_Bar, std::move(name), parent) {}
    int Minimum = 0;
    int Maximum = 10;
    int Position() const { return position_; }
    void Set_Position(int position);

private:
    int position_ = 0;
};

class Check_Box : public Element {
public:
    Check_Box(std::string name, Element* parent) : Element(Element_Kind::Check_Box, std::move(name), parent) {}
    bool Checked() const { return checked_; }
    void Set_Checked(bool checked);

private:
    bool checked_ = false;
};

// The edit box that catches the keyboard for the keypad.
class Edit_Box : public Element {
public:
    Edit_Box(std::string name, Element* parent) : Element(Element_Kind::Edit_Box, std::move(name), parent) {}
};

// A timer of the window: it raises On_Timer every Interval milliseconds.
class Timer : public Element {
public:
    Timer(std::string name, Element* parent) : Element(Element_Kind::Timer, std::move(name), parent) {}
    int Interval = 1000;
    Handler On_Timer = nullptr;
};

// Makes `child` a child of `parent`, which owns it from now on.
Element* Adopt(Element* parent, std::unique_ptr<Element> child);

template <class T, class... Args> T& Make(Element* parent, std::string name, Args&&... args)
{
    auto child = std::make_unique<T>(std::move(name), parent, std::forward<Args>(args)...);
    return static_cast<T&>(*Adopt(parent, std::move(child)));
}
