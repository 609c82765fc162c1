#pragma once

#include <string>
#include <vector>

// The lines of a text file, without their line ends; a UTF-8 byte-order mark
// is dropped and a final line end adds no empty line.
// Throws Kramikon_Error when the file cannot be read.
std::vector<std::string> Load_Text_Lines(const std::string& path);
