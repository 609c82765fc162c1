#pragma once

#include "core/elements.h"
#include "core/host.h"
#include "ui/tile_painter.h"

// A host that paints real tiles and does nothing else.
class Bench_Host : public Host {
public:
    void Play_Sound(const std::string&) override {}
    void Show_Message(const std::string&, const std::string&) override {}
    void Show_Error(const std::string&) override { ++errors; }
    Screen_Metrics Screen() override { return {1024, 768, 96}; }
    void Paint_Tile(Picture& slot, const Bitmap& picture, int size) override
    {
        slot.Set_Pixels(Paint_Fruit_Tile(picture, size));
    }
    void Set_Focus(Element&) override {}
    void Close_Window() override {}
    std::uint32_t Clock_Seed() override { return 1; }

    int errors = 0;
};
