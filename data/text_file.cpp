#include "data/text_file.h"

#include "data/data_file.h"
#include "data/error.h"
#include "data/file_name.h"

#include <filesystem>
#include <system_error>

namespace {

// The shipped catalogue has 14 kB. A file far beyond any real one is refused
// before it fills the memory and slows every start.
constexpr std::size_t Most_Bytes = std::size_t(1) << 20;

std::string Too_Large(const std::string& path, const std::string& size)
{
    return "Plik " + path + " jest za duży: ma " + size + ", a plik danych gry może mieć najwyżej " +
           std::to_string(Most_Bytes) + " B (1 MiB).";
}

} // namespace

// The whole file. Its size is asked first, so a huge file is refused without
// reading it and a small one costs only its own bytes; reading stops one byte
// past the limit, so a file growing while it is read is caught too.
std::string Load_Text(const std::string& path)
{
    File file = Open_Data_File(path);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(File_Name(path), error);
    if (!error && size > Most_Bytes)
        throw Kramikon_Error(Too_Large(path, std::to_string(size) + " B"));

    std::string text;
    char buffer[64 * 1024];
    text.reserve(error ? 0 : static_cast<std::size_t>(size));
    while (text.size() <= Most_Bytes) {
        std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        text.append(buffer, got);
        if (got < sizeof buffer)
            break;
    }
    if (std::ferror(file.get()))
        throw Kramikon_Error("Nie można odczytać pliku " + path + ".");
    if (text.size() > Most_Bytes)
        throw Kramikon_Error(Too_Large(path, "ponad " + std::to_string(Most_Bytes) + " B"));
    return text;
}

std::vector<std::string> Load_Text_Lines(const std::string& path)
{
    return Text_Lines(Load_Text(path));
}

std::vector<std::string> Text_Lines(std::string text)
{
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
