/*
 * Tests Place_Holding, which returns the listed place that holds a path, judged by where the path
 * really leads rather than how it is spelled. Dot segments, doubled slashes, files not yet created
 * and symbolic links from outside all count as inside Base/. A sibling whose name merely starts
 * the same does not. The fixture builds a fresh tree for each test and removes it afterwards.
 */
#include "data/file_identity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A game folder with Base/, a sibling whose name starts the same, and links
// into Base/ from outside.
class Game_Places : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() / "kramikon_place_holding";
        fs::remove_all(root_);
        fs::create_directories(root_ / "game" / "Base");
        // A sibling sharing the prefix "Base", which a plain string-prefix check would count as
        // inside.
        fs::create_directories(root_ / "game" / "Base-kopia");
        std::ofstream(root_ / "game" / "Base" / "A.eq") << "x";
        // A single file can also be a place in the list, as game/kramikon is here.
        std::ofstream(root_ / "game" / "kramikon") << "x";
#ifndef _WIN32
        fs::create_directory_symlink(root_ / "game" / "Base", root_ / "link");
        fs::create_symlink(root_ / "game" / "Base" / "A.eq", root_ / "file_link");
#endif
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string At(const std::string& relative) const { return (root_ / relative).string(); }

    fs::path root_;
};

TEST_F(Game_Places, Finds_The_Place_By_Identity_Whatever_The_Name)
{
    const std::vector<std::string> places = {At("game/Base/"), At("game/kramikon")};
    const std::pair<const char*, bool> cases[] = {
        {"game/Base/A.eq", true},        {"game/Base/new.pdf", true},  {"game/Base", true},
        {"game/./Base/../Base/B.eq", true}, {"game//Base/x/y.eq", true}, {"game/kramikon", true},
        {"game/Base-kopia/A.eq", false}, {"game/A.eq", false},         {"elsewhere/Base/A.eq", false},
#ifndef _WIN32
        {"link/A.eq", true},             {"link/new.eq", true},        {"file_link", true},
#endif
    };
    for (const auto& [relative, inside] : cases)
        EXPECT_EQ(Place_Holding(At(relative), places).has_value(), inside) << relative;
    // The result is the place exactly as written in the list, trailing slash included, not the
    // path that was asked about.
    EXPECT_EQ(Place_Holding(At("game/Base/A.eq"), places), At("game/Base/"));
}

} // namespace
