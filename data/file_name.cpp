/*
 * Converts between UTF-8 strings and filesystem paths, and opens files by UTF-8 name.
 */
#include "data/file_name.h"

std::filesystem::path File_Name(const std::string& name)
{
    return std::filesystem::u8path(name);
}

std::string Name_Of(const std::filesystem::path& path)
{
    return path.u8string();
}

std::FILE* Open_File(const std::string& name, const char* mode)
{
#ifdef _WIN32
    // Widened byte by byte, which is enough for ASCII mode letters such as "rb".
    const std::wstring wide_mode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(File_Name(name).wstring().c_str(), wide_mode.c_str());
#else
    // Elsewhere the name's bytes go to fopen as they are.
    return std::fopen(name.c_str(), mode);
#endif
}
