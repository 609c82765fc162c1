/*
 * Tests the messages Open_Data_File throws when a file cannot be opened. Each message names the
 * file and, where something on the path blocks it, the cause: a regular file where a folder
 * belongs, or symbolic links forming a loop. Open_Failure turns each outcome into a single string,
 * so every case compares the whole message.
 */
#include "data/data_file.h"

#include "data/error.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace {

// A fresh folder of its own for each test, removed afterwards.
class Data_File_Problems : public ::testing::Test {
protected:
    Scratch_Folder scratch{"kramikon_data_file"};
    // The cases append names directly to this path, as in folder + "Base".
    const std::string folder = scratch.Path();
};

// Returns the exception text, or a fixed sentence when the open succeeds, so a missing error shows
// up as a string mismatch. failure is the optional context placed at the front of the message.
std::string Open_Failure(const std::string& path, const std::string& failure = {})
{
    try {
        Open_Data_File(path, failure);
    } catch (const Kramikon_Error& error) {
        return error.what();
    }
    return "opened without an error";
}

// What stands in the way on the path is named, not only the file.
TEST_F(Data_File_Problems, NameWhatBlocksThePath)
{
    std::ofstream(folder + "Base") << "a file where a folder belongs";
    std::filesystem::create_directory(folder + "Work");
#ifndef _WIN32
    // A.eq points to itself, B.eq and C.eq point to each other, and the folder link Loop points to
    // itself; each must be reported as a loop.
    std::filesystem::create_symlink("A.eq", folder + "A.eq");
    std::filesystem::create_symlink("C.eq", folder + "B.eq");
    std::filesystem::create_symlink("B.eq", folder + "C.eq");
    std::filesystem::create_symlink("Loop", folder + "Loop");
#endif

    const std::string loop = ", bo dowiązania symboliczne na jego ścieżce tworzą pętlę.";
    // Work exists but lacks A.eq, and Nowhere does not exist at all; both get the plain
    // missing-file message with no cause. Base is a file, so any deeper path blames it, however
    // many levels follow.
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {folder + "Base/A.eq",
         "Nie ma pliku " + folder + "Base/A.eq, bo w miejscu folderu " + folder + "Base jest plik."},
        {folder + "Base/Sound/0.wav",
         "Nie ma pliku " + folder + "Base/Sound/0.wav, bo w miejscu folderu " + folder + "Base jest plik."},
        {folder + "Work/A.eq", "Nie ma pliku " + folder + "Work/A.eq."},
        {folder + "Nowhere/A.eq", "Nie ma pliku " + folder + "Nowhere/A.eq."},
#ifndef _WIN32 // symbolic links in loops, as POSIX has them
        {folder + "A.eq", "Nie można sprawdzić pliku " + folder + "A.eq" + loop},
        {folder + "B.eq", "Nie można sprawdzić pliku " + folder + "B.eq" + loop},
        {folder + "Loop/A.eq", "Nie można sprawdzić pliku " + folder + "Loop/A.eq" + loop},
#endif
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path);
        EXPECT_EQ(Open_Failure(test.path), test.message);
    }
}

// When a failure context is given, it leads the message, followed by a colon and the same reason
// starting in lower case.
TEST_F(Data_File_Problems, PutTheReasonAfterWhatFailed)
{
    std::ofstream(folder + "Base") << "a file where a folder belongs";
    EXPECT_EQ(Open_Failure(folder + "Base/E.bt", "Nie można wczytać obrazków"),
              "Nie można wczytać obrazków: nie ma pliku " + folder + "Base/E.bt, bo w miejscu folderu " + folder +
                  "Base jest plik.");
}

} // namespace
