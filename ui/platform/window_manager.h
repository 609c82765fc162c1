#pragma once

class QWindow;

// Whether a window manager runs on the display that sizes a full-screen
// window itself: on X11 one that says so under the desktop conventions;
// elsewhere (Wayland, Windows) the system always does.
bool Window_Manager_Sizes_Full_Screen();

// Asks the window manager to show `window` on every desktop, so that no
// switch of desktops (a pager's, Alt with the mouse wheel) takes it off the
// screen: called before the window is mapped, each time it is shown.
// Nothing where desktops are not X11's.
void Show_On_Every_Desktop(QWindow& window);
