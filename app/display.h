#pragma once

// Picks Qt's display plugin from the displays that really answer: Wayland
// natively when its socket accepts, else X11. Leaves Qt's own choice alone
// when the user named a plugin. Returns false when there is no display.
bool Choose_Display(bool platform_given);

// The one sentence for a start without any display.
void Report_No_Display(const char* program);

// While the application object opens its display, a fatal Qt message (a
// display that vanished or refused us) ends the program with the same
// sentence and exit code 1 instead of an abort.
void Guard_Display_Opening();
void End_Display_Guard();
