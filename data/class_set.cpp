/*
 * Finds a class's own puzzle set by building candidate "kramikon/class/" folders from the data
 * environment and picking the first one that holds anything named A.eq. Current_Environment reads
 * the variables. User_Class_Folder and Class_Set_Folders turn them into an ordered folder list,
 * and Chosen_Class_Folder probes that list. With_Class_Set then puts the chosen A.eq and B.eq in
 * place of the shipped files, and a command-line catalogue overrides the catalogue after that.
 * Find_Folders runs this whole path, starting from the program's folder.
 */
#include "data/class_set.h"

#include "data/file_name.h"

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

// Used only when data_dirs is unset or empty; it is split like any other list, so it yields two
// school folders.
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
    // An absent, empty or relative value counts as not given, so it never becomes a class folder.
    return folder && !folder->empty() && File_Name(*folder).is_absolute();
}

std::string Class_In(std::string data_folder)
{
    // Every caller passes a non-empty string, so back() is defined. For example, "/usr/share" and
    // "/usr/share/" both become "/usr/share/kramikon/class/".
    if (data_folder.back() != '/')
        data_folder += '/';
    return data_folder + "kramikon/class/";
}

// Anything by that name, a dangling link or a folder too: only where nothing
// is does the search go on.
bool Something_At(const std::string& path)
{
    std::error_code error;
    // symlink_status does not follow the link, so a dangling link still counts. Any failure other
    // than not-found leaves a different type, so an unreadable path also ends the search there.
    return fs::symlink_status(File_Name(path), error).type() != fs::file_type::not_found;
}

} // namespace

Data_Environment Current_Environment()
{
#ifdef _WIN32
    // The user's application data and the computer's shared data stand for
    // the XDG folders where these are not set.
    Data_Environment environment{Variable("USERPROFILE"), Variable("XDG_DATA_HOME"), Variable("XDG_DATA_DIRS")};
    // An unset, empty or relative XDG_DATA_HOME falls back to the user's application data folder.
    if (!Usable(environment.data_home))
        environment.data_home = User_Data_Folder();
    // Only an unset or empty list is replaced; a list holding only relative entries is kept and
    // later yields no school folders.
    if (!environment.data_dirs || environment.data_dirs->empty())
        environment.data_dirs = Shared_Data_Folder();
    return environment;
#else
    // Values pass as found; the defaults are applied later by User_Class_Folder and
    // Class_Set_Folders.
    return {Variable("HOME"), Variable("XDG_DATA_HOME"), Variable("XDG_DATA_DIRS")};
#endif
}

std::optional<std::string> User_Class_Folder(const Data_Environment& environment)
{
    if (Usable(environment.data_home))
        return Class_In(*environment.data_home);
    // XDG_DATA_HOME wins. With only HOME="/home/ola" set, the folder is
    // "/home/ola/.local/share/kramikon/class/".
    if (Usable(environment.home))
        return Class_In(*environment.home + "/.local/share");
    return std::nullopt;
}

std::vector<std::string> Class_Set_Folders(const Data_Environment& environment)
{
    std::vector<std::string> folders;
    if (std::optional<std::string> user = User_Class_Folder(environment))
        folders.push_back(*user);

    std::string dirs = environment.data_dirs.value_or("");
    if (dirs.empty())
        dirs = Default_Data_Dirs;
    std::size_t start = 0;
    // The test uses <= so the item after the last separator is read too. For
    // "/usr/local/share:/usr/share", the items are 0–16 and 17–end, after which start passes size
    // and the loop stops. Empty items, as in "a::b", are dropped by Usable.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(List_Separator, start);
        if (end == std::string::npos)
            end = dirs.size();
        const std::string folder = dirs.substr(start, end - start);
        if (Usable(folder))
            folders.push_back(Class_In(folder));
        start = end + 1;
    }
    return folders;
}

std::optional<std::string> Chosen_Class_Folder(const Data_Environment& environment)
{
    // The user's folder comes first, so a user's set hides the school's.
    for (const std::string& folder : Class_Set_Folders(environment))
        if (Something_At(folder + "A.eq"))
            return folder;
    return std::nullopt;
}

Program_Folders With_Class_Set(Program_Folders shipped, const Data_Environment& environment,
                               const std::optional<std::string>& catalogue)
{
    if (const std::optional<std::string> folder = Chosen_Class_Folder(environment)) {
        shipped.catalogue = *folder + "A.eq";
        // Without a B.eq beside the chosen A.eq, the shipped level file stays.
        if (Something_At(*folder + "B.eq"))
            shipped.level_file = *folder + "B.eq";
    }
    // The command-line catalogue replaces any class catalogue, but a level file taken from a class
    // folder is kept.
    if (catalogue)
        shipped.catalogue = *catalogue;
    return shipped;
}

Program_Folders Find_Folders(const std::string& program_folder, const Data_Environment& environment,
                             const std::optional<std::string>& catalogue)
{
    return With_Class_Set(Folders_Of(Game_Folder_For(program_folder)), environment, catalogue);
}
