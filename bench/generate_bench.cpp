// How long kramikon-teacher takes to make a whole catalogue, and to check
// one. The seed changes from one catalogue to the next: the riddles' searches
// cost more for some seeds than for others, so the slowest is kept too.
#include "puzzle_set/catalogue_generator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

void Generate_Whole_Catalogue(benchmark::State& state)
{
    std::uint64_t seed = 0;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Generate_Catalogue(seed++));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
    }
    state.counters["slowest_ms"] = slowest * 1000;
}
BENCHMARK(Generate_Whole_Catalogue)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void Check_Whole_Catalogue(benchmark::State& state)
{
    std::vector<std::string> lines;
    for (const Catalogue_Entry& puzzle : Generate_Catalogue(1))
        lines.push_back(Catalogue_Text_Line(puzzle));
    for (auto _ : state)
        benchmark::DoNotOptimize(Check_Catalogue(lines));
}
BENCHMARK(Check_Whole_Catalogue)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
