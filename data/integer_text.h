#pragma once

#include "data/error.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The integer conversion of every numeric field of the data files: leading
// blanks (spaces only), an optional sign, then decimal digits, or hexadecimal
// ones after "$", "x", "X", "0x" or "0X". Anything else, a trailing blank, an
// empty text or a value beyond 32 bits gives no value.
std::optional<std::int32_t> Parse_Integer(std::string_view text);

// The error for `text` that is not an integer, naming `where` it came from
// (for example "plik /gra/Base/A.eq, wiersz 3, kolumny 1–5").
Kramikon_Error Not_An_Integer(std::string_view text, const std::string& where);

// Parse_Integer that throws Not_An_Integer. `where` is a string, or a callable
// giving one, which is asked only when the text is not an integer.
template <class Where> std::int32_t Integer_Field(std::string_view text, const Where& where)
{
    if (std::optional<std::int32_t> value = Parse_Integer(text))
        return *value;
    if constexpr (std::is_invocable_v<Where>)
        throw Not_An_Integer(text, where());
    else
        throw Not_An_Integer(text, where);
}
