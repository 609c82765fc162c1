/*
 * Fruit pictures are loaded into the cache, and a cached picture is handed to a tile only when the
 * tile's fruit changes.
 */
#include "ui/widgets/picture_cache.h"

#include "data/fruit_pictures.h"
#include "data/picture_store.h"
#include "ui/widgets/fruit_tile.h"

void Fruit_Picture_Cache::Load(const std::string& prefix, int fruit)
{
    const auto index = static_cast<std::size_t>(fruit);
    // The load happens before the assignment, so a throw leaves the stored picture in place; .at
    // throws for a fruit outside the array.
    Bitmap picture = Load_Picture(prefix, Fruit_Picture_Numbers.at(index));
    pictures_.at(index) = std::move(picture);
}

void Show_Fruit(Fruit_Tile& tile, std::optional<int> fruit, const Fruit_Picture_Cache& pictures)
{
    if (!fruit || tile.Fruit() == *fruit)
        return;
    tile.Set_Picture(pictures.Picture(*fruit), *fruit);
}
