#include "data/class_set.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include "data/windows_folders.h"
#endif

namespace fs = std::filesystem;

namespace {

const char Default_Data_Dirs[] = "/usr/local/share:/usr/share";
#ifdef _WIN32
// Drive letters hold colons: Windows separates folder lists with semicolons.
const char List_Separator = ';';
#else
const char List_Separator = ':';
#endif

std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

bool Usable(const std::optional<std::string>& folder)
{
    return folder && !folder->empty() && fs::path(*folder).is_absolute();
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

#ifdef _WIN32
// The folder's full name without the separator at its end, in lower case,
// as Windows names are.
std::string Folder_Key(const std::string& folder, std::error_code& error)
{
    std::string key = fs::weakly_canonical(folder, error).generic_string();
    while (key.size() > 1 && key.back() == '/')
        key.pop_back();
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

// MinGW's std::filesystem finds no file identities on Windows to compare:
// the full names tell instead.
bool Same_Folder(const std::string& one, const std::string& other)
{
    std::error_code error;
    const std::string first = Folder_Key(one, error);
    const std::string second = Folder_Key(other, error);
    return !error && first == second;
}
#else
bool Same_Folder(const std::string& one, const std::string& other)
{
    std::error_code error;
    return fs::equivalent(one, other, error);
}
#endif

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
#ifdef _WIN32
    // The user's application data and the computer's shared data stand for
    // the XDG folders where these are not set.
    Data_Environment environment{Variable("USERPROFILE"), Variable("XDG_DATA_HOME"), Variable("XDG_DATA_DIRS")};
    if (!Usable(environment.Data_Home))
        environment.Data_Home = User_Data_Folder();
    if (!environment.Data_Dirs || environment.Data_Dirs->empty())
        environment.Data_Dirs = Shared_Data_Folder();
    return environment;
#else
    return {Variable("HOME"), Variable("XDG_DATA_HOME"), Variable("XDG_DATA_DIRS")};
#endif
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
        std::size_t end = dirs.find(List_Separator, start);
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
