#include "data/argument_bytes.h"
#include "data/printable_text.h"

#include <gtest/gtest.h>

namespace {

// Every byte string comes back as it was, whatever it holds.
TEST(Argument_Bytes, Any_Bytes_Come_Back_Whole)
{
    const std::string cases[] = {
        "zestaw.eq",
        "klasa_3b_\xC5\xBC\xC3\xB3\xC5\x82w.eq", // UTF-8 "żółw"
        "klasa_\xBF\xF3\xB3w.eq",                // the same in Latin-2
        "\xED\xB2\x80",                          // a surrogate encoded: not UTF-8
        "\xC0\xAF\xF5\x80\x80\x80\xE2\x82",      // overlong, past U+10FFFF, cut short
        "\xF0\x9F\x8D\x8E",                      // outside the basic plane
        std::string("\0a\xFF", 3),
    };
    for (const std::string& bytes : cases)
        EXPECT_EQ(Argument_Bytes(Argument_Text(bytes)), bytes) << Printable_Text(bytes);
    EXPECT_EQ(Argument_Text("\xC5\xBC"), u"ż");
    EXPECT_EQ(Argument_Text("\xBF"), u"\xDCBF");
}

TEST(Printable_Text, Controls_And_Broken_UTF8_Are_Escaped_The_Rest_Kept)
{
    const std::pair<std::string, std::string> cases[] = {
        {"zwykły tekst „cytat” 12 zł", "zwykły tekst „cytat” 12 zł"},
        {"\x1B[2J\x1B]0;tytuł\x07", "\\x1B[2J\\x1B]0;tytuł\\x07"},
        {"a\tb\r\nc\x7F", "a\\x09b\\x0D\\x0Ac\\x7F"},
        {"\xC2\x9B" "31m", "\\xC2\\x9B31m"}, // the one-byte CSI of C1
        {"\xBF\xF3\xB3w", "\\xBF\\xF3\\xB3w"},
        {"\xF0\x9F\x8D\x8E", "\xF0\x9F\x8D\x8E"},
    };
    for (const auto& [text, printed] : cases)
        EXPECT_EQ(Printable_Text(text), printed);
}

// A message's own line breaks stay; what a line quotes was escaped before.
TEST(Printable_Text, Lines_Keep_Their_Breaks_And_Arguments_Their_Bytes)
{
    const std::pair<std::string, std::string> lines[] = {
        // A name escaped before (\x0A) stays as it was.
        {"Zestaw a\\x0A.eq ma 2 problemy.\n\nwiersz 1: \x1B[2J\r",
         "Zestaw a\\x0A.eq ma 2 problemy.\n\nwiersz 1: \\x1B[2J\\x0D"},
        {"\n\x07\n", "\n\\x07\n"},
    };
    for (const auto& [text, printed] : lines)
        EXPECT_EQ(Printable_Lines(text), printed);
    EXPECT_EQ(Printable_Text(Argument_Text("--x\x1B]0;\x07\xFF")), "--x\\x1B]0;\\x07\\xFF");
}

} // namespace
