#pragma once

#include <QStringList>

// kramikon-teacher generate [--seed N] [--out FILE]: a new catalogue, to
// standard output or the file. Without a seed a fresh one is drawn and shown
// on standard error as "ziarno: N", so that the same set can be made again.
// `arguments` are the program's name and what follows the command.
int Run_Generate(const QStringList& arguments);
