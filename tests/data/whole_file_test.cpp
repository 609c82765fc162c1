/*
 * Tests Write_Whole_File, which replaces a file's contents as a whole, and Refuse_Same_File, which
 * throws when a path names the same file as one in a list. Each test gets a fresh Scratch_Folder.
 * Its helpers read and write files directly, count what the folder holds and catch a refusal's
 * message, so a test can check the new contents, the kept contents after a failure and that no
 * extra file is left. POSIX and Windows versions differ: file modes, links, a size limit and pipes
 * on one side, and a file held open on the other.
 */
#include "data/whole_file.h"

#include "data/error.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

class Whole_File : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    static std::string Read(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Only the files named: no temporary file left behind.
    std::size_t Files() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {})); }

    // The message of the refusal, or "" when nothing was thrown.
    static std::string Refusal(const std::string& path, const std::string& bytes)
    {
        try {
            Write_Whole_File(path, bytes);
        } catch (const Kramikon_Error& error) {
            return error.what();
        }
        return {};
    }

    Scratch_Folder scratch{"kramikon_whole"};
    // Declared after scratch so that the folder already exists when its root is read.
    const fs::path folder_ = scratch.Root();
};

TEST_F(Whole_File, Replaces_The_Old_File_And_Leaves_Nothing_Else)
{
    const std::string path = Path("zestaw.eq");
    Write(path, "stary\n");
    Write_Whole_File(path, "nowy\n");
    EXPECT_EQ(Read(path), "nowy\n");
    // One entry means the temporary file used for the replacement is gone.
    EXPECT_EQ(Files(), 1u);
}

// Windows files take their permissions from the folder.
#ifndef _WIN32
TEST_F(Whole_File, Keeps_The_Old_Mode_Or_Makes_It_Readable_By_All)
{
    const std::string path = Path("zestaw.eq");
    Write(path, "stary\n");
    fs::permissions(path, fs::perms(0640));
    Write_Whole_File(path, "nowy\n");
    // Replacing a file keeps its 0640 mode, while a new file made with File_Readers::Everyone gets
    // 0644.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));

    Write_Whole_File(Path("dla_wszystkich.eq"), "x", File_Readers::Everyone);
    EXPECT_EQ(fs::status(Path("dla_wszystkich.eq")).permissions(), fs::perms(0644));
}

TEST_F(Whole_File, A_Link_Stays_A_Link_And_Its_File_Is_Replaced)
{
    Write(Path("plik.eq"), "stary\n");
    fs::create_symlink(Path("plik.eq"), Path("dowiazanie.eq"));
    // The link itself must stay a link, and the file it points to gets the new contents.
    Write_Whole_File(Path("dowiazanie.eq"), "nowy\n");
    EXPECT_TRUE(fs::is_symlink(Path("dowiazanie.eq")));
    EXPECT_EQ(Read(Path("plik.eq")), "nowy\n");
}

// A write that fails half way (here the file size limit, as a full disk
// does): the old file is whole and the temporary one gone.
TEST_F(Whole_File, A_Failed_Write_Keeps_The_Old_File)
{
    const std::string path = Path("karta.pdf");
    Write(path, "poprzednia karta\n");
    // With SIGXFSZ ignored, passing RLIMIT_FSIZE makes the write fail with an error instead of
    // ending the process. The limit of 4096 bytes is far below the 100000 being written.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string refusal = Refusal(path, std::string(100000, 'x'));
    // The limit and the signal are restored before the checks below, which read and count files.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_NE(refusal.find("Nie można zapisać pliku " + path + ": plik byłby większy"), std::string::npos) << refusal;
    EXPECT_EQ(Read(path), "poprzednia karta\n");
    EXPECT_EQ(Files(), 1u);
}

#else
// Another program holds the old file open (a viewer showing the worksheet):
// the new one cannot take its place, and the old one stays whole.
TEST_F(Whole_File, A_Failed_Rename_Keeps_The_Old_File)
{
    const std::string path = Path("karta.pdf");
    Write(path, "poprzednia karta\n");
    std::string refusal;
    {
        std::ifstream held(path, std::ios::binary);
        ASSERT_TRUE(held);
        refusal = Refusal(path, "nowa karta\n");
    }
    EXPECT_NE(refusal.find("Nie można zapisać pliku " + path), std::string::npos) << refusal;
    EXPECT_EQ(Read(path), "poprzednia karta\n");
    EXPECT_EQ(Files(), 1u);
}

TEST_F(Whole_File, A_Folder_Or_A_Missing_Folder_Is_Refused)
{
    fs::create_directory(Path("folder"));
    EXPECT_NE(Refusal(Path("folder"), "dane").find("w tym miejscu jest folder"), std::string::npos);
    EXPECT_NE(Refusal(Path("nie_ma/plik.eq"), "dane").find("nie ma takiego folderu"), std::string::npos);
    // The one entry is the directory the test created, so a refusal adds nothing.
    EXPECT_EQ(Files(), 1u);
}
#endif

#ifndef _WIN32
TEST_F(Whole_File, What_Is_No_Regular_File_Is_Refused_And_Left_Alone)
{
    ASSERT_EQ(mkfifo(Path("potok").c_str(), 0600), 0);
    fs::create_directory(Path("folder"));
    struct Case {
        std::string path;
        std::string reason;
    };
    // A FIFO, a device, a directory and a path under a missing folder are each refused with their
    // own reason.
    for (const Case& refused : {Case{Path("potok"), "to nie jest zwykły plik"}, Case{"/dev/null", "to nie jest zwykły plik"},
                                Case{Path("folder"), "w tym miejscu jest folder"},
                                Case{Path("nie_ma/plik.eq"), "nie ma takiego folderu"}}) {
        const std::string refusal = Refusal(refused.path, "dane");
        EXPECT_NE(refusal.find(refused.reason), std::string::npos) << refused.path << ": " << refusal;
    }
    // Each refused path is left as it was, and the two entries are the FIFO and the folder the
    // test made, with no temporary added.
    EXPECT_TRUE(fs::is_fifo(Path("potok")));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(Files(), 2u);
}
#endif

TEST_F(Whole_File, The_Same_File_Under_Another_Name_Is_Refused)
{
    Write(Path("zestaw.eq"), "zagadki\n");
    fs::create_hard_link(Path("zestaw.eq"), Path("inna_nazwa.eq"));
    // The hard link is the same file under another name, so it is caught even though the list also
    // holds a path that does not exist.
    EXPECT_THROW(Refuse_Same_File(Path("inna_nazwa.eq"), {Path("obrazki"), Path("zestaw.eq")}, "zestaw zagadek"),
                 Kramikon_Error);
    // The same path written with "/./" still names the listed file.
    EXPECT_THROW(Refuse_Same_File(folder_.string() + "/./zestaw.eq", {Path("zestaw.eq")}, "zestaw zagadek"),
                 Kramikon_Error);
    // A path to a file that does not exist cannot be the same file, so nothing is thrown.
    EXPECT_NO_THROW(Refuse_Same_File(Path("karta.pdf"), {Path("zestaw.eq")}, "zestaw zagadek"));
}

} // namespace
