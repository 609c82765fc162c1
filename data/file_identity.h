#pragma once

#include <string>

// Whether two names reach the same file (a hard link, "./", another case on
// Windows): by device and inode where files have them, by volume and file
// index on Windows, whose std::filesystem cannot tell. False when either
// cannot be looked at.
bool Same_File(const std::string& one, const std::string& other);
