#include "tests/core/fake_host.h"

#include "core/elements.h"

void Fake_Host::Paint_Tile(Picture& slot, const Bitmap& picture, int size)
{
    tiles.emplace_back(slot.Name(), picture.width);
    Bitmap tile;
    tile.width = size;
    tile.height = size;
    tile.pixels.assign(static_cast<std::size_t>(size) * size, picture.Empty() ? 0 : picture.pixels[0]);
    slot.Set_Pixels(tile);
}

std::vector<int> Fake_Host::Cues() const
{
    std::vector<int> cues;
    for (const std::string& path : sounds) {
        std::size_t slash = path.find_last_of('/');
        cues.push_back(std::stoi(path.substr(slash + 1)));
    }
    return cues;
}
