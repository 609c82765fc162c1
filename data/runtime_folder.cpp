/*
 * Builds the fallback name from TMPDIR (or /tmp) and the effective user's name, and creates that
 * folder with mode 0700. The variable is set only when lstat then finds a directory owned by that
 * user with exactly that mode.
 */
#include "data/runtime_folder.h"

#ifdef _WIN32
void Settle_Runtime_Folder()
{
}
#else
#include <cerrno>
#include <cstdlib>
#include <string>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t Private_Folder = 0700;

// Qt's own choice: the temporary folder's "runtime-" and the user's name.
std::string Fallback_Folder()
{
    const char* temporary = std::getenv("TMPDIR");
    std::string folder = temporary != nullptr && *temporary != '\0' ? temporary : "/tmp";
    // Trailing slashes are dropped but a lone "/" is kept, so "/tmp/" gives "/tmp/runtime-name".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const passwd* user = ::getpwuid(::geteuid());
    const std::string name = user != nullptr ? user->pw_name : std::to_string(::geteuid());
    return folder + "/runtime-" + name;
}

bool Private_To_User(const std::string& folder)
{
    struct stat status {};
    // lstat does not follow links, so a link fails the directory test. Masking with 07777 keeps
    // the setuid, setgid and sticky bits, so any of them fails the comparison.
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & 07777) == Private_Folder;
}

} // namespace

void Settle_Runtime_Folder()
{
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if (given != nullptr && *given != '\0')
        return;
    const std::string folder = Fallback_Folder();
    if (::mkdir(folder.c_str(), Private_Folder) != 0 && errno != EEXIST)
        return;
    if (Private_To_User(folder))
        ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}
#endif
