#include "data/text_file.h"

#include "data/error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::string Write_Temporary(const std::string& name, const std::string& bytes)
{
    std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(Text_File, Splits_Lines_Of_Any_Ending)
{
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"\xEF\xBB\xBF  150\r\nopis\r\n", {"  150", "opis"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"", {}},
        {"\n", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(Load_Text_Lines(Write_Temporary("kramikon_text_file_test.txt", c.bytes)), c.lines);
    }
}

TEST(Text_File, Missing_File_Is_An_Error_Naming_It)
{
    try {
        Load_Text_Lines("/nonexistent/Base/A.eq");
        FAIL() << "no error";
    } catch (const Kramikon_Error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/Base/A.eq"), std::string::npos);
    }
}

} // namespace
