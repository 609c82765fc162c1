#pragma once

#include "data/folders.h"

#include <optional>
#include <string>
#include <vector>

// A class's own puzzle set: a catalogue (A.eq) or level file (B.eq) that a
// teacher put in a data folder of the user's or of the whole school takes the
// place of the shipped one, file by file. Pictures and sounds always come
// from the shipped data.

// The variables the search reads, as the program found them: no value for
// one that is not set.
struct Data_Environment {
    std::optional<std::string> Home;
    std::optional<std::string> Data_Home; // XDG_DATA_HOME
    std::optional<std::string> Data_Dirs; // XDG_DATA_DIRS
};

// This process's variables.
Data_Environment Current_Environment();

// The folders a class's set may lie in, each ending in "kramikon/Base/", in
// the order they are searched: the user's ($XDG_DATA_HOME, by default
// ~/.local/share), then the school's (each of $XDG_DATA_DIRS, by default
// /usr/local/share and /usr/share). Unset, empty and relative values count
// as not given, as the XDG base directory rules say. On Windows the lists
// are separated by semicolons, and where the variables are not set the
// user's application data (%APPDATA%) and the computer's shared data
// (%PROGRAMDATA%) stand for them.
std::vector<std::string> Class_Set_Folders(const Data_Environment& environment);

// `shipped` with each puzzle file taken from the first class set folder that
// has anything by its name, else left as shipped; with `catalogue`, that file
// is the catalogue whatever the folders hold. A file that is there but
// broken, unreadable or a folder is taken all the same, so that the game
// reports it instead of quietly playing another set. The shipped Base/
// folder itself is passed over when the search meets it.
Program_Folders With_Class_Set(Program_Folders shipped, const Data_Environment& environment,
                               const std::optional<std::string>& catalogue);

// The game's folders for a program in `program_folder` (Game_Folder_For),
// with the class's set the environment and the command line point to.
Program_Folders Find_Folders(const std::string& program_folder, const Data_Environment& environment,
                             const std::optional<std::string>& catalogue);
