// A level description file, as Base/B.eq, read at start-up; then a level
// is played so the merchant threshold is compared with a score.
#include "core/form.h"
#include "core/random.h"
#include "fuzz/fuzz_game.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& program = Scratch_Program_Folder();
    static const std::string catalogue = Small_Catalogue_Text();
    Write_File(program + "Base/A.eq", catalogue);
    Write_File(program + "Base/B.eq", data, size);
    Randomize(7);
    Null_Host host;
    T_Form form(host, program);
    form.Dispatch([&] { form.FormCreate(); });
    form.Z_Shop.Result_Actual = 12;
    form.Dispatch([&] { form.Show_Results(); });
    form.Game.S_Level = 7;
    form.Dispatch([&] { form.New_Puzzle(0); });
    return 0;
}
