#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// File names travel through the program as UTF-8 strings, as Qt gives them.
// Windows' narrow calls would read them in the ANSI code page instead (a
// school folder "C:\Szkoła" would not be found), so every name goes to the
// system through these; elsewhere they pass the bytes through unchanged.
std::filesystem::path File_Name(const std::string& name);
std::string Name_Of(const std::filesystem::path& path);
std::FILE* Open_File(const std::string& name, const char* mode);
