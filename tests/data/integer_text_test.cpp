/*
 * Tests Parse_Integer, which reads a data file field as a 32-bit signed integer, and the error
 * messages of Integer_Field and Not_An_Integer. Leading spaces are allowed, but trailing spaces,
 * tabs and inner spaces are not. One optional sign may come before a decimal number or a
 * hexadecimal one marked with $, x, X or 0x. Errors quote the text, cut to forty bytes without
 * splitting a letter, and say where it came from.
 */
#include "data/integer_text.h"

#include "data/error.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    bool valid;
    std::int32_t value;
};

TEST(Integer_Text, Converts_Data_File_Fields)
{
    // Decimal values must fit int32 exactly: 2147483648 fails but -2147483648 passes. Hexadecimal
    // is taken as 32 raw bits, so $FFFFFFFF gives -1, while nine digits such as $100000000 fail.
    const Case cases[] = {
        {"    0", true, 0},
        {"   12", true, 12},
        {"    7", true, 7},
        {"+5", true, 5},
        {"  -13", true, -13},
        {"007", true, 7},
        {"$1F", true, 31},
        {"x1f", true, 31},
        {"X10", true, 16},
        {"0x10", true, 16},
        {"0XfF", true, 255},
        {"-$10", true, -16},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"$FFFFFFFF", true, -1},
        {"", false, 0},
        {"     ", false, 0},
        {"12 ", false, 0},
        {" 1 2", false, 0},
        {"\t5", false, 0},
        {"- 5", false, 0},
        {"+-5", false, 0},
        {"5a", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {"$G1", false, 0},
        {"1.5", false, 0},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"$100000000", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        std::optional<std::int32_t> value = Parse_Integer(c.text);
        ASSERT_EQ(value.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(*value, c.value);
        }
    }
}

TEST(Integer_Text, Error_Names_The_Text_And_Where_It_Came_From)
{
    // A valid field returns its value; the location text is used only in an error.
    EXPECT_EQ(Integer_Field("   42", "gdzieś"), 42);
    try {
        Integer_Field("  4 ", "plik A.eq, wiersz 3, kolumny 1–5");
        FAIL() << "no error";
    } catch (const Kramikon_Error& error) {
        std::string message = error.what();
        EXPECT_NE(message.find("„  4 ”"), std::string::npos) << message;
        EXPECT_NE(message.find("plik A.eq, wiersz 3"), std::string::npos) << message;
        EXPECT_EQ(message.back(), '.');
    }
}

} // namespace

// A threshold line of a megabyte took seconds to lay out in the error box.
TEST(Integer_Text, Error_Quotes_Only_The_Start_Of_A_Long_Text)
{
    // Forty bytes are kept whole, and longer text is cut and given an ellipsis. In the third case,
    // 39 z's plus a two-byte letter would make 41 bytes, so the cut falls at 39, before the
    // letter.
    const struct {
        const char* name;
        std::string text;
        std::string quoted;
    } cases[] = {
        {"short text whole", std::string(40, 'z'), "„" + std::string(40, 'z') + "”"},
        {"long text cut", std::string(1000000, 'z'), "„" + std::string(40, 'z') + "…”"},
        // "ą" is two bytes; the cut never splits a letter.
        {"cut before a letter", std::string(39, 'z') + "ąąą", "„" + std::string(39, 'z') + "…”"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string message = Not_An_Integer(test.text, "plik B.eq, wiersz 1").what();
        EXPECT_EQ(message, test.quoted + " nie jest liczbą całkowitą (plik B.eq, wiersz 1).");
    }
}
