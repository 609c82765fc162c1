/*
 * Tests Game_Folder_For. It returns the program folder when Base/ sits beside the program;
 * otherwise share/kramikon/ of the enclosing prefix if that holds Base/; otherwise the program
 * folder again, so later errors name a path beside the program.
 */
#include "data/folders.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A scratch prefix with bin/ and, per case, Base/ beside the program and/or
// share/kramikon/Base/.
class Installed_Prefix : public ::testing::Test {
protected:
    Installed_Prefix() { fs::create_directories(root_ / "bin"); }

    std::string Bin() const { return (root_ / "bin").generic_string() + "/"; }
    std::string Share() const { return (root_ / "share" / "kramikon").generic_string() + "/"; }

    Scratch_Folder scratch{"kramikon_folders"};
    const fs::path root_ = scratch.Root();
};

TEST_F(Installed_Prefix, Base_Beside_The_Program_Wins)
{
    fs::create_directories(root_ / "bin" / "Base");
    fs::create_directories(root_ / "share" / "kramikon" / "Base");
    EXPECT_EQ(Game_Folder_For(Bin()), Bin());
}

TEST_F(Installed_Prefix, Installed_Prefix_Is_Found_Relative_To_The_Program)
{
    fs::create_directories(root_ / "share" / "kramikon" / "Base");
    EXPECT_EQ(Game_Folder_For(Bin()), Share());
}

TEST_F(Installed_Prefix, Share_Folder_Without_Base_Is_Not_Taken)
{
    fs::create_directories(root_ / "share" / "kramikon" / "Sound");
    // Sound/ alone does not make share/kramikon/ the game folder; only Base/ does.
    EXPECT_EQ(Game_Folder_For(Bin()), Bin());
}

TEST_F(Installed_Prefix, Nothing_Found_Keeps_The_Program_Folder_So_Errors_Name_It)
{
    EXPECT_EQ(Game_Folder_For(Bin()), Bin());
    // With nothing found, the missing Base/ is looked for, and so reported, at bin/Base/.
    EXPECT_EQ(Folders_Of(Game_Folder_For(Bin())).base_folder, Bin() + "Base/");
}

} // namespace
