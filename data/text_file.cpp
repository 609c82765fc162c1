#include "data/text_file.h"

#include "data/error.h"
#include "data/folders.h"

#include <fstream>
#include <iterator>

std::vector<std::string> Load_Text_Lines(const std::string& path)
{
    if (!File_Exists(path))
        throw Kramikon_Error("Nie ma pliku " + path + ".");
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Kramikon_Error("Nie można otworzyć pliku " + path + ".");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        throw Kramikon_Error("Nie można odczytać pliku " + path + ".");
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);

    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::size_t length = end - start;
        if (length > 0 && text[end - 1] == '\r')
            --length;
        lines.emplace_back(text, start, length);
        start = end + 1;
    }
    return lines;
}
