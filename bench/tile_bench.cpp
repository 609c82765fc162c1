// Building a three-fruit puzzle with three full baskets reads, decodes and
// paints 27 tiles from the shipped picture store; these measure that and its
// parts.
#include "bench/bench_host.h"
#include "core/form.h"
#include "core/price_list.h"
#include "data/picture_store.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const std::string Store = std::string(KRAMIKON_GAME_DIR) + "Base/";

// Every basket full: 3 + 3 + 2, 2 + 3 + 3, 3 + 2 + 3 pieces.
const char* Full_Puzzle = "    0    3    0    3    3    2    2    3    3    3    2    3";

void Build_Full_Puzzle(benchmark::State& state)
{
    Bench_Host host;
    T_Form form(host, KRAMIKON_GAME_DIR);
    form.FormCreate();
    form.lb_Store->Set_Lines({Full_Puzzle});
    form.lb_Store->Set_Item_Index(0);
    for (auto _ : state)
        form.New_Puzzle(1);
    if (host.errors != 0 || !form.Basket_Slots[2][7]->Visible())
        state.SkipWithError("the puzzle was not built");
}
BENCHMARK(Build_Full_Puzzle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void One_Tile(benchmark::State& state)
{
    Bench_Host host;
    Picture slot("i_01", nullptr);
    for (auto _ : state)
        host.Paint_Tile(slot, Load_Picture(Store, PriceList[7].Nr_Pict), 36);
}
BENCHMARK(One_Tile)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void Read_And_Decode(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Load_Picture(Store, PriceList[7].Nr_Pict));
}
BENCHMARK(Read_And_Decode)->Unit(benchmark::kMicrosecond);

void Scale(benchmark::State& state)
{
    Bitmap picture = Load_Picture(Store, PriceList[7].Nr_Pict);
    for (auto _ : state)
        benchmark::DoNotOptimize(Scale_Bicubic(picture, 36, 36));
}
BENCHMARK(Scale)->Unit(benchmark::kMicrosecond);

void Rings_And_Outline(benchmark::State& state)
{
    QImage tile(36, 36, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPen pen(QColor(0xBB, 0xBB, 0xBB));
    for (auto _ : state) {
        Draw_Tile_Mask(tile, 36, QColor(0xEB, 0xEB, 0xDF));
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
        QPainter painter(&tile);
        painter.setPen(Qt::red);
        painter.drawPoint(1, 1);
    }
}
BENCHMARK(Painter_Only)->Unit(benchmark::kMicrosecond);

} // namespace
