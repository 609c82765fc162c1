#include "data/folders.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A scratch prefix with bin/ and, per case, Base/ beside the program and/or
// share/kramikon/Base/.
class Game_Folder : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() /
                ("kramikon_folders_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "bin");
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string Bin() const { return (root_ / "bin").generic_string() + "/"; }
    std::string Share() const { return (root_ / "share" / "kramikon").generic_string() + "/"; }

    fs::path root_;
};

TEST_F(Game_Folder, Base_Beside_The_Program_Wins)
{
    fs::create_directories(root_ / "bin" / "Base");
    fs::create_directories(root_ / "share" / "kramikon" / "Base");
    EXPECT_EQ(Game_Folder_For(Bin()), Bin());
}

TEST_F(Game_Folder, Installed_Prefix_Is_Found_Relative_To_The_Program)
{
    fs::create_directories(root_ / "share" / "kramikon" / "Base");
    EXPECT_EQ(Game_Folder_For(Bin()), Share());
}

TEST_F(Game_Folder, Share_Folder_Without_Base_Is_Not_Taken)
{
    fs::create_directories(root_ / "share" / "kramikon" / "Sound");
    EXPECT_EQ(Game_Folder_For(Bin()), Bin());
}

TEST_F(Game_Folder, Nothing_Found_Keeps_The_Program_Folder_So_Errors_Name_It)
{
    EXPECT_EQ(Game_Folder_For(Bin()), Bin());
    EXPECT_EQ(Folders_Of(Game_Folder_For(Bin())).base_b, Bin() + "Base/");
}

} // namespace
