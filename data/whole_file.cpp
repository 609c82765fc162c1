/*
 * Writes a file by replacing it whole. The bytes go into a Temporary_File beside the real target,
 * which is flushed, given its permissions and renamed over the target. Any failure becomes a
 * Kramikon_Error naming the path the caller gave and a reason worded from errno. Refuse_Same_File
 * stops an output from being written over one of the inputs.
 */
#include "data/whole_file.h"

#include "data/error.h"
#include "data/file_identity.h"
#include "data/file_name.h"
#include "data/temporary_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Reason(int error)
{
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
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
        // Codes without their own wording are shown by number.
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
    if (!fs::is_symlink(File_Name(path), error))
        return path;
    // weakly_canonical resolves the link even when its target does not exist yet. If it fails, the
    // link's own name is written, and the rename then replaces the link with a plain file.
    const fs::path target = fs::weakly_canonical(File_Name(path), error);
    return error ? path : Name_Of(target);
}

void Refuse_Odd_Target(const std::string& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(File_Name(path), error);
    // Only a missing name or a regular file may be written; anything else is refused before a
    // temporary file is made.
    if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular)
        return;
    if (status.type() == fs::file_type::directory)
        throw Kramikon_Error("Nie można zapisać pliku " + path + ": w tym miejscu jest folder.");
    throw Kramikon_Error("Nie można zapisać pliku " + path
                         + ": to nie jest zwykły plik (urządzenie, potok albo gniazdo), więc program go nie nadpisze.");
}

} // namespace

void Write_Whole_File(const std::string& path, const std::string& bytes, File_Readers readers)
{
    const std::string target = Target_Of(path);
    // The resolved target is checked, not the link, so a link pointing at a folder or a device is
    // refused too.
    Refuse_Odd_Target(target);
    Temporary_File temporary(target);
    if (!temporary.Opened())
        Fail(path, errno);
    if (!temporary.Write(bytes) || !temporary.Finish(readers) || !temporary.Rename_To_Target())
        Fail(path, errno == 0 ? EIO : errno);
}

void Refuse_Same_File(const std::string& out, const std::vector<std::string>& inputs, const std::string& what)
{
    for (const std::string& input : inputs) {
        if (Same_File(out, input))
            throw Kramikon_Error("Plik wyjściowy " + out + " to ten sam plik co " + what + " " + input
                                 + "; zapis zniszczyłby go, więc wybierz inną nazwę.");
    }
}
