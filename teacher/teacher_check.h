#pragma once

#include <QStringList>

#include <string>
#include <vector>

// kramikon-teacher check FILE: every rule the catalogue breaks, each with its
// line and a Polish sentence, then a closing line. `arguments` are the
// program's name and what follows the command. Exit_Success when the game
// plays the catalogue without an error (warnings allowed), Exit_Problems when
// it does not, Exit_Wrong_Call when the file cannot be read.
int Run_Check(const QStringList& arguments);

// Checks the catalogue `lines` read from `path` and prints what check
// prints. Whether the game plays them without an error.
bool Check_And_Print(const std::string& path, const std::vector<std::string>& lines);
