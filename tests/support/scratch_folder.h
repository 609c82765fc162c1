#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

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

// A fresh folder of the system's temporary folder, made for one test (or one
// fuzzing run) and removed with everything in it when the object goes. Its
// name is unique, so tests running side by side never share one.
class Scratch_Folder {
public:
    // `stem`: the start of the folder's name, saying whose it is.
    explicit Scratch_Folder(const std::string& stem = "kramikon")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (stem + "_XXXXXX")).string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        root_ = buffer.data();
        path_ = root_.string() + "/";
    }
    ~Scratch_Folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    Scratch_Folder(const Scratch_Folder&) = delete;
    Scratch_Folder& operator=(const Scratch_Folder&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    // The folder, ending in a separator.
    const std::string& Path() const { return path_; }
    // Writes `content` to the file `relative` to the folder, whose own folder
    // must be there.
    void Write(const std::string& relative, const std::string& content) const
    {
        std::ofstream(path_ + relative, std::ios::binary) << content;
    }
    void Remove(const std::string& relative) const { std::filesystem::remove_all(path_ + relative); }

private:
    std::filesystem::path root_;
    std::string path_;
};
