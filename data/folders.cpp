#include "data/folders.h"

#include "data/file_name.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

Program_Folders Folders_Of(const std::string& program_folder)
{
    const std::string base = program_folder + "Base/";
    return {base, program_folder + "Work/", program_folder + "Sound/", base + "A.eq", base + "B.eq"};
}

namespace {

std::string With_Separator(const fs::path& folder)
{
    std::string text = folder.generic_u8string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

} // namespace

std::string Game_Folder_For(const std::string& program_folder)
{
    if (Folder_Exists(program_folder + "Base"))
        return program_folder;
    // An installed tree: bin/kramikon and share/kramikon/, wherever the prefix was moved.
    fs::path installed = (File_Name(program_folder) / ".." / "share" / "kramikon").lexically_normal();
    if (Folder_Exists(Name_Of(installed / "Base")))
        return With_Separator(installed);
    // Neither: keep the program's own folder, so a missing file is named where it was first looked for.
    return program_folder;
}

bool Folder_Exists(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(File_Name(path), error);
}

bool File_Exists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(File_Name(path), error);
}
