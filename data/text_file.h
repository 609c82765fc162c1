#pragma once

#include <string>
#include <vector>

// The lines of a text file, without their line ends; a UTF-8 byte-order mark
// is dropped and a final line end adds no empty line.
// Throws Kramikon_Error when the file cannot be read.
std::vector<std::string> Load_Text_Lines(const std::string& path);

// The file's bytes as they are, for a program that must pass on exactly what
// it read; the same size limit and errors.
std::string Load_Text(const std::string& path);
// `text` split as Load_Text_Lines splits a file.
std::vector<std::string> Text_Lines(std::string text);
