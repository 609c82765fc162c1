// The puzzle catalogue, the level lists and the level description file.
#include "core/form.h"

#include "core/random.h"
#include "data/error.h"
#include "data/integer_text.h"
#include "data/text_file.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string Where_In(const std::string& path, int line, const char* columns)
{
    return "plik " + path + ", wiersz " + std::to_string(line) + ", " + columns;
}

bool Is_Blank(std::string_view line)
{
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

std::string_view Level_Field(std::string_view line)
{
    return line.substr(0, 5);
}

// "3", "3 i 9", "3, 5 i 9".
std::string Numbers_Text(const std::vector<int>& numbers)
{
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += i + 1 == numbers.size() ? " i " : ", ";
        text += std::to_string(numbers[i]);
    }
    return text;
}

// "wierszach 3, 5 i 9", or for many "12 wierszach (pierwsze to 2, 3, …)".
std::string Which_Lines(const std::vector<int>& lines)
{
    constexpr std::size_t Most_Listed = 10;
    if (lines.size() <= Most_Listed)
        return "wierszach " + Numbers_Text(lines);
    std::string listed = std::to_string(lines[0]);
    for (std::size_t i = 1; i < Most_Listed; ++i)
        listed += ", " + std::to_string(lines[i]);
    return std::to_string(lines.size()) + " wierszach (pierwsze to " + listed + ")";
}

// One report for every catalogue line whose level cannot be read.
std::string Unreadable_Levels(const std::string& path, const std::vector<int>& lines, std::string_view first_field)
{
    const std::string head = "Plik " + path + ": w ";
    const std::string rule = "poziom w kolumnach 1–5 ";
    if (lines.size() == 1)
        return head + "wierszu " + std::to_string(lines[0]) + " " + rule + "(„" + std::string(first_field) +
               "”) nie jest liczbą całkowitą; ten wiersz pominięto.";
    return head + Which_Lines(lines) + " " + rule + "nie jest liczbą całkowitą; te wiersze pominięto.";
}

} // namespace

void T_Form::Load_Catalogue()
{
    std::string path = Base_B + "A.eq";
    lb_Base->Set_Lines(Load_Text_Lines(path));
    lb_Base->Set_Item_Index(0);
    // The lines stay as the file has them, so that messages count lines as
    // an editor does; Load_Level passes over the ones reported here.
    std::vector<int> unreadable;
    std::string_view first_field;
    const std::vector<std::string>& catalogue = lb_Base->Lines();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (Is_Blank(catalogue[i]) || Parse_Integer(Level_Field(catalogue[i])))
            continue;
        if (unreadable.empty())
            first_field = Level_Field(catalogue[i]);
        unreadable.push_back(static_cast<int>(i) + 1);
    }
    if (!unreadable.empty())
        throw Kramikon_Error(Unreadable_Levels(path, unreadable, first_field));
}

void T_Form::Load_Level_Descriptions()
{
    // Until a threshold is read no score passes it.
    IKupiec = std::numeric_limits<std::int32_t>::max();
    std::string path = Base_B + "B.eq";
    lb_Description->Set_Lines(Load_Text_Lines(path));
    lb_Description->Set_Enabled(false);
    if (lb_Description->Count() == 0)
        throw Kramikon_Error("Plik " + path + " jest pusty, a jego pierwszy wiersz powinien podawać próg kupca.");
    IKupiec = Integer_Field(lb_Description->Line(0), Where_In(path, 1, "próg kupca"));
}

void T_Form::Load_Level()
{
    lb_Store->Clear();
    const std::vector<std::string>& catalogue = lb_Base->Lines();
    for (const std::string& line : catalogue) {
        // Blank lines and unreadable levels (reported at start) give no level.
        std::optional<std::int32_t> level = Parse_Integer(Level_Field(line));
        if (level && *level == Game.S_Level)
            lb_Store->Add(line);
    }
    Game.G_Count = lb_Store->Count();
    Game.G_Random = Timed_Level();
    lb_Store->Set_Item_Index(Game.G_Random ? Random(Game.G_Count) : 0);
}
