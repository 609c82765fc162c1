// How long kramikon-teacher takes to make a whole catalogue, and to check
// one and the largest a data file may be. The seed changes from one catalogue to the next: the riddles' searches
// cost more for some seeds than for others, so the slowest is kept too.
#include "puzzle_set/catalogue_generator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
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

// A set as large as a data file may be (1 MiB), of puzzles drawn at random
// on every level: the search behind each difficulty is most of check's time.
std::vector<std::string> Largest_Set()
{
    constexpr std::size_t Most_Bytes = std::size_t(1) << 20;
    std::mt19937 draw(1);
    auto count = [&](int most) { return static_cast<int>(draw() % static_cast<unsigned>(most + 1)); };
    std::vector<std::string> lines;
    std::size_t bytes = 0;
    while (bytes + Line_Width + 1 <= Most_Bytes) {
        Catalogue_Entry puzzle;
        puzzle.level = count(Level_Count - 1);
        puzzle.kinds = Least_Kinds + count(Most_Kinds - Least_Kinds);
        for (int customer = 0; customer < puzzle.kinds; ++customer) {
            Basket& basket = puzzle.baskets[static_cast<std::size_t>(customer)];
            do {
                for (int kind = 0; kind < puzzle.kinds; ++kind)
                    basket[static_cast<std::size_t>(kind)] = count(Basket_Places / 2);
            } while (std::accumulate(basket.begin(), basket.end(), 0) == 0);
        }
        lines.push_back(Catalogue_Text_Line(puzzle));
        bytes += lines.back().size() + 1;
    }
    return lines;
}

void Check_Largest_Set(benchmark::State& state)
{
    const std::vector<std::string> lines = Largest_Set();
    for (auto _ : state)
        benchmark::DoNotOptimize(Check_Catalogue(lines));
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(Check_Largest_Set)->Unit(benchmark::kMillisecond)->Iterations(3);

// A 1 MiB set of distinct three-fruit puzzles with no basket of a single
// kind, all on one play level: no difficulty is shared, and nearly every
// search runs to its bound, which is the most a set this large can cost.
std::vector<std::string> Distinct_Three_Fruit_Set()
{
    constexpr std::size_t Most_Bytes = std::size_t(1) << 20;
    std::vector<Basket> mixed;
    for (int a = 0; a <= Basket_Places; ++a)
        for (int b = 0; a + b <= Basket_Places; ++b)
            for (int c = 0; a + b + c <= Basket_Places; ++c)
                if ((a != 0) + (b != 0) + (c != 0) >= 2)
                    mixed.push_back({a, b, c});
    std::mt19937 draw(3);
    std::set<std::array<Basket, 3>> taken;
    std::vector<std::string> lines;
    for (std::size_t bytes = 0; bytes + Line_Width + 1 <= Most_Bytes;) {
        Catalogue_Entry puzzle;
        puzzle.level = First_Play_Level + 5;
        puzzle.kinds = 3;
        for (Basket& basket : puzzle.baskets)
            basket = mixed[draw() % mixed.size()];
        if (Determinant(puzzle) == 0 || !taken.insert(Canonical_Baskets(puzzle)).second)
            continue;
        lines.push_back(Catalogue_Text_Line(puzzle));
        bytes += lines.back().size() + 1;
    }
    return lines;
}

// Time on the CPU, which the check must keep under 2 s on one core.
void Check_Distinct_Three_Fruit_Set(benchmark::State& state)
{
    const std::vector<std::string> lines = Distinct_Three_Fruit_Set();
    for (auto _ : state)
        benchmark::DoNotOptimize(Check_Catalogue(lines));
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(Check_Distinct_Three_Fruit_Set)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
