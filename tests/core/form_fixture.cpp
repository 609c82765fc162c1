/*
 * Gives Form_Test a temporary game folder holding a small catalogue, a B.eq file and a full
 * picture store, then drives a T_Form through Dispatch as a user would: clicks on its elements,
 * timer ticks, digit entry and game starts. Game_Folder owns the folder for the fixture's lifetime
 * and deletes it on destruction. Catalogue_Line and Small_Catalogue build the fixed-width lines
 * the catalogue file holds.
 */
#include "tests/core/form_fixture.h"

#include "core/price_list.h"
#include "data/picture_store.h"
#include "tests/support/test_png.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

Game_Folder::Game_Folder()
{
    // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable, null-terminated copy
    // of the pattern.
    std::string pattern = (fs::temp_directory_path() / "kramikon_XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    // The path keeps a trailing slash, so relative names can be appended directly.
    path_ = std::string(buffer.data()) + "/";
    for (const char* folder : {"Base", "Sound", "Work"})
        fs::create_directory(path_ + folder);
}

Game_Folder::~Game_Folder()
{
    // Errors go into the error_code instead of being thrown from the destructor.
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
    // Gives each fruit its own opaque grey: k 0 gives 0xFF101010, and k 1 gives 0xFF202020.
    return 0xFF000000u | static_cast<std::uint32_t>(0x101010 * (k + 1));
}

void Game_Folder::Write_Pictures(int missing) const
{
    std::vector<Picture_To_Store> pictures;
    for (int k = 0; k < 12; ++k) {
        // The fruit numbered missing is left out of the store, so loading it fails.
        if (k == missing)
            continue;
        const R_PriceList& fruit = PriceList[static_cast<std::size_t>(k)];
        pictures.push_back({fruit.Nr_Pict, fruit.Article, Encode_Rgb_Png(Flat_Bitmap(8, 8, Fruit_Colour(k)))});
    }
    Write_Picture_Store(path_ + "Base/", pictures);
}

std::string Catalogue_Line(std::initializer_list<int> fields)
{
    std::string line;
    char field[16];
    for (int value : fields) {
        // Each value is right-aligned in five columns, so {0, 2} gives "    0    2" and field n
        // starts at column 5n.
        std::snprintf(field, sizeof field, "%5d", value);
        line += field;
    }
    return line;
}

std::string Small_Catalogue()
{
    std::string text;
    for (int level = 0; level <= 13; ++level) {
        // Each level from 0 to 13 gets one two-kind line and one three-kind line.
        text += Catalogue_Line({level, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0}) + "\n";
        text += Catalogue_Line({level, 3, 0, 1, 1, 1, 1, 1, 0, 0, 1, 2}) + "\n";
    }
    return text;
}

Form_Test::Form_Test()
{
    folder.Write("Base/A.eq", Small_Catalogue());
    folder.Write("Base/B.eq", "   20\nRozgrzewka 1\n");
    folder.Write_Pictures();
}

void Form_Test::Start()
{
    form = std::make_unique<T_Form>(host, folder.Path());
    form->Dispatch([this] { form->FormCreate(); });
}

void Form_Test::Click(Element& element)
{
    form->Dispatch([this, &element] { form->Click(element); });
}

void Form_Test::Tick(int count)
{
    for (int i = 0; i < count; ++i)
        form->Dispatch([this] { form->Timer_Tick(*form->t_Game); });
}

void Form_Test::Enter(int row, int digit)
{
    Click(*form->l_Price[static_cast<std::size_t>(row)]);
    Click(*form->sb_Digit[static_cast<std::size_t>(digit)]);
}

void Form_Test::Solve_Puzzle()
{
    // Enters the tens digit of each unpriced row's price, so 40 is keyed as 4.
    for (int row = 0; row < form->Z_Shop.F_Count; ++row) {
        if (form->Z_Shop.NoPrices[static_cast<std::size_t>(row)])
            Enter(row, form->Z_Shop.Prices[static_cast<std::size_t>(row)] / 10);
    }
}

void Form_Test::Start_Game(bool play_mode, int level_button)
{
    // A held start is released first, so the mode and level clicks act on a stopped game.
    if (form->tb_Start->Down())
        Click(*form->tb_Start);
    if (form->tb_Warm_Play->Down() != play_mode)
        Click(*form->tb_Warm_Play);
    Click(form->Level_Button(level_button));
    Click(*form->tb_Start);
}
