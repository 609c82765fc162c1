#pragma once

#include "core/puzzle.h"
#include "data/catalogue_file.h"

#include <array>

class Fruit_Picture_Cache;
class Fruit_Tile;
class Game_Label;
class Panel;
class Stall;

// The customers: a row each with its number, its basket of fruit tiles and
// the basket's total, named for a screen reader as one line.
class Customers_View {
public:
    // The baskets' tiles show their fruit from `pictures`.
    Customers_View(Panel& store, const Fruit_Picture_Cache& pictures);

    void Show(const Stall& stall);

    Fruit_Tile& Basket_Slot(Slot_Group customer, int place) const;
    Game_Label& Number(int customer) const;
    Game_Label& Total(int customer) const;

private:
    void Build_Row(int n);

    const Fruit_Picture_Cache& pictures_;
    Panel* customers_ = nullptr;
    std::array<Panel*, Most_Kinds> rows_{};
    std::array<Panel*, Most_Kinds> baskets_{};
    std::array<Game_Label*, Most_Kinds> numbers_{};
    std::array<std::array<Fruit_Tile*, Basket_Places>, Most_Kinds> slots_{};
    std::array<Game_Label*, Most_Kinds> totals_{};
};
