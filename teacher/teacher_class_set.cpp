/*
 * Runs the use and status commands. use checks a catalogue as check does and copies its bytes as
 * A.eq into a class folder; with --shipped it removes A.eq and B.eq there instead, so the game
 * plays its own catalogue. The folder belongs to this user or, with --system and administrator
 * rights, to everyone. The game's own places and a link standing in for A.eq are refused, and
 * status reports which set the game will play.
 */
#include "teacher/teacher_class_set.h"

#include "data/argument_bytes.h"
#include "data/class_set.h"
#include "data/error.h"
#include "data/file_name.h"
#include "data/printable_text.h"
#include "data/text_file.h"
#include "data/whole_file.h"
#include "teacher/teacher_check.h"
#include "teacher/teacher_targets.h"
#include "teacher/teacher_usage.h"

#include <QCommandLineParser>

#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#include <shlobj.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// Whether a set goes to this user's class folder or to one that every user reads.
enum class Whose { User, Everyone };

const char School_Folder[] = "/usr/local/share/kramikon/class/";

// Where `use` puts a set: the user's class folder, or for everyone the
// school folder the game searches under /usr/local (where an administrator's
// own files go), else the first one it searches.
std::optional<std::string> Target_Folder(Whose whose, const Data_Environment& environment)
{
    if (whose == Whose::User)
        return User_Class_Folder(environment);
    // The folders are listed with the home settings cleared, as for no particular user.
    Data_Environment school = environment;
    school.home.reset();
    school.data_home.reset();
    const std::vector<std::string> folders = Class_Set_Folders(school);
    // The string must match exactly, trailing separator included; otherwise the first folder
    // listed is used, and an empty list gives no target.
    for (const std::string& folder : folders)
        if (folder == School_Folder)
            return folder;
    if (folders.empty())
        return std::nullopt;
    return folders.front();
}

std::string Shown(const std::string& path)
{
    return Printable_Text(path);
}

// The game's own data, as the game finds them from where this program is.
std::string Shipped_Catalogue()
{
    return Folders_Of(Game_Folder_For(Program_Folder())).catalogue;
}

void Print_Status(const Data_Environment& environment)
{
    const std::optional<std::string> chosen = Chosen_Class_Folder(environment);
    if (!chosen) {
        std::printf("Gra gra zestawem dołączonym do gry: %s\n", Shown(Shipped_Catalogue()).c_str());
        return;
    }
    // Comparing with the user's folder tells whether the chosen set is this user's or everyone's;
    // an absent user folder compares unequal.
    const bool users = chosen == User_Class_Folder(environment);
    std::printf("Gra gra zestawem klasy %s: %sA.eq\n", users ? "tego użytkownika" : "dla wszystkich użytkowników",
                Shown(*chosen).c_str());
    std::error_code error;
    // symlink_status looks at the name itself, so B.eq is reported even when it is a link whose
    // target is gone.
    if (fs::symlink_status(File_Name(*chosen + "B.eq"), error).type() != fs::file_type::not_found)
        std::printf("Opisy poziomów i próg kupca: %sB.eq\n", Shown(*chosen).c_str());
}

#ifdef _WIN32
bool Is_Administrator()
{
    return IsUserAnAdmin();
}

const char Administrator_Hint[] = "zestaw dla wszystkich użytkowników ustawia administrator: "
                                  "uruchom wiersz polecenia jako administrator i wpisz kramikon-teacher use --system …";
#else
bool Is_Administrator()
{
    return ::geteuid() == 0;
}

const char Administrator_Hint[] = "zestaw dla wszystkich użytkowników ustawia administrator: "
                                  "sudo kramikon-teacher use --system …";
#endif

// use replaces only the copy it made: a link put in its place by hand leads
// to a file someone else keeps, which a new set must not overwrite.
void Refuse_Linked_Copy(const std::string& folder)
{
    std::error_code error;
    // An error while testing counts as no link, so the write goes ahead.
    if (!fs::is_symlink(File_Name(folder + "A.eq"), error))
        return;
    throw Kramikon_Error("Plik " + folder + "A.eq to dowiązanie do innego pliku, a nie kopia zrobiona "
                         "przez use, więc zestaw go nie zastąpi. Usuń dowiązanie poleceniem kramikon-teacher use "
                         "--shipped i ustaw zestaw ponownie.");
}

