#include "tests/core/fake_host.h"

#include "data/fruit_pictures.h"
#include "data/picture_store.h"

void Fake_Host::Load_Fruit(int fruit)
{
    if (!picture_folder.empty())
        Load_Picture(picture_folder, Fruit_Picture_Numbers.at(static_cast<std::size_t>(fruit)));
    loaded.push_back(fruit);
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
