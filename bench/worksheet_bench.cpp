// How long kramikon-teacher worksheet takes inside the process: the puzzles
// drawn from the shipped catalogue, the tiles read and painted, the PDF
// written. The program as a whole adds its start and Qt's (measure it with
// /usr/bin/time on build/game/kramikon-teacher).
#include "core/random.h"
#include "data/catalogue_file.h"
#include "teacher/worksheet.h"
#include "teacher/worksheet_puzzles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

void Write_Sheet(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    const std::string base = KRAMIKON_GAME_DIR "Base/";
    const std::string out = (std::filesystem::temp_directory_path() / "kramikon_bench_sheet.pdf").string();
    std::uint32_t seed = 0;
    for (auto _ : state) {
        // Each sheet read from the files, as one run of the program reads them.
        const Catalogue catalogue = Read_Catalogue(base + "A.eq");
        Random_Generator random(seed++);
        Worksheet_Content content;
        content.level = level;
        content.puzzles = Draw_Sheet_Puzzles(catalogue, level, count, random);
        Write_Worksheet(out, content, base);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out));
    std::filesystem::remove(out);
}
BENCHMARK(Write_Sheet)
    ->ArgNames({"level", "puzzles"})
    ->Args({9, 6})
    ->Args({Riddle_Level, 6})
    ->Args({0, Most_Sheet_Puzzles})
    ->Unit(benchmark::kMillisecond);

} // namespace
