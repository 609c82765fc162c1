/*
 * Tests Load_Text_Lines, which turns a file into its lines, and the messages it throws when a path
 * cannot be read. The splitting cases write bytes to a shared temporary file, while the error
 * tests work in a fresh Scratch_Folder from the Text_File_Folder fixture. The pipe and permission
 * tests are POSIX only. Because root reads any file, the permission test runs the load in a forked
 * child that has dropped its rights and passes the message back through a pipe. The last test
 * checks the size limit at exactly 1 MiB and one byte past it.
 */
#include "data/text_file.h"

#include "data/error.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Binary mode keeps "\r\n" from being rewritten on any platform. The stream is a temporary, so it
// is closed and flushed before the path is returned, and each call overwrites the file of the same
// name.
std::string Write_Temporary(const std::string& name, const std::string& bytes)
{
    std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(Text_File, Splits_Lines_Of_Any_Ending)
{
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    };
    // Both "\n" and "\r\n" end a line, and a final ending adds no empty line. A last line without
    // an ending is kept, an empty file gives no lines and a lone "\n" gives one empty line. The
    // three leading bytes of the third case are dropped while the two spaces after them stay.
    const Case cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"\xEF\xBB\xBF  150\r\nopis\r\n", {"  150", "opis"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"", {}},
        {"\n", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(Load_Text_Lines(Write_Temporary("kramikon_text_file_test.txt", c.bytes)), c.lines);
    }
}

TEST(Text_File, Missing_File_Is_An_Error_Naming_It)
{
    try {
        // The message must quote the path exactly as it was given.
        Load_Text_Lines("/nonexistent/Base/A.eq");
        FAIL() << "no error";
    } catch (const Kramikon_Error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/Base/A.eq"), std::string::npos);
    }
}

// A fresh folder of its own for each test, removed afterwards.
class Text_File_Folder : public ::testing::Test {
protected:
    // Members are built in declaration order, so scratch exists before folder reads its path. The
    // tests append file names straight to folder.
    Scratch_Folder scratch{"kramikon_text"};
    const std::string folder = scratch.Path();
};

// Returns the error message, or a sentence no expected message equals when the load succeeds.
std::string Load_Failure(const std::string& path)
{
    try {
        Load_Text_Lines(path);
    } catch (const Kramikon_Error& error) {
        return error.what();
    }
    return "loaded without an error";
}

using Text_File_Problems = Text_File_Folder;

// Pipes, and permissions that root and a child process without rights
// see: POSIX's.
#ifndef _WIN32
// The failure as a user without special rights sees it: root reads a file
// whatever its permissions, so as root the load runs in a child process that
// has given them up. Empty when no such child can be made.
std::string Load_Failure_Without_Rights(const std::string& path)
{
    // Without root, permissions already apply to this process.
    if (geteuid() != 0)
        return Load_Failure(path);
    int pipe_ends[2];
    // An empty result tells the caller to skip. A failed fork also leaves it empty, since nothing
    // then writes to the pipe.
    if (pipe(pipe_ends) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        const uid_t nobody = 65534;
        std::string message;
        // Supplementary groups and the group must be dropped while the process is still root,
        // because after setuid it may change neither. If any step fails, the message stays empty.
        if (setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0)
            message = Load_Failure(path);
        const ssize_t written = write(pipe_ends[1], message.data(), message.size());
        // _exit leaves at once, without running exit handlers on the copy of the parent's state.
        // The parent reads only the pipe, not this status.
        _exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }
    // Closing the unused write end lets read return 0 once the child exits, which ends the loop
    // below.
    close(pipe_ends[1]);
    std::string message;
    char buffer[256];
    for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(got));
    close(pipe_ends[0]);
    int status = 0;
    // Reaps the child so that it does not linger after the test.
    waitpid(child, &status, 0);
    return message;
}

// A missing path, a directory and a FIFO each get their own message, all naming the path.
TEST_F(Text_File_Problems, SayWhatIsWrongWithAFileThatCannotBeRead)
{
    const std::string missing = folder + "A.eq";
    const std::string a_folder = folder + "B.eq";
    std::filesystem::create_directory(a_folder);
    const std::string a_pipe = folder + "C.eq";
    ASSERT_EQ(mkfifo(a_pipe.c_str(), 0644), 0);

    EXPECT_EQ(Load_Failure(missing), "Nie ma pliku " + missing + ".");
    EXPECT_EQ(Load_Failure(a_folder), "W miejscu pliku " + a_folder + " jest folder.");
    EXPECT_EQ(Load_Failure(a_pipe), "Plik " + a_pipe + " nie jest zwykłym plikiem.");
}

TEST_F(Text_File_Problems, SayWhichPermissionIsMissing)
{
    const std::string locked = folder + "A.eq";
    std::ofstream(locked) << "    0\n";
    // Mode 0 removes every permission, so only root could still read the file, which is why the
    // load runs without rights.
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    const std::string locked_folder = folder + "Base/";
    std::filesystem::create_directory(locked_folder);
    std::ofstream(locked_folder + "B.eq") << "   20\n";
    // With no rights on the folder, B.eq inside it cannot be reached, even though its own mode
    // allows reading.
    ASSERT_EQ(chmod(locked_folder.c_str(), 0), 0);
    // The child of a root test process must be able to enter the test's folder.
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);

    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {locked, "Plik " + locked + " istnieje, ale brak uprawnień do jego odczytu."},
        {locked_folder + "B.eq", "Nie można dostać się do pliku " + locked_folder +
                                     "B.eq: brak uprawnień do folderu na jego ścieżce."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path);
        const std::string message = Load_Failure_Without_Rights(test.path);
        if (message.empty())
            GTEST_SKIP() << "running as root, and a child without rights could not be made";
        EXPECT_EQ(message, test.message);
    }
    // Gives the folder its rights back so that it and B.eq can be removed afterwards.
    chmod(locked_folder.c_str(), 0755);
}

#endif

// The shipped catalogue has 14 kB; no real data file comes near 1 MiB.
TEST_F(Text_File_Problems, RefusesAFileLargerThanOneMebibyte)
{
    const std::string path = folder + "A.eq";
    // Each line is 61 bytes, so the loop fits 17189 lines (1048529 bytes), and 47 spaces pad the
    // text to exactly 1048576. The spaces form one more line without an ending, which gives 17190
    // lines.
    const std::string line = "    0    2    0    1    0    0    1    1    0    0    0    0\n";
    std::string text;
    while (text.size() + line.size() <= (1u << 20))
        text += line;
    text.append((1u << 20) - text.size(), ' ');
    std::ofstream(path, std::ios::binary) << text;
    EXPECT_EQ(Load_Text_Lines(path).size(), text.size() / line.size() + 1);

    // One more byte makes 1048577, which is past the limit and refused.
    std::ofstream(path, std::ios::binary | std::ios::app) << '\n';
    EXPECT_EQ(Load_Failure(path), "Plik " + path +
                                      " jest za duży: ma 1048577 B, a plik danych gry może mieć najwyżej "
                                      "1048576 B (1 MiB).");
}

} // namespace
