// The picture store, index and data together. The input is the index's
// length (two bytes, big-endian), the index file, then the data file.
#include "data/error.h"
#include "data/picture_store.h"
#include "fuzz/fuzz_game.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t rest = size - 2;
    const std::size_t index_size = std::min<std::size_t>(std::size_t(data[0]) << 8 | data[1], rest);
    const std::string prefix = Scratch_Program_Folder() + "Base/";
    Write_File(prefix + "E.bt", data + 2, index_size);
    Write_File(prefix + "D.bb", data + 2 + index_size, rest - index_size);

    std::int32_t records = 0;
    try {
        records = static_cast<std::int32_t>(Read_Picture_Index(prefix).size());
    } catch (const Kramikon_Error&) {
        records = static_cast<std::int32_t>(index_size / 56 + 1);
    }
    // Every record of a small index, and the numbers just outside it.
    for (std::int32_t n = -1; n <= std::min(records, 4); ++n) {
        try {
            Load_Picture(prefix, n);
        } catch (const Kramikon_Error&) {
        }
    }
    return 0;
}
