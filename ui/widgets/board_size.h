#pragma once

// The board in design pixels: the client area of the 800 × 600 window.
constexpr int Board_Width = 794;
constexpr int Board_Height = 573;
