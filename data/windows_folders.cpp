/*
 * Asks the Windows shell for a known folder's path and converts it from UTF-16 to UTF-8 with
 * forward slashes. The two exported functions differ only in which folder they ask for. A failed
 * lookup or an empty path gives no value.
 */
#include "data/windows_folders.h"

#include <windows.h>
#include <shlobj.h>

#include <algorithm>

namespace {

std::optional<std::string> Known_Folder(const KNOWNFOLDERID& id)
{
    PWSTR wide = nullptr;
    std::optional<std::string> folder;
    if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &wide) == S_OK) {
        // This first call only measures. With -1 the length counts the terminating null, so a
        // result of 1 means an empty path, which is treated as none.
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
        if (bytes > 1) {
            std::string text(static_cast<std::size_t>(bytes), '\0');
            WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), bytes, nullptr, nullptr);
            // Drops the null the conversion wrote: a 20-byte result keeps 19 characters.
            text.resize(static_cast<std::size_t>(bytes - 1));
            std::replace(text.begin(), text.end(), '\\', '/');
            folder = std::move(text);
        }
    }
    CoTaskMemFree(wide); // also when the call failed, as its contract says
    return folder;
}

} // namespace

std::optional<std::string> User_Data_Folder()
{
    return Known_Folder(FOLDERID_RoamingAppData);
}

std::optional<std::string> Shared_Data_Folder()
{
    return Known_Folder(FOLDERID_ProgramData);
}
