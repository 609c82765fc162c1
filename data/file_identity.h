#pragma once

#include <optional>
#include <string>
#include <vector>

// Whether two names reach the same file (a hard link, "./", another case on
// Windows): by device and inode where files have them, by volume and file
// index on Windows, whose std::filesystem cannot tell. False when either
// cannot be looked at.
bool Same_File(const std::string& one, const std::string& other);

// The one of `places` (folders or files) that `path` is, or lies inside,
// once every link on its way is resolved: compared by identity, so another
// name, a link or a bind mount does not slip past. `path` need not exist.
std::optional<std::string> Place_Holding(const std::string& path, const std::vector<std::string>& places);
