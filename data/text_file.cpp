#include "data/text_file.h"

#include "data/data_file.h"
#include "data/error.h"

#include <sys/stat.h>

namespace {

// The shipped catalogue has 14 kB. A file far beyond any real one is refused
// before it fills the memory and slows every start.
constexpr std::size_t Most_Bytes = std::size_t(1) << 20;

std::string Too_Large(const std::string& path, std::FILE* file)
{
    struct stat status {};
    std::string size = fstat(fileno(file), &status) == 0 ? std::to_string(status.st_size) + " B"
                                                          : "ponad " + std::to_string(Most_Bytes) + " B";
    return "Plik " + path + " jest za duży: ma " + size + ", a plik danych gry może mieć najwyżej " +
           std::to_string(Most_Bytes) + " B (1 MiB).";
}

// The whole file, read up to one byte past the limit so that a file growing
// while it is read is caught too.
std::string Read_Whole(const std::string& path)
{
    File file = Open_Data_File(path);
    std::string text(Most_Bytes + 1, '\0');
    std::size_t got = std::fread(text.data(), 1, text.size(), file.get());
    if (std::ferror(file.get()))
        throw Kramikon_Error("Nie można odczytać pliku " + path + ".");
    if (got > Most_Bytes)
        throw Kramikon_Error(Too_Large(path, file.get()));
    text.resize(got);
    return text;
}

} // namespace

std::vector<std::string> Load_Text_Lines(const std::string& path)
{
    std::string text = Read_Whole(path);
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
