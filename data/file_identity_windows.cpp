/*
 * Tells whether two names reach the same file on Windows. Each name is opened with no access
 * rights, its volume serial number and file index are read, and the three numbers are compared.
 * Each handle is closed before the comparison. A name that cannot be opened or queried makes the
 * answer false.
 */
#include "data/file_identity.h"

#include "data/file_name.h"

#include <filesystem>
#include <optional>
#include <tuple>

#include <windows.h>

namespace {

using Identity = std::tuple<DWORD, DWORD, DWORD>; // volume, file index high and low

std::optional<Identity> Identity_Of(const std::string& name)
{
    // No access asked for: a file another program holds open can be looked at.
    const HANDLE file = CreateFileW(File_Name(name).wstring().c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool read = GetFileInformationByHandle(file, &information);
    // The handle is closed before the result is checked, so a failed query does not keep it open.
    CloseHandle(file);
    if (!read)
        return std::nullopt;
    return Identity{information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
}

} // namespace

bool Same_File(const std::string& one, const std::string& other)
{
    const std::optional<Identity> first = Identity_Of(one);
    const std::optional<Identity> second = Identity_Of(other);
    return first && second && *first == *second;
}
