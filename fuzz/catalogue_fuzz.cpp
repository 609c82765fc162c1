// A catalogue text, as Base/A.eq: the level lists of every level, and a
// puzzle built on the first, a timed and the riddle level.
#include "core/form.h"
#include "core/random.h"
#include "fuzz/fuzz_game.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& program = Scratch_Program_Folder();
    Write_File(program + "Base/A.eq", data, size);
    Write_File(program + "Base/B.eq", "   10\r\n");
    Randomize(7);
    Null_Host host;
    T_Form form(host, program);
    form.Dispatch([&] { form.FormCreate(); });
    form.cb_Random->Set_Checked(size % 2 == 1);
    for (std::int32_t level = 0; level <= 13; ++level) {
        form.Game.S_Level = level;
        form.Dispatch([&] { form.Load_Level(); });
        // Puzzles read the picture store: a few levels keep the runs fast.
        if (level == 0 || level == 7 || level == 13)
            form.Dispatch([&] { form.New_Puzzle(1); });
    }
    return 0;
}
