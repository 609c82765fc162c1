/*
 * Records every fruit load, reading its picture from the store only when a picture folder is set,
 * and looks for the exit marker in the work folder.
 */
#include "tests/core/fake_host.h"

#include "data/folders.h"
#include "data/fruit_pictures.h"
#include "data/picture_store.h"

void Fake_Host::Load_Fruit(int fruit)
{
    if (!picture_folder.empty())
        Load_Picture(picture_folder, Fruit_Picture_Numbers.at(static_cast<std::size_t>(fruit)));
    loaded.push_back(fruit);
}

bool Fake_Host::Exit_Marker_Present()
{
    return !work_folder.empty() && File_Exists(work_folder + "A.txt");
}
