#include "data/integer_text.h"

namespace {

int Digit_Value(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// Length of the hexadecimal prefix at the start of `text`, 0 if none.
std::size_t Hex_Prefix_Length(std::string_view text)
{
    if (text.substr(0, 2) == "0x" || text.substr(0, 2) == "0X")
        return 2;
    if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X'))
        return 1;
    return 0;
}

} // namespace

std::optional<std::int32_t> Parse_Integer(std::string_view text)
{
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);

    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::size_t prefix = Hex_Prefix_Length(text);
    int base = prefix > 0 ? 16 : 10;
    text.remove_prefix(prefix);
    if (text.empty())
        return std::nullopt;

    // Decimal values must fit a signed 32-bit integer; hexadecimal ones may use
    // all 32 bits, so $FFFFFFFF is -1.
    std::uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    for (char c : text) {
        int digit = Digit_Value(c, base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + static_cast<std::uint64_t>(digit);
        if (value > limit)
            return std::nullopt;
    }
    std::uint32_t bits = static_cast<std::uint32_t>(value);
    if (negative)
        bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

Kramikon_Error Not_An_Integer(std::string_view text, const std::string& where)
{
    // A whole line can land here (the threshold line of B.eq): a box quoting
    // a megabyte takes seconds to lay out and helps nobody.
    constexpr std::size_t Most_Quoted = 40;
    std::string quoted(text.substr(0, Most_Quoted));
    if (text.size() > Most_Quoted) {
        // Back off to the start of a UTF-8 letter.
        while (!quoted.empty() && (static_cast<unsigned char>(text[quoted.size()]) & 0xC0) == 0x80)
            quoted.pop_back();
        quoted += "…";
    }
    return Kramikon_Error("„" + quoted + "” nie jest liczbą całkowitą (" + where + ").");
}
