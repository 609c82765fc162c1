#pragma once

#include "core/price_list.h"
#include "data/bitmap.h"

#include <array>
#include <optional>
#include <string>

// The fruit pictures read from the picture store, one for each fruit, kept
// for the board's tiles. The host fills it when the rules ask for a fruit;
// the window only reads it.
class Fruit_Picture_Cache {
public:
    // Reads the picture of `fruit` (0 … 11) from the store whose files start
    // with `prefix` and keeps it in place of the one read before. Throws
    // Kramikon_Error when it cannot be read, keeping the old one.
    void Load(const std::string& prefix, int fruit);
    // The picture read last for `fruit`; empty before the first read.
    const Bitmap& Picture(int fruit) const { return pictures_.at(static_cast<std::size_t>(fruit)); }

private:
    std::array<Bitmap, Fruit_Count> pictures_;
};

class Fruit_Tile;

// Shows `fruit` on `tile` from `pictures`. An empty slot keeps its picture,
// hidden; a tile that shows its fruit already is not painted again.
void Show_Fruit(Fruit_Tile& tile, std::optional<int> fruit, const Fruit_Picture_Cache& pictures);
