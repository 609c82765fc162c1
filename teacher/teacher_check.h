#pragma once

#include <QStringList>

// kramikon-teacher check FILE: every rule the catalogue breaks, each with its
// line and a Polish sentence, then a closing line. `arguments` are the
// program's name and what follows the command. Exit_Success when the game
// plays the catalogue without an error (warnings allowed), Exit_Problems when
// it does not, Exit_Wrong_Call when the file cannot be read.
int Run_Check(const QStringList& arguments);
