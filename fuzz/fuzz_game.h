#pragma once

#include "core/host.h"

#include <cstddef>
#include <string>

// What the fuzz targets share: a host that shows nothing, and a scratch game
// installation the file readers are pointed at.

// A host that drops every request but reads each fruit it is asked to
// load, as the game's does.
class Null_Host : public Host {
public:
    void Play_Cue(Cue) override {}
    bool Exit_Marker_Present() override { return false; }
    void Load_Fruit(int fruit) override;
    void Show_Error(const std::string&) override {}
    void Close_Window() override {}
    std::uint32_t Clock_Seed() override { return 1; }
};

// A program folder with Base/, Sound/ and Work/ in a temporary folder made on
// first use and removed at exit; it ends in a separator. Base/ holds a small
// picture store with a 1 × 1 picture for every fruit.
const std::string& Scratch_Program_Folder();

// Replaces the file at `path` with `size` bytes.
void Write_File(const std::string& path, const unsigned char* bytes, std::size_t size);
void Write_File(const std::string& path, const std::string& text);

// A catalogue with one two-kind and one three-kind puzzle on every level.
std::string Small_Catalogue_Text();
