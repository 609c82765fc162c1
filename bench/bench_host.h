#pragma once

#include "core/host.h"
#include "data/fruit_pictures.h"
#include "data/picture_store.h"
#include "words/tile_painter.h"

#include <string>

// A host that reads and paints real tiles, as the game's does, and does
// nothing else.
class Bench_Host : public Host {
public:
    explicit Bench_Host(std::string picture_folder) : picture_folder_(std::move(picture_folder)) {}
    void Play_Sound(const std::string&) override {}
    void Draw_Fruit(Slot, int fruit) override
    {
        last_tile = Paint_Fruit_Tile(
            Load_Picture(picture_folder_, Fruit_Picture_Numbers.at(static_cast<std::size_t>(fruit))), 36);
        ++tiles;
    }
    void Show_Error(const std::string&) override { ++errors; }
    void Close_Window() override {}
    std::uint32_t Clock_Seed() override { return 1; }

    QImage last_tile;
    int tiles = 0;
    int errors = 0;

private:
    std::string picture_folder_;
};
