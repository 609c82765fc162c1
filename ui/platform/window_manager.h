#pragma once

// Whether a window manager runs on the display that sizes a full-screen
// window itself: on X11 one that says so under the desktop conventions;
// elsewhere (Wayland, Windows) the system always does.
bool Window_Manager_Sizes_Full_Screen();
