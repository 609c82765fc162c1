// A level description file, as Base/B.eq, read at start-up; then timed
// puzzles are solved so the merchant threshold is compared with a score.
#include "core/dispatch.h"
#include "core/random.h"
#include "core/stall.h"
#include "data/level_file.h"
#include "fuzz/fuzz_game.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& program = Scratch_Program_Folder();
    static const std::string catalogue = Small_Catalogue_Text();
    Write_File(program + "Base/A.eq", catalogue);
    Write_File(program + "Base/B.eq", data, size);
    Null_Host host;
    Random_Generator random(7);
    const Program_Folders folders = Folders_Of(program);
    Stall stall(host, random, folders);
    Run_Reported(host, [&] { stall.Load_Catalogue(Read_Catalogue(folders.catalogue)); });
    Run_Reported(host, [&] { stall.Load_Level_Descriptions(Read_Merchant_Threshold(folders.level_file)); });
    Run_Reported(host, [&] {
        stall.Choose_Mode(Mode::Play);
        stall.Choose_Level(3);
        stall.Toggle_Start();
        for (int row = 0; row < stall.Board().kinds; ++row)
            stall.Enter_Price(row, stall.Board().prices[static_cast<std::size_t>(row)] / 10);
    });
    return 0;
}
