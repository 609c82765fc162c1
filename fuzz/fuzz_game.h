#pragma once

#include "core/host.h"

#include <cstddef>
#include <string>

// What the fuzz targets share: a host that shows nothing, and a scratch game
// installation the file readers are pointed at.

// A host on a 1024 × 768 screen at 96 ppi that drops every request.
class Null_Host : public Host {
public:
    void Play_Sound(const std::string&) override {}
    void Show_Message(const std::string&, const std::string&) override {}
    void Show_Error(const std::string&) override {}
    Screen_Metrics Screen() override { return {1024, 768, 96}; }
    void Paint_Tile(Picture&, const Bitmap&, int) override {}
    void Set_Focus(Element&) override {}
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
