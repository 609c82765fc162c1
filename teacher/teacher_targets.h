#pragma once

#include <string>
#include <vector>

// Where the teacher's commands may write. Nothing a teacher wrote is replaced
// unasked, and nothing of the game's own is replaced at all: its Base/,
// Sound/ and Work/ folders and its programs, wherever they are installed.

// The folder this program runs from, ending in a separator.
std::string Program_Folder();

// The game's own folders and programs, for a program in `program_folder`.
std::vector<std::string> Game_Own_Places(const std::string& program_folder);

// Throws Kramikon_Error when `path` is, or resolves into, one of `own`.
void Refuse_Game_Target(const std::string& path, const std::vector<std::string>& own);

// Throws Kramikon_Error when the class folder `folder` resolves into `own`.
void Refuse_Game_Class_Folder(const std::string& folder, const std::vector<std::string>& own);

// Throws Kramikon_Error when something is at `path` and `force` is false;
// the message tells how to go on.
void Refuse_Existing(const std::string& path, bool force);
