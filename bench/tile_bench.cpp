// Building a three-fruit puzzle with three full baskets reads and decodes
// its three pictures from the shipped picture store, and the window paints a
// tile for each of its 27 slots whose fruit changed; these measure that and
// its parts.
#include "bench/bench_host.h"
#include "core/dispatch.h"
#include "core/random.h"
#include "core/stall.h"
#include "data/fruit_pictures.h"
#include "data/picture_store.h"
#include "words/tile_painter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

// The shipped picture store that every benchmark here reads; KRAMIKON_GAME_DIR is joined to
// "Base/" with no separator, so its value must already end in one.
const std::string Store = std::string(KRAMIKON_GAME_DIR) + "Base/";
// Fruit 7's entry in Fruit_Picture_Numbers; Read_And_Decode and Scale both load this picture.
constexpr std::int32_t Apple = Fruit_Picture_Numbers[7];

// Every basket full: 3 + 3 + 2, 2 + 3 + 3, 3 + 2 + 3 pieces.
const char* const Full_Puzzle = "    0    3    0    3    3    2    2    3    3    3    2    3";

// A game folder whose catalogue is the full puzzle alone, on the shipped pictures.
std::string Full_Puzzle_Folder()
{
    namespace fs = std::filesystem;
    // A fixed name in the temporary folder, so each run rewrites the same folder rather than
    // adding a new one.
    const fs::path folder = fs::temp_directory_path() / "kramikon_bench_full_puzzle";
    fs::create_directories(folder / "Base");
    // Five-column fields: level 0, 3 kinds, an unused field, then from column 16 three counts per
    // customer, read by Fill_Baskets as 3+3+2, 2+3+3 and 3+2+3, eight pieces each.
    std::ofstream(folder / "Base" / "A.eq") << Full_Puzzle << "\n";
    // The first line of B.eq is the threshold Load_Level_Descriptions reads as an integer.
    std::ofstream(folder / "Base" / "B.eq") << "   40\n";
    // Overwriting replaces copies left by an earlier run.
    for (const char* store : {"E.bt", "D.bb"})
        fs::copy_file(Store + store, folder / "Base" / store, fs::copy_options::overwrite_existing);
    // The trailing slash lets callers append file names directly, as Base_B + "A.eq" does.
    return folder.string() + "/";
}

void Build_Full_Puzzle(benchmark::State& state)
{
    Bench_Host host(Store);
    Random_Generator random(1);
    const Program_Folders folders = Folders_Of(Full_Puzzle_Folder());
    Stall stall(host, random, folders);
    // The catalogue is loaded and the game started once, outside the timed loop, so only building
    // the puzzle is measured.
    Run_Reported(host, [&] { stall.Load_Catalogue(Read_Catalogue(folders.catalogue)); });
    Run_Reported(host, [&] { stall.Toggle_Start(); });
    for (auto _ : state)
        Run_Reported(host, [&] { stall.Play_Line(0); });
    // Run_Reported turns a thrown error into a shown message and never stops the loop, so success
    // is checked afterwards: no reported error, the third customer shown and its basket holding 3
    // + 2 + 3 = 8 pieces.
    if (host.errors != 0 || !stall.Customer_Shown(2) || stall.Board().baskets[2].size() != 8)
        state.SkipWithError("the puzzle was not built");
}
BENCHMARK(Build_Full_Puzzle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void One_Tile(benchmark::State& state)
{
    Bench_Host host(Store);
    // Loading the fruit sits inside the loop, so each iteration times loading and painting one
    // 36-pixel tile together.
    for (auto _ : state) {
        host.Load_Fruit(7);
        benchmark::DoNotOptimize(Paint_Fruit_Tile(host.pictures.Picture(7), 36));
    }
}
BENCHMARK(One_Tile)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void Read_And_Decode(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Load_Picture(Store, Apple));
}
BENCHMARK(Read_And_Decode)->Unit(benchmark::kMicrosecond);

void Scale(benchmark::State& state)
{
    // Loaded once, outside the loop, so only the conversion to an image and the smooth scaling to
    // 36 × 36 are timed.
    Bitmap picture = Load_Picture(Store, Apple);
    for (auto _ : state)
        benchmark::DoNotOptimize(Bitmap_Image(picture).scaled(36, 36, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
BENCHMARK(Scale)->Unit(benchmark::kMicrosecond);

void Rings_And_Outline(benchmark::State& state)
{
    QImage tile(36, 36, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPen pen(QColor(0xBB, 0xBB, 0xBB));
    for (auto _ : state) {
        Draw_Tile_Mask(tile, 36, QColor(0xEB, 0xEB, 0xDF));
        // A new painter is opened on every iteration, so its setup cost is part of this time;
        // Rings_Only and Painter_Only time the two parts apart.
        QPainter painter(&tile);
        Draw_Tile_Outline(painter, pen, 36);
    }
}
BENCHMARK(Rings_And_Outline)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

void Rings_Only(benchmark::State& state)
{
    QImage tile(36, 36, QImage::Format_RGB32);
    tile.fill(Qt::white);
    for (auto _ : state)
        Draw_Tile_Mask(tile, 36, QColor(0xEB, 0xEB, 0xDF));
}
BENCHMARK(Rings_Only)->Unit(benchmark::kMicrosecond);

void Painter_Only(benchmark::State& state)
{
    QImage tile(36, 36, QImage::Format_RGB32);
    tile.fill(Qt::white);
    for (auto _ : state) {
        // One point is drawn so that the painter does some work; what is measured is opening and
        // closing a painter on a 36 × 36 image.
        QPainter painter(&tile);
        painter.setPen(Qt::red);
        painter.drawPoint(1, 1);
    }
}
BENCHMARK(Painter_Only)->Unit(benchmark::kMicrosecond);

} // namespace
