#pragma once

// What the game prints when it cannot show its window at all, before any
// window exists: one sentence on stderr, then it ends.

// No display answers: neither Wayland nor X. `%s`: the program as it was
// started.
inline constexpr char No_Display_Sentence[] =
    "Kramikon potrzebuje ekranu graficznego, a nie znalazł żadnego; bez ekranu uruchom go "
    "przez xvfb-run, na przykład: xvfb-run -s \"-screen 0 1024x768x24\" %s\n";

// A display answers but shows nothing: every monitor is off (or the only
// screen has no size), so a window would appear nowhere.
inline constexpr char No_Screen_Sentence[] =
    "Kramikon nie widzi żadnego włączonego monitora (ekran graficzny działa, ale niczego nie "
    "pokazuje); włącz monitor i uruchom grę jeszcze raz.\n";

// The boxes that refuse a screen the board cannot be drawn on: a caption,
// then the text. `%1`: the screen's ppi.
inline constexpr char Resolution_Caption[] = "Rozdzielczość monitora w ppi";
inline constexpr char Resolution_Text[] =
    "Rozdzielczość monitora jest ustawiona niestandardowo na %1 ppi - program nie może być uruchomiony";
// `%1` x`%2`: the screen; `%3` x `%4`: the program.
inline constexpr char Screen_Size_Caption[] = "Własności MONITORA";
inline constexpr char Screen_Size_Text[] =
    "Wielkość monitora wynosi %1 x%2. Wielkość programu to %3 x %4. Program nie mieści się na "
    "ekranie monitora i nie zostanie uruchomiony.";
