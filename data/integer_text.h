#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The integer conversion of every numeric field of the data files: leading
// blanks (spaces only), an optional sign, then decimal digits, or hexadecimal
// ones after "$", "x", "X", "0x" or "0X". Anything else, a trailing blank, an
// empty text or a value beyond 32 bits gives no value.
std::optional<std::int32_t> Parse_Integer(std::string_view text);

// Parse_Integer that throws Kramikon_Error naming the text and `where` it came
// from (for example "w pliku /gra/Base/A.eq, w wierszu 3, w kolumnach 1–5").
std::int32_t Integer_Field(std::string_view text, const std::string& where);
