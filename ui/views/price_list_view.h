#pragma once

#include "data/catalogue_file.h"

#include <QPoint>

#include <array>
#include <functional>

class Fruit_Picture_Cache;
class Fruit_Tile;
class Game_Label;
class Panel;
class Stall;

// The price list: the bar over it that says what to do, and a row per fruit
// of the puzzle with its tile, its name and the price the player entered,
// coloured by the verdict on it.
class Price_List_View {
public:
    // The bar lies on the game panel above the stall; the rows come with
    // Add_List, once the stall's panel is made, so the board reads from top
    // to bottom.
    // Each row's tile shows its fruit from `pictures`.
    Price_List_View(Panel& game_panel, const Fruit_Picture_Cache& pictures);
    void Add_List(Panel& store);

    void Show(const Stall& stall);

    // A click on a row's tile, price or hint glyph.
    void On_Row_Click(std::function<void(int row)> action);

    Fruit_Tile& Tile(int row) const;
    Game_Label& Article(int row) const;
    Game_Label& Price(int row) const;
    Game_Label& Hint_Glyph(int row) const;
    const std::array<Game_Label*, Most_Kinds>& Prices() const { return prices_; }

private:
    void Build_Row(int n);

    const Fruit_Picture_Cache& pictures_;
    Game_Label* heading_ = nullptr;
    Panel* list_ = nullptr;
    std::array<Fruit_Tile*, Most_Kinds> tiles_{};
    std::array<Game_Label*, Most_Kinds> articles_{};
    std::array<Game_Label*, Most_Kinds> prices_{};
    std::array<Game_Label*, Most_Kinds> hint_glyphs_{};
};

// Where a row's tile lies in the price list, in design pixels; the keypad
// opens beside it.
QPoint Price_Tile_Place(int row);
