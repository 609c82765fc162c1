#pragma once

#include <cstdio>
#include <memory>
#include <string>

struct File_Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, File_Closer>;

// Opens a data file of the game for reading. When that cannot be done, throws
// Kramikon_Error saying what is wrong: no such file (or a file where a folder
// on its path should be), a folder or something else than a plain file in
// its place, a loop of symbolic links, or which permission is missing. With
// `failure`, the message is `failure` + ": " + that reason.
File Open_Data_File(const std::string& path, const std::string& failure = {});
