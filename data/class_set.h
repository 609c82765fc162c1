#pragma once

#include "data/folders.h"

#include <optional>
#include <string>
#include <vector>

// A class's own puzzle set: a catalogue (A.eq), and beside it, if the teacher
// wants one, a level file (B.eq), in a "kramikon/class/" folder of the user's
// or of the whole school. It takes the place of the shipped puzzles; pictures
// and sounds always come from the shipped data. A class folder is never the
// game's own Base/, whatever the prefix the game was installed to, so a set
// put there can never overwrite the shipped files.

// The variables the search reads, as the program found them: no value for
// one that is not set.
struct Data_Environment {
    std::optional<std::string> home;
    std::optional<std::string> data_home; // XDG_DATA_HOME
    std::optional<std::string> data_dirs; // XDG_DATA_DIRS
};

// This process's variables.
Data_Environment Current_Environment();

// The class folders, each ending in "kramikon/class/", in the order they are
// searched: the user's ($XDG_DATA_HOME, by default ~/.local/share), then the
// school's (each of $XDG_DATA_DIRS, by default /usr/local/share and
// /usr/share). Unset, empty and relative values count as not given, as the
// XDG base directory rules say. The user's folder, when there is one, is
// first. On Windows the lists are separated by semicolons, and where the
// variables are not set the user's application data (%APPDATA%) and the
// computer's shared data (%PROGRAMDATA%) stand for them.
std::vector<std::string> Class_Set_Folders(const Data_Environment& environment);

// The user's class folder, when the environment names one.
std::optional<std::string> User_Class_Folder(const Data_Environment& environment);

// The class set the game plays: the first class folder with anything named
// A.eq in it (a broken file, a folder or a dangling link too, so that the
// game reports it instead of quietly playing another set). None when no
// folder has one.
std::optional<std::string> Chosen_Class_Folder(const Data_Environment& environment);

// `shipped` with the class set's files in place of the shipped ones: its
// A.eq, and its B.eq when it has one; with `catalogue`, that file is the
// catalogue whatever the folders hold.
Program_Folders With_Class_Set(Program_Folders shipped, const Data_Environment& environment,
                               const std::optional<std::string>& catalogue);

// The game's folders for a program in `program_folder` (Game_Folder_For),
// with the class's set the environment and the command line point to.
Program_Folders Find_Folders(const std::string& program_folder, const Data_Environment& environment,
                             const std::optional<std::string>& catalogue);
