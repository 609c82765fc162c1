// Building a puzzle from a catalogue line: the fruit kinds, their prices, the
// customers' baskets and their totals.
#include "core/form.h"

#include "core/price_list.h"
#include "core/random.h"
#include "data/error.h"
#include "data/integer_text.h"
#include "data/picture_store.h"

#include <algorithm>
#include <string>

namespace {

// The most pieces one customer's basket holds; Fill_Baskets rejects a catalogue line asking for
// more.
constexpr int Basket_Places = 8;

} // namespace

// Takes an amount in tenths and always writes a trailing zero, so 125 with ',' gives "12" + "," +
// "5" + "0 zł" = "12,50 zł".
std::string Money_Text(std::int32_t tenths, char decimal_separator)
{
    return std::to_string(tenths / 10) + decimal_separator + std::to_string(tenths % 10) + "0 zł";
}

// The order matters: Set_Prices reads the letters Choose_Fruits picked, and Fill_Baskets looks up
// the prices Set_Prices set. A flag of 0 first rebuilds the level list and picks a line from it;
// any other flag keeps the line already selected.
void T_Form::New_Puzzle(int flag)
{
    C_Error = 1;
    for (int group = 0; group <= 3; ++group)
        Show_Images(group, false);
    if (flag == 0)
        Load_Level();
    Choose_Fruits();
    Set_Prices();
    Fill_Baskets();
    Game.State = Game.S_Level < 7 || Game.S_Level == 13 ? State_Code::Untimed : State_Code::Timed;
}

// When no line is selected the index is -1, and List_Box::Line throws for it.
const std::string& T_Form::Current_Line() const
{
    if (lb_Store->Count() == 0)
        throw Kramikon_Error("W pliku " + Base_B + "A.eq nie ma żadnej zagadki poziomu " +
                             std::to_string(Game.S_Level) + ".");
    return lb_Store->Line(lb_Store->Item_Index());
}

// Reads the five-column field that starts at the 1-based `column`. The start is clamped to the
// line's length, so a short line yields an empty field rather than an out-of-range substring. The
// lambda finds the first equal catalogue line, so with duplicate lines the message names the first
// one, and 0 when none matches.
std::int32_t T_Form::Count_Field(const std::string& line, int column) const
{
    // The line's number in the catalogue is looked up only for the message.
    auto where = [&] {
        const std::vector<std::string>& catalogue = lb_Base->Lines();
        auto found = std::find(catalogue.begin(), catalogue.end(), line);
        int number = found == catalogue.end() ? 0 : static_cast<int>(found - catalogue.begin()) + 1;
        return "plik " + Base_B + "A.eq, wiersz " + std::to_string(number) + ", kolumny " + std::to_string(column) +
               "–" + std::to_string(column + 4);
    };
    std::string_view field = std::string_view(line).substr(std::min(line.size(), std::size_t(column - 1)), 5);
    return Integer_Field(field, where);
}

void T_Form::Choose_Fruits()
{
    const std::string& line = Current_Line();
    std::int32_t kinds = Count_Field(line, 6);
    if (kinds < 2 || kinds > 3)
        throw Kramikon_Error("Zagadka „" + line + "” z pliku " + Base_B +
                             "A.eq: liczba rodzajów owoców to " + std::to_string(kinds) +
                             ", a może być tylko 2 albo 3.");
    Z_Shop.F_Count = kinds;

    // Each letter stands for a price list entry, at index letter − 'A'. With the box checked, the
    // twelve letters are shuffled by drawing random positions, and then random letters are dropped
    // until F_Count + 1 remain. Without it, the first three are kept. In both cases at least three
    // letters remain, because Fill_Baskets reads a count for three kinds even when there are only
    // two.
    SetFruits = "ABCDEFGHIJKL";
    if (cb_Random->Checked()) {
        std::string shuffled;
        while (!SetFruits.empty()) {
            std::size_t at = static_cast<std::size_t>(Random(static_cast<std::int32_t>(SetFruits.size())));
            shuffled += SetFruits[at];
            SetFruits.erase(at, 1);
        }
        SetFruits = shuffled;
        while (static_cast<std::int32_t>(SetFruits.size()) > Z_Shop.F_Count + 1)
            SetFruits.erase(static_cast<std::size_t>(Random(static_cast<std::int32_t>(SetFruits.size()))), 1);
    } else {
        SetFruits = SetFruits.substr(0, 3);
    }
    SetFruits += ' ';
}

