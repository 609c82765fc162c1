#pragma once

// The faces the game draws with, from the fonts/ folder beside the program,
// for systems that do not have them (Windows): the board looks the same on
// any of them. Call once the application object exists.
void Add_Shipped_Fonts();
