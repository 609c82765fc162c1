/*
 * Tests how With_Class_Set chooses a class set: a catalogue A.eq and its level file B.eq. It looks
 * at a command-line option, then the user's data folder, then the school data folders, and
 * otherwise keeps the files shipped in the game's Base/. The Class_Set fixture builds a scratch
 * tree for each case. Its Environment() joins the two school folders with the platform's list
 * separator, so Class_Set_Folders yields the user's class folder, then school1's, then school2's.
 * Further tests cover how that folder list is derived from set, empty, relative or unset
 * variables, that an unreadable teacher's catalogue is still chosen and then reported by
 * Read_Catalogue, and that an installation inside a data folder keeps its own Base/.
 */
#include "data/class_set.h"

#include "data/catalogue_file.h"
#include "data/error.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
// Separator for the school folders list; Windows uses a semicolon because its drive letters
// already contain colons.
const std::string List_Separator = ";";
#else
const std::string List_Separator = ":";
#endif

// A scratch tree: the game's program folder with its shipped Base/, a home,
// a user's data folder and two school data folders, with a class's files
// written per case.
class Class_Set : public ::testing::Test {
protected:
    // Every case needs the game's Base/ to exist before Shipped() and With_Class_Set are called.
    Class_Set() { fs::create_directories(root_ / "game" / "Base"); }

    // generic_string gives forward slashes, so these paths compare equal to the slash-joined
    // expectations on Windows too.
    std::string At(const std::string& relative) const { return (root_ / relative).generic_string(); }
    void Write(const std::string& relative) const
    {
        fs::create_directories((root_ / relative).parent_path());
        // Every file gets the same small content, so only which files exist decides each case.
        std::ofstream(root_ / relative) << "    0\n";
    }
    // The trailing slash is needed because the expectations append "Base/" and "Sound/" directly
    // to it.
    std::string Game() const { return At("game") + "/"; }
    Program_Folders Shipped() const { return Folders_Of(Game()); }
    // The user's folder, then the two school folders.
    Data_Environment Environment() const
    {
        // school1 comes first in the list, and the "school folders in their order" case relies on
        // that.
        return {At("home"), At("user"), At("school1") + List_Separator + At("school2")};
    }

    // Declared before root_, so it is built first and root_ can be initialised from it.
    Scratch_Folder scratch{"kramikon_class_set"};
    const fs::path root_ = scratch.Root();
};