void T_Form::Set_Prices()
{
    for (int group = 1; group <= 3; ++group)
        Show_Labels(group, 0, 2, false);
    for (int i = 0; i < Z_Shop.F_Count; ++i) {
        std::size_t kind = static_cast<std::size_t>(i);
        int k = SetFruits[kind] - 'A';
        const R_PriceList& e = PriceList[static_cast<std::size_t>(k)];
        // The + 1 keeps Price_To within reach of the draw.
        std::int32_t p = e.Price_From + Random(e.Price_To - e.Price_From + 1);
        Z_Shop.Prices[kind] = Round_Price(p, tb_DeNominal->Position());
        Z_Shop.NoPrices[kind] = true;
        // Group 3 shows the fruit beside its article and price row.
        Draw_Fruit(3, i, k);

        Label& article = Row_Label(1, i);
        article.Set_Text(e.Article);
        article.Set_Visible(true);
        Label& price = Row_Label(2, i);
        price.Set_Struck_Out(false);
        price.Set_Font_Colour(0x000000);
        price.Set_Colour(0xFFFFFF);
        price.Set_Text("");
        price.Set_Visible(true);
    }
}

void T_Form::Fill_Baskets()
{
    const std::string& line = Current_Line();
    std::array<std::string, 3> baskets;
    for (int c = 0; c < 3; ++c) {
        std::string& basket = baskets[static_cast<std::size_t>(c)];
        for (int kind = 0; kind < 3; ++kind) {
            // Customer c's count of kind k starts at column 16 + 15c + 5k, so customer 3's second
            // kind is read at 16 + 30 + 5 = 51. The fields of all three customers are parsed, even
            // when F_Count is 2.
            std::int32_t count = Count_Field(line, 16 + 15 * c + 5 * kind);
            if (count > 0)
                basket.append(static_cast<std::size_t>(count), SetFruits[static_cast<std::size_t>(kind)]);
        }
    }
    for (int c = 0; c < Z_Shop.F_Count; ++c) {
        std::size_t size = baskets[static_cast<std::size_t>(c)].size();
        if (size > Basket_Places)
            throw Kramikon_Error("Klient " + std::to_string(c + 1) + " w zagadce „" + line + "” z pliku " +
                                 Base_B + "A.eq ma w koszyku za dużo owoców (" + std::to_string(size) +
                                 "), a koszyk mieści najwyżej 8.");
    }
    // Zeroing every slot makes the places past a basket's size add nothing to the totals below.
    for (auto& row : Z_Shop.Bask_Price)
        row.fill(0);

    for (int c = 0; c < Z_Shop.F_Count; ++c) {
        const std::string& basket = baskets[static_cast<std::size_t>(c)];
        for (std::size_t i = 0; i < basket.size(); ++i) {
            char x = basket[i];
            Draw_Fruit(c, static_cast<int>(i), x - 'A');
            // The price is found through the letter's position in SetFruits, which is the kind
            // index Set_Prices used.
            Z_Shop.Bask_Price[static_cast<std::size_t>(c)][i] = Z_Shop.Prices[SetFruits.find(x)];
        }
    }
    for (int c = 0; c < Z_Shop.F_Count; ++c) {
        std::int32_t total = 0;
        for (std::int32_t price : Z_Shop.Bask_Price[static_cast<std::size_t>(c)])
            total += price;
        Row_Label(0, c).Set_Text("razem: " + Money_Text(total, FormatSet.Decimal_Separator));
    }
    // Groups -1 and 0 first hide all three rows, then show only the first F_Count rows.
    for (int group = -1; group <= 0; ++group) {
        Show_Labels(group, 0, 2, false);
        Show_Labels(group, 0, Z_Shop.F_Count - 1, true);
    }
}

void T_Form::Draw_Fruit(int group, int index, int fruit)
{
    Picture& slot = Slot_Image(group, index);
    slot.Set_Visible(true);
    // Load_Picture is called for each drawn slot, and the host paints the result as a 36-pixel
    // tile.
    Bitmap picture = Load_Picture(Base_B, PriceList[static_cast<std::size_t>(fruit)].Nr_Pict);
    host_.Paint_Tile(slot, picture, 36);
}
