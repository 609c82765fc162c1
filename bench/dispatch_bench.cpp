// One clock tick through the window's dispatch when nothing changes: the
// handler, the status refresh and the widget sync. This is the game's
// steady cost ten times a second.
#include "bench/bench_host.h"
#include "core/form.h"
#include "ui/uGame.h"

#include <benchmark/benchmark.h>

namespace {

// The window after start-up and splash, on the shipped data.
struct Started_Game {
    Started_Game()
    {
        window.Dispatch([this] { form.FormCreate(); });
        window.Dispatch([this] { form.Show_Game_Panel(); });
    }
    Bench_Host host;
    T_Form form{host, KRAMIKON_GAME_DIR};
    Game_Window window{form};
};

void Idle_Tick(benchmark::State& state)
{
    Started_Game game;
    T_Form& form = game.form;
    Game_Window& window = game.window;
    for (auto _ : state)
        window.Dispatch([&] { form.Timer_Tick(*form.t_Game); });
}
BENCHMARK(Idle_Tick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void Tick_During_A_Solved_Timed_Puzzle(benchmark::State& state)
{
    Started_Game game;
    T_Form& form = game.form;
    Game_Window& window = game.window;
    window.Dispatch([&] {
        form.Click(*form.tb_Warm_Play);
        form.Click(*form.tb_Start);
        form.Game.State = State_Code::Solved;
    });
    for (auto _ : state)
        window.Dispatch([&] { form.Timer_Tick(*form.t_Game); });
    if (game.host.errors != 0)
        state.SkipWithError("the game did not start");
}
BENCHMARK(Tick_During_A_Solved_Timed_Puzzle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
