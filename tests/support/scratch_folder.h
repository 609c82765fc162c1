#pragma once

// POSIX's mkdtemp for the tests built for Windows, which lacks it: the
// pattern's trailing X's made unique, and a new folder made by that name.
#ifdef _WIN32
#include <direct.h>
#include <io.h>

#include <cstring>

inline char* mkdtemp(char* pattern)
{
    if (_mktemp_s(pattern, std::strlen(pattern) + 1) != 0 || _mkdir(pattern) != 0)
        return nullptr;
    return pattern;
}
#endif
