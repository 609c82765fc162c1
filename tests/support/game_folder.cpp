#include "tests/support/game_folder.h"

#include "data/fruit_pictures.h"
#include "data/picture_store.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_png.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

Game_Folder::Game_Folder()
{
    std::string pattern = (fs::temp_directory_path() / "kramikon_XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    path_ = std::string(buffer.data()) + "/";
    for (const char* folder : {"Base", "Sound", "Work"})
        fs::create_directory(path_ + folder);
}

Game_Folder::~Game_Folder()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void Game_Folder::Write(const std::string& relative, const std::string& content) const
{
    std::ofstream(path_ + relative, std::ios::binary) << content;
}

void Game_Folder::Remove(const std::string& relative) const
{
    fs::remove_all(path_ + relative);
}

std::uint32_t Fruit_Colour(int k)
{
    return 0xFF000000u | static_cast<std::uint32_t>(0x101010 * (k + 1));
}

void Game_Folder::Write_Pictures(int missing) const
{
    std::vector<Picture_To_Store> pictures;
    for (int k = 0; k < static_cast<int>(Fruit_Picture_Numbers.size()); ++k) {
        if (k == missing)
            continue;
        pictures.push_back({Fruit_Picture_Numbers[static_cast<std::size_t>(k)], "owoc " + std::to_string(k),
                            Encode_Rgb_Png(Flat_Bitmap(8, 8, Fruit_Colour(k)))});
    }
    Write_Picture_Store(path_ + "Base/", pictures);
}

std::string Small_Catalogue()
{
    std::string text;
    for (int level = 0; level <= 13; ++level) {
        text += Puzzle_Text({level, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n";
        text += Puzzle_Text({level, 3, 0, 1, 1, 1, 1, 1, 0, 0, 1, 2}) + "\n";
    }
    return text;
}
