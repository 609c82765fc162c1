// The integer conversion of the data files' numeric fields.
#include "data/integer_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<std::int32_t> value = Parse_Integer(text);
    try {
        std::int32_t field = Integer_Field(text, [] { return std::string("pole"); });
        // Both ways of asking must agree.
        if (!value || *value != field)
            std::abort();
    } catch (const Kramikon_Error&) {
        if (value)
            std::abort();
    }
    // A value read back from its own decimal text is the same value.
    if (value && Parse_Integer(std::to_string(*value)) != value)
        std::abort();
    return 0;
}
