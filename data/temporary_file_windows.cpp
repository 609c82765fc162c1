/*
 * Implements Temporary_File with the Win32 file API. The constructor creates a new file under a
 * random name beside the target. Write, Finish and Rename_To_Target follow in that order, and the
 * destructor closes a handle still open and deletes the file unless it was renamed. Win32 error
 * codes are turned into errno values, so the caller words one reason on both systems.
 */
#include "data/temporary_file.h"

#include "data/file_name.h"

#include <cerrno>
#include <filesystem>
#include <algorithm>
#include <random>
#include <string>

#include <windows.h>

namespace fs = std::filesystem;

namespace {

// Tries this many names before giving up: two programs writing the same
// file at once is the only way a name is taken.
constexpr int Name_Tries = 100;

HANDLE Handle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// errno for the reasons whole_file.cpp words.
void Set_Errno(DWORD error)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        errno = ENOSPC;
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        errno = EACCES;
        break;
    case ERROR_WRITE_PROTECT:
        errno = EROFS;
        break;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
        errno = ENOENT;
        break;
    default:
        // Any other Win32 code is reported as EIO.
        errno = EIO;
    }
}

} // namespace

Temporary_File::Temporary_File(const std::string& target) : target_(target)
{
    const fs::path path = File_Name(target);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::random_device device;
    // The loop stops once a file is opened. A name already taken draws another random number,
    // while any other failure returns at once with errno set and open_ false.
    for (int attempt = 0; attempt < Name_Tries && !open_; ++attempt) {
        const fs::path name = folder / File_Name("." + Name_Of(path.filename()) + "." + std::to_string(device()));
        // Share mode 0 keeps other programs from opening the file while it is written. CREATE_NEW
        // fails with ERROR_FILE_EXISTS instead of opening a file that is already there.
        const HANDLE file = CreateFileW(name.wstring().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS)
                continue;
            Set_Errno(GetLastError());
            return;
        }
        name_ = Name_Of(name);
        handle_ = reinterpret_cast<std::intptr_t>(file);
        open_ = true;
    }
}

Temporary_File::~Temporary_File()
{
    if (open_)
        CloseHandle(Handle(handle_));
    // name_ is set only once a file was created, so an empty name means there is nothing to
    // delete.
    if (!renamed_ && !name_.empty())
        DeleteFileW(File_Name(name_).wstring().c_str());
}

bool Temporary_File::Opened() const
{
    return open_;
}

bool Temporary_File::Write(const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // WriteFile takes a 32-bit count, so the bytes go in pieces of at most 1 GiB (1u << 30). A
        // call that writes nothing ends with an error instead of looping.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(Handle(handle_), bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            Set_Errno(GetLastError());
            return false;
        }
        done += written;
    }
    return true;
}

// Windows files take their permissions from the folder: nothing to give.
bool Temporary_File::Finish(File_Readers /*readers*/)
{
    const bool flushed = FlushFileBuffers(Handle(handle_));
    if (!flushed)
        Set_Errno(GetLastError());
    // open_ is cleared before closing, even when flushing failed, so the destructor never closes
    // this handle a second time.
    open_ = false;
    const bool closed = CloseHandle(Handle(handle_));
    return flushed && closed;
}

bool Temporary_File::Rename_To_Target()
{
    // MOVEFILE_REPLACE_EXISTING lets the move overwrite the target. MOVEFILE_WRITE_THROUGH makes
    // the call return only after the move reaches the disk.
    renamed_ = MoveFileExW(File_Name(name_).wstring().c_str(), File_Name(target_).wstring().c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!renamed_)
        Set_Errno(GetLastError());
    return renamed_;
}
