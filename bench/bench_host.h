#pragma once

#include "core/host.h"
#include "ui/widgets/picture_cache.h"

#include <string>

// A host that reads the real pictures into the cache the window shows them
// from, as the game's does, and does nothing else.
class Bench_Host : public Host {
public:
    explicit Bench_Host(std::string picture_folder) : picture_folder_(std::move(picture_folder)) {}
    void Play_Cue(Cue) override {}
    bool Exit_Marker_Present() override { return false; }
    void Load_Fruit(int fruit) override { pictures.Load(picture_folder_, fruit); }
    void Show_Error(const std::string&) override { ++errors; }
    void Close_Window() override {}
    std::uint32_t Clock_Seed() override { return 1; }

    Fruit_Picture_Cache pictures;
    int errors = 0;

private:
    std::string picture_folder_;
};
