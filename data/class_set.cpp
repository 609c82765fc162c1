#include "data/class_set.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char Default_Data_Dirs[] = "/usr/local/share:/usr/share";

std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

bool Usable(const std::optional<std::string>& folder)
{
    return folder && !folder->empty() && folder->front() == '/';
}

std::string Base_In(std::string data_folder)
{
    if (data_folder.back() != '/')
        data_folder += '/';
    return data_folder + "kramikon/Base/";
}

// Anything by that name, a dangling link or a folder too: only where nothing
// is does the search go on.
bool Something_At(const std::string& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

bool Same_Folder(const std::string& one, const std::string& other)
{
    std::error_code error;
    return fs::equivalent(one, other, error);
}

// The first class set's `name`, or `shipped`.
std::string Chosen_File(const std::vector<std::string>& folders, const std::string& shipped_base,
                        const std::string& name, const std::string& shipped)
{
    for (const std::string& folder : folders) {
        if (Same_Folder(folder, shipped_base))
            continue;
        if (Something_At(folder + name))
            return folder + name;
    }
    return shipped;
}

} // namespace

Data_Environment Current_Environment()
{
    return {Variable("HOME"), Variable("XDG_DATA_HOME"), Variable("XDG_DATA_DIRS")};
}

std::vector<std::string> Class_Set_Folders(const Data_Environment& environment)
{
    std::vector<std::string> folders;
    if (Usable(environment.Data_Home))
        folders.push_back(Base_In(*environment.Data_Home));
    else if (Usable(environment.Home))
        folders.push_back(Base_In(*environment.Home + "/.local/share"));

    std::string dirs = environment.Data_Dirs.value_or("");
    if (dirs.empty())
        dirs = Default_Data_Dirs;
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        const std::string folder = dirs.substr(start, end - start);
        if (Usable(folder))
            folders.push_back(Base_In(folder));
        start = end + 1;
    }
    return folders;
}

Program_Folders With_Class_Set(Program_Folders shipped, const Data_Environment& environment,
                               const std::optional<std::string>& catalogue)
{
    const std::vector<std::string> folders = Class_Set_Folders(environment);
    shipped.Catalogue = catalogue ? *catalogue : Chosen_File(folders, shipped.Base_B, "A.eq", shipped.Catalogue);
    shipped.Level_File = Chosen_File(folders, shipped.Base_B, "B.eq", shipped.Level_File);
    return shipped;
}

Program_Folders Find_Folders(const std::string& program_folder, const Data_Environment& environment,
                             const std::optional<std::string>& catalogue)
{
    return With_Class_Set(Folders_Of(Game_Folder_For(program_folder)), environment, catalogue);
}
