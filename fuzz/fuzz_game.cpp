/*
 * Builds one scratch program folder per process for the fuzz targets to write their data files
 * into, plus the helpers they use to fill it. Scratch_Program_Folder owns a function-local static
 * Scratch_Game, so the folders and the picture store exist before any target writes.
 * Null_Host::Load_Fruit reads its pictures from that same store. Small_Catalogue_Text produces
 * catalogue text in fixed-width fields.
 */
#include "fuzz/fuzz_game.h"

#include "data/fruit_pictures.h"
#include "data/picture_store.h"
#include "tests/support/scratch_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A 1 × 1 RGB picture.
const std::vector<unsigned char> Tiny_Png = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00,
    0x0c, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x38, 0xd0, 0xe0, 0x00, 0x00, 0x03, 0x84, 0x01, 0x81, 0x66,
    0x5e, 0xe1, 0x61, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The scratch game installation: Base/ with the small picture store, Sound/
// and Work/.
class Scratch_Game {
public:
    Scratch_Game()
    {
        for (const char* folder : {"Base", "Sound", "Work"})
            fs::create_directory(folder_.Path() + folder);
        // Every entry of Fruit_Picture_Numbers gets a record, all sharing the same tiny PNG, so
        // loading any fruit finds a picture.
        std::vector<Picture_To_Store> pictures;
        for (std::int32_t number : Fruit_Picture_Numbers)
            pictures.push_back({number, "owoc", Tiny_Png});
        Write_Picture_Store(folder_.Path() + "Base/", pictures);
    }
    const std::string& Path() const { return folder_.Path(); }

private:
    Scratch_Folder folder_{"kramikon_fuzz"};
};

// Right-aligns the number in a five-character field; for example, 42 becomes three spaces followed
// by 42.
std::string Field(int value)
{
    std::string text = std::to_string(value);
    return std::string(5 - text.size(), ' ') + text;
}

} // namespace

void Null_Host::Load_Fruit(int fruit)
{
    // The .at call throws std::out_of_range for a fruit index outside the list instead of reading
    // past it.
    Load_Picture(Scratch_Program_Folder() + "Base/", Fruit_Picture_Numbers.at(static_cast<std::size_t>(fruit)));
}

const std::string& Scratch_Program_Folder()
{
    // Built on the first call and shared by every later one; C++ runs this initialisation only
    // once, even across threads.
    static const Scratch_Game folder;
    return folder.Path();
}

void Write_File(const std::string& path, const unsigned char* bytes, std::size_t size)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    // The stream is checked after the write, so a file that cannot be opened and a failed write
    // both throw.
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

void Write_File(const std::string& path, const std::string& text)
{
    Write_File(path, reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::string Small_Catalogue_Text()
{
    std::string text;
    // Covers levels 0 to 13, each with a two-kind line and then a three-kind line: 28 lines of
    // twelve five-wide fields, each ending in CRLF.
    for (int level = 0; level <= 13; ++level) {
        for (int field : {level, 2, 0, 1, 1, 0, 2, 1, 0, 0, 0, 0})
            text += Field(field);
        text += "\r\n";
        for (int field : {level, 3, 0, 1, 1, 1, 2, 1, 0, 0, 1, 2})
            text += Field(field);
        text += "\r\n";
    }
    return text;
}
