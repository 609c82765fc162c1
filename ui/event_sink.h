#pragma once

class Element;

// Where the widgets send what the player does; the window routes every call
// through the game's one dispatch path.
class Event_Sink {
public:
    virtual ~Event_Sink() = default;
    virtual void Click(Element& element) = 0;
    virtual void Mouse_Move(Element& element) = 0;
    virtual void Mouse_Leave(Element& element) = 0;
    virtual void Key_Down(Element& element, int key) = 0;
    virtual void Key_Up(Element& element, int key) = 0;
};
