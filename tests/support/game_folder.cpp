/*
 * Builds the fixture game folder: its three subfolders, a picture store of the fruit pictures with
 * each fruit an 8×8 picture of one colour, and a small catalogue with two puzzles per level.
 */
#include "tests/support/game_folder.h"

#include "data/fruit_pictures.h"
#include "data/picture_store.h"
#include "tests/support/test_png.h"

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

Game_Folder::Game_Folder()
{
    for (const char* folder : {"Base", "Sound", "Work"})
        fs::create_directory(Path() + folder);
}

std::uint32_t Fruit_Colour(int k)
{
    // The alpha byte is kept full and the grey steps by 0x10 per fruit: k = 0 gives 0xFF101010 and
    // k = 11 gives 0xFFC0C0C0, so all twelve differ.
    return 0xFF000000u | static_cast<std::uint32_t>(0x101010 * (k + 1));
}

void Game_Folder::Write_Pictures(int missing) const
{
    std::vector<Picture_To_Store> pictures;
    for (int k = 0; k < static_cast<int>(Fruit_Picture_Numbers.size()); ++k) {
        // The default of -1 matches no k, so every fruit is written.
        if (k == missing)
            continue;
        pictures.push_back({Fruit_Picture_Numbers[static_cast<std::size_t>(k)], "owoc " + std::to_string(k),
                            Encode_Rgb_Png(Flat_Bitmap(8, 8, Fruit_Colour(k)))});
    }
    Write_Picture_Store(Path() + "Base/", pictures);
}

std::string Small_Catalogue()
{
    std::string text;
    // Levels 0 to 13 give 28 lines, each ending in a newline.
    for (int level = 0; level <= 13; ++level) {
        text += Puzzle_Text({level, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n";
        text += Puzzle_Text({level, 3, 0, 1, 1, 1, 1, 1, 0, 0, 1, 2}) + "\n";
    }
    return text;
}
