#include "data/whole_file.h"

#include "data/error.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr mode_t Readable_By_All = 0644;
constexpr mode_t Default_New_File = 0666;

std::string Reason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "brak miejsca na dysku";
    case EFBIG:
        return "plik byłby większy, niż system pozwala";
    case EACCES:
    case EPERM:
        return "brak uprawnień do zapisu w tym folderze";
    case EROFS:
        return "dysk jest tylko do odczytu";
    case ENOENT:
    case ENOTDIR:
        return "nie ma takiego folderu";
    case EIO:
        return "błąd wejścia-wyjścia dysku";
    default:
        return "błąd systemu numer " + std::to_string(error);
    }
}

[[noreturn]] void Fail(const std::string& path, int error)
{
    throw Kramikon_Error("Nie można zapisać pliku " + path + ": " + Reason(error) + ".");
}

// The name to write under: a link's target, so that the link stays a link.
std::string Target_Of(const std::string& path)
{
    std::error_code error;
    if (!fs::is_symlink(path, error))
        return path;
    const fs::path target = fs::weakly_canonical(path, error);
    return error ? path : target.string();
}

void Refuse_Odd_Target(const std::string& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular)
        return;
    if (status.type() == fs::file_type::directory)
        throw Kramikon_Error("Nie można zapisać pliku " + path + ": w tym miejscu jest folder.");
    throw Kramikon_Error("Nie można zapisać pliku " + path
                         + ": to nie jest zwykły plik (urządzenie, potok albo gniazdo), więc program go nie nadpisze.");
}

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

// The temporary file beside `path`, removed unless it was renamed.
class Temporary_File {
public:
    explicit Temporary_File(const std::string& path)
    {
        const fs::path target(path);
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        name_ = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
        descriptor_ = ::mkstemp(name_.data());
    }
    ~Temporary_File()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (!renamed_ && descriptor_ != -1)
            ::unlink(name_.c_str());
    }
    Temporary_File(const Temporary_File&) = delete;
    Temporary_File& operator=(const Temporary_File&) = delete;

    bool Opened() const { return descriptor_ >= 0; }
    bool Write(const std::string& bytes) const
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t written = ::write(descriptor_, bytes.data() + done, bytes.size() - done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            done += static_cast<std::size_t>(written);
        }
        return true;
    }
    bool Finish(mode_t mode)
    {
        if (::fchmod(descriptor_, mode) != 0 || ::fsync(descriptor_) != 0)
            return false;
        const int descriptor = descriptor_;
        descriptor_ = -2; // closed, but still to be removed on failure
        return ::close(descriptor) == 0;
    }
    bool Rename_To(const std::string& path)
    {
        renamed_ = ::rename(name_.c_str(), path.c_str()) == 0;
        return renamed_;
    }

private:
    std::string name_;
    int descriptor_ = -1;
    bool renamed_ = false;
};

} // namespace

void Write_Whole_File(const std::string& path, const std::string& bytes, File_Readers readers)
{
    const std::string target = Target_Of(path);
    Refuse_Odd_Target(target);
    const mode_t mode = Mode_For(target, readers);
    Temporary_File temporary(target);
    if (!temporary.Opened())
        Fail(path, errno);
    if (!temporary.Write(bytes) || !temporary.Finish(mode) || !temporary.Rename_To(target))
        Fail(path, errno == 0 ? EIO : errno);
}

void Refuse_Same_File(const std::string& out, const std::vector<std::string>& inputs, const std::string& what)
{
    for (const std::string& input : inputs) {
        std::error_code error;
        if (fs::equivalent(out, input, error))
            throw Kramikon_Error("Plik wyjściowy " + out + " to ten sam plik co " + what + " " + input
                                 + "; zapis zniszczyłby go, więc wybierz inną nazwę.");
    }
}
