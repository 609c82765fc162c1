#pragma once

#include <optional>
#include <string>
#include <vector>

// What a teacher's set breaks, told once when the game starts with it, so
// that a broken line is found before the lesson and not by the child who
// reaches it. The same rules as kramikon-teacher check.

// How many problems the start-up box lists; the rest are counted.
constexpr int Problems_Listed = 10;

// The catalogue `lines` read from `catalogue`, and the level file `levels`
// read from `level_file` when that is the teacher's too: a message naming
// the file and the line of each error (the first Problems_Listed of them and
// how many more), ending in a full stop. None when there is no error.
std::optional<std::string> Set_Problems(const std::string& catalogue, const std::vector<std::string>& lines,
                                        const std::string& level_file = {},
                                        const std::optional<std::vector<std::string>>& levels = std::nullopt);