TEST_F(Class_Set, The_First_Folder_With_A_Catalogue_Is_The_Set)
{
    struct Case {
        const char* what;
        std::vector<const char*> written;
        std::optional<std::string> catalogue_option;
        const char* catalogue; // relative to the scratch root; "" for the shipped one
        const char* level_file;
    };
    // Expected whenever a case leaves its catalogue or level_file empty.
    const std::string shipped_catalogue = "game/Base/A.eq", shipped_levels = "game/Base/B.eq";
    // The first folder whose class/ holds A.eq supplies the catalogue, and only that same folder
    // may supply B.eq. In the sixth case school1 has both files, but the user's A.eq wins, so
    // level_file stays game/Base/B.eq. An option replaces only the catalogue; the user's set still
    // gives B.eq, and set.eq itself is never written.
    const Case cases[] = {
        {"no class set", {}, std::nullopt, "", ""},
        {"the user's catalogue", {"user/kramikon/class/A.eq"}, std::nullopt, "user/kramikon/class/A.eq", ""},
        {"the user's set with its level file", {"user/kramikon/class/A.eq", "user/kramikon/class/B.eq"},
         std::nullopt, "user/kramikon/class/A.eq", "user/kramikon/class/B.eq"},
        {"a level file alone is no set", {"school1/kramikon/class/B.eq"}, std::nullopt, "", ""},
        {"the user's before the school's",
         {"user/kramikon/class/A.eq", "school1/kramikon/class/A.eq"}, std::nullopt, "user/kramikon/class/A.eq", ""},
        {"one set, never mixed: the user's catalogue keeps the shipped level file",
         {"user/kramikon/class/A.eq", "school1/kramikon/class/A.eq", "school1/kramikon/class/B.eq"}, std::nullopt,
         "user/kramikon/class/A.eq", ""},
        {"school folders in their order",
         {"school2/kramikon/class/A.eq", "school1/kramikon/class/A.eq"}, std::nullopt, "school1/kramikon/class/A.eq",
         ""},
        {"the command line before every folder", {"user/kramikon/class/A.eq", "user/kramikon/class/B.eq"},
         std::string("set.eq"), "set.eq", "user/kramikon/class/B.eq"},
        {"Base/ of a data folder is the game's own, never a class set",
         {"user/kramikon/Base/A.eq", "school1/kramikon/Base/A.eq", "user/kramikon/A.eq"}, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty tree so files written for an earlier case cannot decide
        // this one; Base/ is then made again.
        fs::remove_all(root_);
        fs::create_directories(root_ / "game" / "Base");
        for (const char* file : c.written)
            Write(file);
        const std::optional<std::string> option =
            c.catalogue_option ? std::optional<std::string>(At(*c.catalogue_option)) : std::nullopt;
        const Program_Folders folders = With_Class_Set(Shipped(), Environment(), option);
        // An empty case field (first character zero) selects the shipped path instead.
        EXPECT_EQ(folders.catalogue, At(*c.catalogue ? c.catalogue : shipped_catalogue));
        EXPECT_EQ(folders.level_file, At(*c.level_file ? c.level_file : shipped_levels));
        // Pictures and sounds stay the shipped ones.
        EXPECT_EQ(folders.base_folder, Game() + "Base/");
        EXPECT_EQ(folders.sound_folder, Game() + "Sound/");
    }
}

#ifndef _WIN32
// Class_Set_Folders is tested on the variables alone, with no files. A missing, empty or relative
// data home falls back to home/.local/share. A missing or empty home drops the user's folder. A
// missing or empty data dirs list is replaced by the two defaults. Every result ends in a single
// slash, even when the input already ends in one.
TEST(Class_Set_Folders, From_The_Variables_Set_Empty_Relative_Or_Unset)
{
    struct Case {
        const char* what;
        Data_Environment environment;
        std::vector<std::string> folders;
    };
    const std::vector<std::string> defaults = {"/usr/local/share/kramikon/class/", "/usr/share/kramikon/class/"};
    // Appends the defaults after the given folders, which is where they go whenever the data dirs
    // list is missing or empty.
    auto with_defaults = [&](std::vector<std::string> first) {
        first.insert(first.end(), defaults.begin(), defaults.end());
        return first;
    };
    const Case cases[] = {
        {"all set", {"/h", "/d/", "/s1:/s2"}, {"/d/kramikon/class/", "/s1/kramikon/class/", "/s2/kramikon/class/"}},
        {"no data home: the one in the home", {"/h", std::nullopt, "/s"},
         {"/h/.local/share/kramikon/class/", "/s/kramikon/class/"}},
        {"an empty data home", {"/h", "", "/s"}, {"/h/.local/share/kramikon/class/", "/s/kramikon/class/"}},
        {"a relative data home", {"/h", "data", "/s"}, {"/h/.local/share/kramikon/class/", "/s/kramikon/class/"}},
        {"no home either: no user's folder", {std::nullopt, std::nullopt, "/s"}, {"/s/kramikon/class/"}},
        {"an empty home", {"", "", "/s"}, {"/s/kramikon/class/"}},
        {"no data dirs: the defaults", {"/h", "/d", std::nullopt}, with_defaults({"/d/kramikon/class/"})},
        {"empty data dirs: the defaults", {"/h", "/d", ""}, with_defaults({"/d/kramikon/class/"})},
        {"empty and relative entries passed over", {"/h", "/d", "::rel:/s1::/s2/:"},
         {"/d/kramikon/class/", "/s1/kramikon/class/", "/s2/kramikon/class/"}},
        {"nothing set at all", {}, defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Class_Set_Folders(c.environment), c.folders);
    }
}
#else
// On Windows: paths with a drive, lists separated by semicolons; the
// defaults of the XDG rules name no Windows folder.
TEST(Class_Set_Folders, Windows_Paths_Set_Empty_Relative_Or_Unset)
{
    struct Case {
        const char* what;
        Data_Environment environment;
        std::vector<std::string> folders;
    };
    // No defaults are added here, so nothing set gives an empty list. Entries with no drive, like
    // /rel and rel, are passed over as relative.
    const Case cases[] = {
        {"all set", {"C:/h", "C:/d/", "C:/s1;D:/s2"}, {"C:/d/kramikon/class/", "C:/s1/kramikon/class/", "D:/s2/kramikon/class/"}},
        {"a relative data home: the one in the home", {"C:/h", "data", "C:/s"},
         {"C:/h/.local/share/kramikon/class/", "C:/s/kramikon/class/"}},
        {"entries without a drive or empty passed over", {std::nullopt, "C:/d", ";/rel;rel;C:/s1;;D:/s2/;"},
         {"C:/d/kramikon/class/", "C:/s1/kramikon/class/", "D:/s2/kramikon/class/"}},
        {"nothing set at all", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Class_Set_Folders(c.environment), c.folders);
    }
}
#endif

// The user's A.eq exists only as a folder or a dangling link, yet it must still win over school1's
// real file. Read_Catalogue then has to throw a message that holds both the path and the case's
// reason fragment.
TEST_F(Class_Set, A_Teachers_File_That_Cannot_Be_Read_Is_Taken_And_Reported)
{
    struct Case {
        const char* what;
        void (*make)(const fs::path& path);
        const char* reason;
    };
    // Each case pairs a way of making the entry with a fragment the message must contain; the
    // dangling link exists only where POSIX symlinks are made.
    const Case cases[] = {
        {"a folder", [](const fs::path& path) { fs::create_directories(path); }, "jest folder"},
#ifndef _WIN32
        {"a link to nothing", [](const fs::path& path) { fs::create_symlink(path.parent_path() / "gone", path); },
         "Nie ma pliku"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only user/ is reset between cases; school1's file is rewritten with the same content
        // each time.
        fs::remove_all(root_ / "user");
        fs::create_directories(root_ / "user" / "kramikon" / "class");
        Write("school1/kramikon/class/A.eq");
        const std::string teachers = At("user/kramikon/class/A.eq");
        c.make(teachers);
        const Program_Folders folders = With_Class_Set(Shipped(), Environment(), std::nullopt);
        ASSERT_EQ(folders.catalogue, teachers);
        try {
            Read_Catalogue(folders.catalogue);
            // Reached only if the unreadable entry was read, which would mean the error went
            // unreported.
            ADD_FAILURE() << "read";
        } catch (const Kramikon_Error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(teachers), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

// The program sits in prefix/bin, and its Base/ lies under prefix/share, which is also the user's
// data folder. Find_Folders must still take Base/ and the shipped B.eq from there. The user's
// folder has no class/A.eq, so the school2 catalogue is chosen, and User_Class_Folder points into
// prefix/share.
TEST_F(Class_Set, An_Install_Into_A_Data_Folder_Keeps_Its_Own_Files)
{
    // An installation in ~/.local: its share/ is the user's data folder too.
    fs::create_directories(root_ / "prefix" / "bin");
    Write("prefix/share/kramikon/Base/A.eq");
    Write("school2/kramikon/class/A.eq");
    const Data_Environment environment{std::nullopt, At("prefix/share"), At("school2")};
    const Program_Folders folders = Find_Folders(At("prefix/bin") + "/", environment, std::nullopt);
    EXPECT_EQ(folders.base_folder, At("prefix/share/kramikon") + "/Base/");
    EXPECT_EQ(folders.catalogue, At("school2/kramikon/class/A.eq"));
    EXPECT_EQ(folders.level_file, folders.base_folder + "B.eq");
    EXPECT_EQ(User_Class_Folder(environment), At("prefix/share/kramikon/class/"));
}

} // namespace
