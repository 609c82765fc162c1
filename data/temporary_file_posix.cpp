#include "data/temporary_file.h"

#include "data/file_name.h"
#include "data/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr mode_t Readable_By_All = 0644;
constexpr mode_t Default_New_File = 0666;

// A set for every user is readable by all; any other file keeps the old
// file's permissions, or gets what the umask gives a new one.
mode_t Mode_For(const std::string& path, File_Readers readers)
{
    struct stat old {};
    if (readers == File_Readers::Everyone)
        return Readable_By_All;
    if (::stat(path.c_str(), &old) == 0)
        return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return Default_New_File & ~mask;
}

int Descriptor(std::intptr_t handle)
{
    return static_cast<int>(handle);
}

// A file that is replaced keeps its owner and group, so a set shared by a
// group of teachers stays theirs. Where the owner cannot be kept (only an
// administrator may give a file away) the group still can be, when the
// writer is in it; where neither can, the group's permissions go, so that
// the writer's own group is not given what the old group had.
mode_t Keep_Owners(int descriptor, const std::string& path, mode_t mode)
{
    struct stat old {};
    if (::stat(path.c_str(), &old) != 0)
        return mode;
    if (::fchown(descriptor, old.st_uid, old.st_gid) == 0)
        return mode;
    if (::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) == 0)
        return mode;
    return mode & ~static_cast<mode_t>(S_IRWXG);
}

} // namespace

Temporary_File::Temporary_File(const std::string& target) : target_(target)
{
    const fs::path path = File_Name(target);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    name_ = Name_Of(folder / ("." + Name_Of(path.filename()) + ".XXXXXX"));
    handle_ = ::mkstemp(name_.data());
    open_ = handle_ >= 0;
}

Temporary_File::~Temporary_File()
{
    if (open_)
        ::close(Descriptor(handle_));
    if (!renamed_ && handle_ >= 0)
        ::unlink(name_.c_str());
}

bool Temporary_File::Opened() const
{
    return open_;
}

bool Temporary_File::Write(const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(Descriptor(handle_), bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

bool Temporary_File::Finish(File_Readers readers)
{
    const int descriptor = Descriptor(handle_);
    const mode_t mode = Keep_Owners(descriptor, target_, Mode_For(target_, readers));
    if (::fchmod(descriptor, mode) != 0 || ::fsync(descriptor) != 0)
        return false;
    open_ = false;
    return ::close(descriptor) == 0;
}

bool Temporary_File::Rename_To_Target()
{
    renamed_ = ::rename(name_.c_str(), target_.c_str()) == 0;
    return renamed_;
}
