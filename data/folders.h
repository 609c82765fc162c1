#pragma once

#include <string>

// The folders of a game installation, each path ending in a separator, and
// the two puzzle files the game reads: the shipped ones, unless a class's own
// set takes their place (data/class_set.h).
struct Program_Folders {
    std::string base_folder; // data: the shipped puzzle files, picture store
    std::string work_folder; // work: the exit marker
    std::string sound_folder; // sound cues
    std::string catalogue;  // A.eq
    std::string level_file; // B.eq
};

// Folders next to `program_folder`, which ends in a separator, with the
// shipped puzzle files.
Program_Folders Folders_Of(const std::string& program_folder);

// The folder holding the game's Base/, Sound/ and Work/ for a program in
// `program_folder`: that folder itself when it has Base/ (the build tree),
// else ../share/kramikon/ beside it when that has Base/ (an installed
// prefix), else `program_folder`. Ends in a separator.
std::string Game_Folder_For(const std::string& program_folder);

bool Folder_Exists(const std::string& path);
bool File_Exists(const std::string& path);
