/*
 * Sets up and drives the stall for the Stall_Test fixture. The constructor writes the catalogue,
 * the threshold file and the pictures into the fixture folder and points the host at them. Start
 * then builds a fresh Stall and loads the catalogue, then the level descriptions, then opens it.
 * The other helpers press the stall's controls as a player would, each through Do.
 */
#include "tests/core/stall_fixture.h"

#include "data/catalogue_file.h"
#include "data/folders.h"
#include "data/level_file.h"

Stall_Test::Stall_Test()
{
    folder.Write("Base/A.eq", Small_Catalogue());
    folder.Write("Base/B.eq", "   20\nRozgrzewka 1\n");
    folder.Write_Pictures();
    host.picture_folder = folder.Path() + "Base/";
    host.work_folder = folders.work_folder;
}

void Stall_Test::Start()
{
    // Each call replaces the stall, so a test can change the files and run start-up again on the
    // new data.
    stall = std::make_unique<Stall>(host, random, folders, settings);
    Do([this] { stall->Load_Catalogue(Read_Catalogue(folders.catalogue)); });
    Do([this] { stall->Load_Level_Descriptions(Read_Merchant_Threshold(folders.level_file)); });
    Do([this] { stall->Open(); });
}

void Stall_Test::Tick(int count)
{
    for (int i = 0; i < count; ++i)
        Do([this] { stall->Tick(); });
}

void Stall_Test::Enter(int row, int digit)
{
    Do([this, row] { stall->Open_Row(row); });
    Do([this, digit] { stall->Enter_Digit(digit); });
}

int Stall_Test::Right_Digit(int row) const
{
    // A price of 40 gives digit 4; Enter then stores 4 * 10 = 40.
    return stall->Board().prices[static_cast<std::size_t>(row)] / 10;
}

void Stall_Test::Solve_Puzzle()
{
    for (int row = 0; row < stall->Board().kinds; ++row) {
        // Found rows are skipped because they no longer take a price.
        if (stall->Row_Takes_Price(row))
            Enter(row, Right_Digit(row));
    }
}

void Stall_Test::Solve_And_Go_On()
{
    Solve_Puzzle();
    ASSERT_EQ(stall->Game().state, Game_State::Solved);
    Do([this] { stall->Go_On(); });
    ASSERT_EQ(stall->Game().state, Game_State::Next_Due);
    // One tick after Go_On moves the game from Next_Due on to the next puzzle.
    Tick();
}

void Stall_Test::Start_Game(Mode mode, int level_button)
{
    // A running game is stopped first, and the mode is chosen only when it differs from the
    // current one.
    if (stall->Game_On())
        Do([this] { stall->Toggle_Start(); });
    if (stall->Chosen_Mode() != mode)
        Do([this, mode] { stall->Choose_Mode(mode); });
    Do([this, level_button] { stall->Choose_Level(level_button); });
    Do([this] { stall->Toggle_Start(); });
}
