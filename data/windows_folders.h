#pragma once

#include <optional>
#include <string>

// Windows' own places for data, in UTF-8 with forward slashes: nothing when
// the system does not name one.

// The user's application data, which follows the user from one school
// computer to the next (roaming).
std::optional<std::string> User_Data_Folder();

// The data shared by all users of the computer.
std::optional<std::string> Shared_Data_Folder();
