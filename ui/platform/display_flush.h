#pragma once

// Sends what the program asked of the display server now. On X11 a window
// property changed from a timer, with no other traffic, waits in the
// connection until the next event arrives: a fade would stall on screen.
void Flush_Display();
