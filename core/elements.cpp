/*
 * Implements the window's element tree. Each shown property goes through Assign or an explicit
 * Changed, which raises the revision only when the value really changes. Layout follows two paths:
 * a change in an aligned child's visibility or alignment makes its parent call Realign, and a
 * change in an element's own size makes it re-lay its children. Lists and bars clamp bad indexes
 * and positions instead of keeping them, except List_Box::Line, which throws.
 */
#include "core/elements.h"

#include "data/error.h"

Element::Element(Element_Kind kind, std::string name, Element* parent)
    : kind_(kind), name_(std::move(name)), parent_(parent)
{
}

Element* Adopt(Element* parent, std::unique_ptr<Element> child)
{
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. Adopt
    // does not set parent_, so the child must have been built with this same parent, as Make does.
    Element* adopted = child.get();
    parent->children_.push_back(std::move(child));
    return adopted;
}

void Element::Set_Visible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    Changed();
    // Only aligned elements take part in layout, so only they make the parent re-lay its children.
    if (align_ != Align::None && parent_ != nullptr)
        parent_->Realign();
}

void Element::Set_Enabled(bool enabled) { Assign(enabled_, enabled); }
void Element::Set_Hint(const std::string& hint) { Assign(hint_, hint); }
void Element::Set_Text(const std::string& text) { Assign(text_, text); }
void Element::Set_Colour(std::uint32_t colour) { Assign(colour_, colour); }
void Element::Set_Font(const Font& font) { Assign(font_, font); }

void Element::Set_Font_Colour(std::uint32_t colour)
{
    // Changing a copy lets Set_Font compare the whole font and raise the revision only on a real
    // change.
    Font font = font_;
    font.colour = colour;
    Set_Font(font);
}

void Element::Set_Struck_Out(bool struck_out)
{
    Font font = font_;
    font.struck_out = struck_out;
    Set_Font(font);
}

void Element::Set_Position(int left, int top)
{
    Set_Bounds(left, top, width_, height_);
}

void Element::Set_Bounds(int left, int top, int width, int height)
{
    if (left_ == left && top_ == top && width_ == width && height_ == height)
        return;
    bool resized = width_ != width || height_ != height;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed();
    // Children are placed within this element's width and height, so a pure move needs no new
    // layout, but a resize does.
    if (resized)
        Realign();
}

void Element::Set_Align(Align align)
{
    if (align_ == align)
        return;
    align_ = align;
    Changed();
    if (parent_ != nullptr)
        parent_->Realign();
}

// Bands take their room in children order. For a 100 × 80 parent, a Top child 20 high gets
// (0,0,100,20). A Left child 30 wide then gets (0,20,30,60). A Client child gets what is left,
// (30,20,70,60). Client children are placed only after all bands, wherever they stand in the list.
void Element::Realign()
{
    int left = 0, top = 0, right = width_, bottom = height_;
    for (const auto& child : children_) {
        if (!child->visible_)
            continue;
        switch (child->align_) {
        case Align::Top:
            child->Set_Bounds(left, top, right - left, child->height_);
            top += child->height_;
            break;
        case Align::Bottom:
            bottom -= child->height_;
            child->Set_Bounds(left, bottom, right - left, child->height_);
            break;
        case Align::Left:
            child->Set_Bounds(left, top, child->width_, bottom - top);
            left += child->width_;
            break;
        case Align::Right:
            right -= child->width_;
            child->Set_Bounds(right, top, child->width_, bottom - top);
            break;
        default:
            break;
        }
    }
    for (const auto& child : children_) {
        if (child->visible_ && child->align_ == Align::Client)
            child->Set_Bounds(left, top, right - left, bottom - top);
    }
}

void Picture::Set_Pixels(Bitmap pixels)
{
    pixels_ = std::move(pixels);
    Changed();
}

void Speed_Button::Set_Down(bool down) { Assign(down_, down); }

void Progress_Bar::Set_Position(int position)
{
    if (position < 0)
        position = 0;
    // Positions are kept between 0 and Maximum.
    if (position > Maximum)
        position = Maximum;
    Assign(position_, position);
}

void Progress_Bar::Set_Bar_Colours(std::uint32_t bar, std::uint32_t background)
{
    Assign(bar_colour_, bar);
    Assign(background_colour_, background);
}

const std::string& List_Box::Line(int index) const
{
    if (index < 0 || index >= Count())
        throw Kramikon_Error("Lista " + Name() + " nie ma wiersza o numerze " + std::to_string(index) + ".");
    return lines_[static_cast<std::size_t>(index)];
}

void List_Box::Clear()
{
    lines_.clear();
    // Clearing also drops the selection, which no longer points at a line.
    item_index_ = -1;
    Changed();
}

void List_Box::Add(const std::string& line)
{
    // Adding keeps the current selection.
    lines_.push_back(line);
    Changed();
}

void List_Box::Set_Lines(std::vector<std::string> lines)
{
    lines_ = std::move(lines);
    item_index_ = -1;
    Changed();
}

void List_Box::Set_Item_Index(int index)
{
    if (index < 0 || index >= Count())
        index = -1;
    Assign(item_index_, index);
}

void Track_Bar::Set_Position(int position)
{
    // Positions are kept between Minimum and Maximum.
    if (position < Minimum)
        position = Minimum;
    if (position > Maximum)
        position = Maximum;
    Assign(position_, position);
}

void Check_Box::Set_Checked(bool checked) { Assign(checked_, checked); }
