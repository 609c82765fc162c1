#pragma once

#include "ui/widgets/asset_picture.h"
#include "ui/widgets/zoomable.h"

#include <QAbstractButton>

// The window's buttons: flat, drawn by the game in four states (up,
// disabled, pressed, held down). Whether a toggle is held down is the game's
// business: a click only reports itself, and the window sets the state.
class Game_Button : public Zoomable<QAbstractButton> {
public:
    enum class Look { Up = 0, Disabled = 1, Pressed = 2, Held_Down = 3 };

    // Whether the button answers now. An inert one takes no key or focus
    // and reads as unavailable, yet looks and hints as an available one
    // does: the level buttons while a game is on, which the mouse player
    // sees unchanged until the pointer comes near and the hover guard greys
    // them (the rules refuse their click in any case).
    enum class Availability { Available, Inert, Disabled };

    Game_Button(QWidget* parent, const QString& name, QRect place);
    void Set_Availability(Availability availability);
    // Takes a click or a key now.
    bool Answers() const { return isEnabled() && !inert_; }
    // The state to draw now.
    Look Current_Look() const;

protected:
    void nextCheckState() override {}
    // Enter does what a click does, as Space already does.
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool Hovered() const { return hovered_; }

private:
    bool hovered_ = false;
    bool inert_ = false;
};

// A button showing a strip of four pictures, one per state, centred.
class Strip_Button : public Game_Button {
public:
    Strip_Button(QWidget* parent, const QString& name, QRect place, const std::string& strip);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Asset_Picture strip_;
};

// A button showing its caption on a rounded face: the keypad's digits and
// the message panel's choices.
class Caption_Button : public Game_Button {
public:
    Caption_Button(QWidget* parent, const QString& name, QRect place, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};
