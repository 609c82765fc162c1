#pragma once

#include <QStringList>

// kramikon-teacher use FILE [--system] | use --shipped [--system]: the set the
// game plays, put in the class folder (data/class_set.h) after the same
// check as `check`, or taken away again so that the game plays its own
// puzzles. Without --system for this user, with it for every user of the
// computer (which needs an administrator). `arguments` are the program's
// name and what follows the command.
int Run_Use(const QStringList& arguments);

// kramikon-teacher status: which set the game will play and where it is.
int Run_Status(const QStringList& arguments);
