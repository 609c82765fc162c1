#include "data/data_file.h"

#include "data/error.h"

#include <sys/stat.h>

#include <cerrno>

namespace {

// A sentence on the file at `path` that cannot be opened, or an empty one
// when it is a plain file the check found nothing wrong with.
std::string Why_Not_Plain(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return "Nie ma pliku " + path + ".";
        if (errno == EACCES)
            return "Nie można dostać się do pliku " + path + ": brak uprawnień do folderu na jego ścieżce.";
        return "Nie można sprawdzić pliku " + path + ".";
    }
    if (S_ISDIR(status.st_mode))
        return "W miejscu pliku " + path + " jest folder.";
    // Reading a pipe or a device could wait or run for ever.
    if (!S_ISREG(status.st_mode))
        return "Plik " + path + " nie jest zwykłym plikiem.";
    return {};
}

std::string Why_Not_Opened(const std::string& path, int error)
{
    if (error == EACCES || error == EPERM)
        return "Plik " + path + " istnieje, ale brak uprawnień do jego odczytu.";
    return "Plik " + path + " istnieje, ale nie można go otworzyć.";
}

[[noreturn]] void Refuse(const std::string& reason, const std::string& failure)
{
    if (failure.empty())
        throw Kramikon_Error(reason);
    // Every reason starts with an ASCII capital.
    std::string clause = reason;
    clause[0] = static_cast<char>(clause[0] - 'A' + 'a');
    throw Kramikon_Error(failure + ": " + clause);
}

} // namespace

File Open_Data_File(const std::string& path, const std::string& failure)
{
    std::string reason = Why_Not_Plain(path);
    if (!reason.empty())
        Refuse(reason, failure);
    File file(std::fopen(path.c_str(), "rb"));
    const int error = errno;
    if (!file)
        Refuse(Why_Not_Opened(path, error), failure);
    return file;
}
