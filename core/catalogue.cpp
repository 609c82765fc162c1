// The puzzle catalogue, the level lists and the level description file.
#include "core/form.h"

#include "core/random.h"
#include "data/error.h"
#include "data/integer_text.h"
#include "data/text_file.h"

#include <cstdint>
#include <limits>
#include <string>

namespace {

std::string Where_In(const std::string& path, int line, const char* columns)
{
    return "plik " + path + ", wiersz " + std::to_string(line) + ", " + columns;
}

} // namespace

void T_Form::Load_Catalogue()
{
    lb_Base->Set_Lines(Load_Text_Lines(Base_B + "A.eq"));
    lb_Base->Set_Item_Index(0);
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
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        std::string_view level = std::string_view(catalogue[i]).substr(0, 5);
        int line = static_cast<int>(i) + 1;
        auto where = [&] { return Where_In(Base_B + "A.eq", line, "kolumny 1–5, poziom"); };
        if (Integer_Field(level, where) == Game.S_Level)
            lb_Store->Add(catalogue[i]);
    }
    Game.G_Count = lb_Store->Count();
    Game.G_Random = Timed_Level();
    lb_Store->Set_Item_Index(Game.G_Random ? Random(Game.G_Count) : 0);
}
