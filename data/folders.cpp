#include "data/folders.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

Program_Folders Folders_Of(const std::string& program_folder)
{
    return {program_folder + "Base/", program_folder + "Work/", program_folder + "Sound/"};
}

std::string Running_Program_Folder()
{
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        program = fs::current_path() / "kramikon";
    std::string folder = program.parent_path().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

bool Folder_Exists(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool File_Exists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}
