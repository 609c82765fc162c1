/*
 * Guards the places the teacher's commands write to. Program_Folder finds the program's folder and
 * Game_Own_Places lists the game's folders and programs from it. The Refuse_ functions throw
 * Kramikon_Error with a message the teacher can act on when a target lies among those places, or,
 * for Refuse_Existing, when something is already there and --force was not given. Make_Sheet runs
 * these checks before drawing or writing anything.
 */
#include "teacher/teacher_targets.h"

#include "data/error.h"
#include "data/file_identity.h"
#include "data/file_name.h"
#include "data/folders.h"

#include <QCoreApplication>

#include <filesystem>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
const char Program_Suffix[] = ".exe";
#else
const char Program_Suffix[] = "";
#endif

} // namespace

std::string Program_Folder()
{
    // Qt reads it from the system, not from argv; it needs an application
    // object, which the commands that draw no page do not otherwise make.
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationDirPath().toStdString() + '/';
    // Only a temporary application, made for this query: argc and argv are locals declared before
    // it so they outlive it, and it is destroyed once the path has been read.
    int argc = 1;
    char name[] = "kramikon-teacher";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    return QCoreApplication::applicationDirPath().toStdString() + '/';
}

std::vector<std::string> Game_Own_Places(const std::string& program_folder)
{
    const std::string game = Game_Folder_For(program_folder);
    // Folders end in a separator; programs get the platform suffix, so on Windows the game's
    // program is listed as kramikon.exe.
    return {game + "Base/", game + "Sound/", game + "Work/", program_folder + "kramikon" + Program_Suffix,
            program_folder + "kramikon-teacher" + Program_Suffix};
}

void Refuse_Game_Target(const std::string& path, const std::vector<std::string>& own)
{
    const std::optional<std::string> place = Place_Holding(path, own);
    if (!place)
        return;
    throw Kramikon_Error("Plik " + path + " należy do samej gry (" + *place +
                         "); polecenia dla nauczycieli nie zmieniają plików gry, więc wybierz inne miejsce.");
}

void Refuse_Game_Class_Folder(const std::string& folder, const std::vector<std::string>& own)
{
    const std::optional<std::string> place = Place_Holding(folder, own);
    if (!place)
        return;
    throw Kramikon_Error("Folder zestawu klasy " + folder + " prowadzi do plików samej gry (" +
                         *place + "), a tych polecenia dla nauczycieli nie zmieniają. Usuń to dowiązanie "
                         "i spróbuj ponownie.");
}

void Refuse_Existing(const std::string& path, bool force)
{
    std::error_code error;
    // symlink_status looks at a link itself, so a dangling link at the path still counts as
    // something there and is refused without force.
    if (force || fs::symlink_status(File_Name(path), error).type() == fs::file_type::not_found)
        return;
    throw Kramikon_Error("Plik " + path + " już istnieje i nie zostanie zastąpiony. Podaj inną nazwę "
                         "albo dodaj opcję --force, jeśli ten plik ma zostać zastąpiony.");
}
