#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>

// The text of a catalogue line: right-aligned five-column fields, as A.eq
// holds them.
inline std::string Puzzle_Text(std::initializer_list<int> fields)
{
    std::string line;
    char field[16];
    for (int value : fields) {
        std::snprintf(field, sizeof field, "%5d", value);
        line += field;
    }
    return line;
}
