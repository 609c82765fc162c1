// A catalogue text, as Base/A.eq: read at start-up, then a game on the
// first, a timed and the riddle level, each played to its next puzzle.
#include "core/dispatch.h"
#include "core/random.h"
#include "core/stall.h"
#include "data/level_file.h"
#include "fuzz/fuzz_game.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& program = Scratch_Program_Folder();
    Write_File(program + "Base/A.eq", data, size);
    Write_File(program + "Base/B.eq", "    0\r\n");
    Null_Host host;
    Random_Generator random(7);
    Construction_Settings settings;
    settings.random_fruits = size % 2 == 1;
    const Program_Folders folders = Folders_Of(program);
    Stall stall(host, random, folders, settings);
    Run_Reported(host, [&] { stall.Load_Catalogue(Read_Catalogue(folders.catalogue)); });
    Run_Reported(host, [&] { stall.Load_Level_Descriptions(Read_Merchant_Threshold(folders.level_file)); });
    // Puzzles read the picture store: a few levels keep the runs fast.
    // A struct, not a structured binding: C++17 lets no lambda capture one.
    struct Level_Choice {
        Mode mode;
        int button;
    };
    for (const Level_Choice& level : {Level_Choice{Mode::Warm_Up, 0}, Level_Choice{Mode::Play, 0},
                                      Level_Choice{Mode::Play, 6}}) {
        Run_Reported(host, [&] {
            if (stall.Game_On())
                stall.Toggle_Start();
            if (stall.Chosen_Mode() != level.mode)
                stall.Choose_Mode(level.mode);
            stall.Choose_Level(level.button);
            stall.Toggle_Start();
        });
        for (int row = 0; row < Most_Kinds; ++row)
            Run_Reported(host, [&] { stall.Enter_Price(row, stall.Board().prices[static_cast<std::size_t>(row)] / 10); });
        Run_Reported(host, [&] {
            stall.Go_On();
            stall.Tick();
        });
    }
    return 0;
}
