#pragma once

#include "core/puzzle.h"

#include <string>
#include <vector>

// What the worksheet shows: the level, the puzzles and, for the teacher's
// page, the command that makes the same sheet again.
struct Worksheet_Content {
    int level = 0;
    std::vector<Puzzle> puzzles;
    std::string seed_line; // "ziarno 123"
    std::string source;    // the set's path and fingerprint: "/…/A.eq (skrót 1a2b3c4d)"
    std::string again;     // "kramikon-teacher worksheet --level … --seed 123"
};

// Writes the worksheet to `path` as an A4 PDF: the puzzle pages with the
// game's fruit tiles from the picture store at `picture_prefix`, then the
// answers for the teacher. Needs a QGuiApplication. Throws Kramikon_Error
// when a picture cannot be read or the file cannot be written.
void Write_Worksheet(const std::string& path, const Worksheet_Content& content, const std::string& picture_prefix);
