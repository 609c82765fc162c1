/*
 * Converts between raw argument bytes and UTF-16 text without losing any byte. Argument_Text
 * decodes each sequence that Sequence_At accepts, and turns every byte it refuses into one unit
 * from U+DC80 to U+DCFF. Argument_Bytes reverses this: it rebuilds UTF-8 from code points and
 * writes each escaped unit back as the byte it carries. Sequence_At refuses encoded surrogates, so
 * decoded text never holds a unit in the escape range by itself, and the round trip gives back the
 * same bytes.
 */
#include "data/argument_bytes.h"

namespace {

constexpr char16_t Escape_Base = 0xDC80;

bool Continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `at` and its code point; 0 when
// the bytes there are no such sequence (overlong, a surrogate, past U+10FFFF).
std::size_t Sequence_At(const std::string& bytes, std::size_t at, char32_t& code)
{
    const unsigned char lead = static_cast<unsigned char>(bytes[at]);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // Leads 0xC0 and 0xC1 could only start overlong two-byte forms, and leads past 0xF4 only code
    // points above U+10FFFF, so both are refused here.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the argument is not decoded; only its lead byte is
    // escaped, and the scan goes on at the next byte.
    if (at + length > bytes.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(bytes[at + i]);
        if (!Continuation(next))
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // The least check refuses longer-than-needed forms: E0 80 80 decodes to 0, which is below
    // 0x800, so it is refused.
    if (code < least || code > 0x10FFFF || surrogate)
        return 0;
    return length;
}

void Append_Utf16(char32_t code, std::u16string& text)
{
    if (code < 0x10000) {
        text += static_cast<char16_t>(code);
        return;
    }
    // Example: U+1F34E minus 0x10000 is 0xF34E, which gives D800 + 0x3C = D83C and DC00 + 0x34E =
    // DF4E.
    code -= 0x10000;
    text += static_cast<char16_t>(0xD800 + (code >> 10));
    text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
}

void Append_Utf8(char32_t code, std::string& bytes)
{
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes += static_cast<char>(0xE0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (code >> 18));
        bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool High_Surrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool Low_Surrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::u16string Argument_Text(const std::string& bytes)
{
    std::u16string text;
    std::size_t at = 0;
    while (at < bytes.size()) {
        char32_t code = 0;
        const std::size_t length = Sequence_At(bytes, at, code);
        if (length == 0) {
            // Only bytes of 0x80 and up reach here, since a byte below 0x80 always decodes; 0xB1
            // becomes U+DCB1.
            text += static_cast<char16_t>(Escape_Base + (static_cast<unsigned char>(bytes[at]) - 0x80));
            ++at;
            continue;
        }
        Append_Utf16(code, text);
        at += length;
    }
    return text;
}

std::string Argument_Bytes(const std::u16string& text)
{
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        // A high surrogate is joined with the next unit only when that one is low. Any other unit
        // outside the escape range, a lone surrogate included, goes through Append_Utf8 as its
        // three-byte form.
        const bool pair = High_Surrogate(unit) && at + 1 < text.size() && Low_Surrogate(text[at + 1]);
        if (pair) {
            Append_Utf8(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[at + 1] - 0xDC00), bytes);
            ++at;
        } else if (unit >= Escape_Base && unit <= Escape_Base + 0x7F) {
            bytes += static_cast<char>(0x80 + (unit - Escape_Base));
        } else {
            Append_Utf8(unit, bytes);
        }
    }
    return bytes;
}
