/*
 * Makes text printable on a terminal by working on UTF-16 units. The byte overload first converts
 * with Argument_Text, and the unit overload then writes controls and undecoded bytes as \xNN.
 * Printable_Lines runs the unit path line by line and keeps the newlines.
 */
#include "data/printable_text.h"

#include "data/argument_bytes.h"

#include <cstdio>

namespace {

// Units in this range stand for bytes that were no valid UTF-8; their Argument_Bytes are written
// escaped.
constexpr char16_t Escaped_First = 0xDC80;
constexpr char16_t Escaped_Last = 0xDCFF;

bool Control(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

void Append_Escaped(const std::string& bytes, std::string& out)
{
    for (char byte : bytes) {
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(byte));
        out += escaped;
    }
}

} // namespace

std::string Printable_Text(const std::string& text)
{
    // The argument decoder already tells valid UTF-8 from the rest.
    return Printable_Text(Argument_Text(text));
}

std::string Printable_Text(const std::u16string& units)
{
    std::string out;
    for (std::size_t at = 0; at < units.size(); ++at) {
        const char16_t unit = units[at];
        const std::string bytes = Argument_Bytes(std::u16string(1, unit));
        const bool undecoded = unit >= Escaped_First && unit <= Escaped_Last;
        if (undecoded || Control(unit)) {
            Append_Escaped(bytes, out);
        } else if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < units.size()) {
            out += Argument_Bytes(units.substr(at, 2));
            ++at;
        } else {
            out += bytes;
        }
    }
    return out;
}

std::string Printable_Lines(const std::string& text)
{
    std::string out;
    std::size_t start = 0;
    // Each newline ends a line that is made printable before the newline is added. So "a\nb" gives
    // Printable_Text("a") + "\n" + Printable_Text("b").
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        out += Printable_Text(text.substr(start, end - start)) + '\n';
        start = end + 1;
    }
    return out + Printable_Text(text.substr(start));
}
