#pragma once

#include "tests/support/catalogue_line.h"
#include "tests/support/scratch_folder.h"

#include <cstdint>
#include <string>

// A game installation in a fresh temporary folder: Base/, Sound/ and Work/
// beside an imagined program file. Removed with the object.
class Game_Folder {
public:
    Game_Folder();

    // The program folder, ending in a separator.
    const std::string& Path() const { return folder_.Path(); }
    void Write(const std::string& relative, const std::string& content) const { folder_.Write(relative, content); }
    void Remove(const std::string& relative) const { folder_.Remove(relative); }
    // The picture store with the twelve fruits, each a flat colour of its own
    // (Fruit_Colour), or without the fruit `missing` (-1: none missing).
    void Write_Pictures(int missing = -1) const;

private:
    Scratch_Folder folder_;
};

// The colour of fruit k (0 … 11) in the fixture picture store.
std::uint32_t Fruit_Colour(int k);

// Two puzzles on every level: a two-kind one and a three-kind one.
std::string Small_Catalogue();
