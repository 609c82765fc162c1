#pragma once

// Gives the game's own painted widgets their roles for a screen reader:
// panels group, pictures and fruit tiles are graphics, the time bar is a
// progress bar, buttons are buttons, toggles or radio buttons. Labels have
// theirs from Qt. Safe to call again.
void Install_Accessible_Roles();

// Set true on a price row that takes no price now.
inline constexpr const char* Price_Locked_Property = "price_locked";
