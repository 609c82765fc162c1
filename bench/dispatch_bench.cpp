// One clock tick through the window's dispatch when nothing changes: the
// handler, the status refresh and the widget sync. This is the game's
// steady cost ten times a second.
#include "bench/bench_host.h"
#include "core/form.h"
#include "ui/uGame.h"

#include <benchmark/benchmark.h>

namespace {

void Idle_Tick(benchmark::State& state)
{
    Bench_Host host;
    T_Form form(host, KRAMIKON_GAME_DIR);
    Game_Window window(form);
    window.Dispatch([&] { form.FormCreate(); });
    window.Dispatch([&] { form.Show_Game_Panel(); });
    for (auto _ : state)
        window.Dispatch([&] { form.Timer_Tick(*form.t_Game); });
}
BENCHMARK(Idle_Tick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void Tick_During_A_Solved_Timed_Puzzle(benchmark::State& state)
{
    Bench_Host host;
    T_Form form(host, KRAMIKON_GAME_DIR);
    Game_Window window(form);
    window.Dispatch([&] { form.FormCreate(); });
    window.Dispatch([&] { form.Show_Game_Panel(); });
    window.Dispatch([&] {
        form.Click(*form.tb_Warm_Play);
        form.Click(*form.tb_Start);
        form.Game.State = State_Code::Solved;
    });
    for (auto _ : state)
        window.Dispatch([&] { form.Timer_Tick(*form.t_Game); });
    if (host.errors != 0)
        state.SkipWithError("the game did not start");
}
BENCHMARK(Tick_During_A_Solved_Timed_Puzzle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
