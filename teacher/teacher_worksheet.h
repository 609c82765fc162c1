#pragma once

#include <QStringList>

// kramikon-teacher worksheet --level LEVEL [--count K] [--seed N]
// [--catalogue FILE] --out FILE.pdf: an A4 worksheet of K puzzles of a level,
// drawn as the game draws them, with the answers on a last page for the
// teacher. The catalogue and pictures are the game's, found as the game
// finds them. `arguments` are the program's name and what follows the
// command.
int Run_Worksheet(const QStringList& arguments);