// The file is read once and those same bytes are checked and written, so the copy is exactly what
// passed; a failed check leaves the previous set in place.
int Install(const std::string& file, const std::string& folder, Whose whose)
{
    std::string bytes;
    try {
        bytes = Load_Text(file);
    } catch (const Kramikon_Error& error) {
        std::fprintf(stderr, "kramikon-teacher: %s\n", Printable_Text(error.what()).c_str());
        return Exit_Wrong_Call;
    }
    if (!Check_And_Print(file, Text_Lines(bytes))) {
        std::printf("Zestaw nie został ustawiony: gra gra dalej tym samym zestawem co przedtem.\n");
        return Exit_Problems;
    }
    try {
        // The link test comes before anything is created, so a refused set changes nothing on
        // disk.
        Refuse_Linked_Copy(folder);
        fs::create_directories(File_Name(folder));
        // A set for everyone is written with File_Readers::Everyone so that other users can read
        // it.
        Write_Whole_File(folder + "A.eq", bytes, whose == Whose::Everyone ? File_Readers::Everyone : File_Readers::Usual);
    } catch (const fs::filesystem_error&) {
        std::fprintf(stderr, "kramikon-teacher: nie można utworzyć folderu %s.\n", Shown(folder).c_str());
        return Exit_Wrong_Call;
    } catch (const Kramikon_Error& error) {
        std::fprintf(stderr, "kramikon-teacher: %s\n", Printable_Text(error.what()).c_str());
        return Exit_Wrong_Call;
    }
    std::printf("Zestaw ustawiony %s: %sA.eq\n", whose == Whose::User ? "dla tego użytkownika" : "dla wszystkich użytkowników",
                Shown(folder).c_str());
    return Exit_Success;
}

int Remove(const std::string& folder)
{
    bool removed = false;
    for (const char* name : {"A.eq", "B.eq"}) {
        std::error_code error;
        // Both files are tried; removed stays true once either one existed. Any error other than
        // absence stops with a wrong-call exit, before the second file if it happens on the first.
        removed = fs::remove(File_Name(folder + name), error) || removed;
        if (error) {
            std::fprintf(stderr, "kramikon-teacher: nie można usunąć pliku %s%s.\n", Shown(folder).c_str(), name);
            return Exit_Wrong_Call;
        }
    }
    if (removed)
        std::printf("Zestaw klasy usunięty z %s\n", Shown(folder).c_str());
    else
        std::printf("W %s nie było zestawu klasy.\n", Shown(folder).c_str());
    return Exit_Success;
}

} // namespace

// The checks run in this order: a file and --shipped exclude each other and one of them is needed,
// extra files are refused, --system needs an administrator, and the folder must be known and not
// one of the game's own.
int Run_Use(const QStringList& arguments)
{
    QCommandLineParser parser;
    Add_Help_Option(parser);
    const QCommandLineOption system_option("system");
    const QCommandLineOption shipped_option("shipped");
    parser.addOptions({system_option, shipped_option});
    if (std::optional<int> ended = Read_Options(parser, arguments))
        return *ended;
    const QStringList files = parser.positionalArguments();
    const bool shipped = parser.isSet(shipped_option);
    if (shipped && !files.isEmpty())
        return Usage_Failure("use --shipped nie potrzebuje pliku: wraca do zestawu dołączonego do gry");
    if (!shipped && files.isEmpty())
        return Usage_Failure("polecenie use potrzebuje pliku z zagadkami albo opcji --shipped");
    if (std::optional<int> ended = Refuse_Arguments(files.mid(1)))
        return *ended;
    const Whose whose = parser.isSet(system_option) ? Whose::Everyone : Whose::User;
    // On POSIX an administrator is effective user id 0, e.g. under sudo; on Windows IsUserAnAdmin
    // decides.
    if (whose == Whose::Everyone && !Is_Administrator())
        return Usage_Failure(Administrator_Hint);
    const Data_Environment environment = Current_Environment();
    const std::optional<std::string> folder = Target_Folder(whose, environment);
    if (!folder)
        return Usage_Failure("nie wiadomo, gdzie jest folder domowy: ustaw zmienną HOME albo XDG_DATA_HOME");
    try {
        Refuse_Game_Class_Folder(*folder, Game_Own_Places(Program_Folder()));
    } catch (const Kramikon_Error& error) {
        std::fprintf(stderr, "kramikon-teacher: %s\n", Printable_Text(error.what()).c_str());
        return Exit_Wrong_Call;
    }
    // --shipped removes the set from the same folder a file would go to, so --system with
    // --shipped clears the set for everyone.
    const int result = shipped ? Remove(*folder) : Install(Argument_Bytes(files.first().toStdU16String()), *folder, whose);
    if (result == Exit_Success)
        Print_Status(environment);
    return result;
}

int Run_Status(const QStringList& arguments)
{
    QCommandLineParser parser;
    Add_Help_Option(parser);
    if (std::optional<int> ended = Read_Options(parser, arguments))
        return *ended;
    if (std::optional<int> ended = Refuse_Arguments(parser.positionalArguments()))
        return *ended;
    Print_Status(Current_Environment());
    return Exit_Success;
}
