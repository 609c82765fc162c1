#include "data/data_file.h"

#include "data/error.h"
#include "data/file_name.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

// A missing file, or a file standing where a folder on its path should be:
// the nearest thing on the path that exists tells which.
std::string Why_Not_Found(const std::string& path)
{
    for (std::filesystem::path folder = File_Name(path).parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(folder, error);
        if (status.type() == std::filesystem::file_type::not_found)
            continue;
        if (!error && !std::filesystem::is_directory(status))
            return "Nie ma pliku " + path + ", bo w miejscu folderu " + Name_Of(folder) + " jest plik.";
        break;
    }
    return "Nie ma pliku " + path + ".";
}

// A sentence on the file at `path` that cannot be opened, or an empty one
// when it is a plain file the check found nothing wrong with.
std::string Why_Not_Plain(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(File_Name(path), error);
    if (status.type() == std::filesystem::file_type::not_found)
        return Why_Not_Found(path);
    if (error == std::errc::permission_denied)
        return "Nie można dostać się do pliku " + path + ": brak uprawnień do folderu na jego ścieżce.";
    if (error == std::errc::too_many_symbolic_link_levels)
        return "Nie można sprawdzić pliku " + path +
               ", bo dowiązania symboliczne na jego ścieżce tworzą pętlę.";
    if (error)
        return "Nie można sprawdzić pliku " + path + ".";
    if (std::filesystem::is_directory(status))
        return "W miejscu pliku " + path + " jest folder.";
    // Reading a pipe or a device could wait or run for ever.
    if (!std::filesystem::is_regular_file(status))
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
    File file(Open_File(path, "rb"));
    const int error = errno;
    if (!file)
        Refuse(Why_Not_Opened(path, error), failure);
    return file;
}
