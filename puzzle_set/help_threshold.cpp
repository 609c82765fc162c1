// The help page names the merchant threshold; this keeps it in step with B.eq.
#include "puzzle_set/catalogue_rules.h"

#include "data/integer_text.h"

namespace {

constexpr const char* Marker = "id=\"merchant-threshold\"";

// The text of the element that opens on `line` at `from`, when it closes on the same line.
std::optional<std::string> Element_Text(const std::string& line, std::size_t from)
{
    std::size_t open = line.find('>', from);
    if (open == std::string::npos)
        return std::nullopt;
    std::size_t close = line.find('<', open);
    if (close == std::string::npos)
        return std::nullopt;
    return line.substr(open + 1, close - open - 1);
}

// Where the marker stands in an element's opening tag, not in a comment.
std::size_t Marker_In_Tag(const std::string& line)
{
    for (std::size_t at = line.find(Marker); at != std::string::npos; at = line.find(Marker, at + 1)) {
        std::size_t tag = line.rfind('<', at);
        if (tag != std::string::npos && line.compare(tag, 4, "<!--") != 0)
            return at;
    }
    return std::string::npos;
}

} // namespace

std::vector<Finding> Check_Help_Threshold(const std::vector<std::string>& help_lines, int threshold)
{
    for (std::size_t index = 0; index < help_lines.size(); ++index) {
        std::size_t at = Marker_In_Tag(help_lines[index]);
        if (at == std::string::npos)
            continue;
        int number = static_cast<int>(index) + 1;
        std::optional<std::string> text = Element_Text(help_lines[index], at);
        std::optional<int> shown = text ? Parse_Integer(*text) : std::nullopt;
        if (!shown)
            return {{number, "próg kupca na stronie pomocy nie jest liczbą", true}};
        if (*shown != threshold)
            return {{number, "strona pomocy podaje próg kupca " + std::to_string(*shown) + ", a plik opisów poziomów "
                                 + std::to_string(threshold),
                     true}};
        return {};
    }
    return {{0, std::string("strona pomocy nie podaje progu kupca (brak elementu z ") + Marker + ")", true}};
}
