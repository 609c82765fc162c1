// One clock tick through the window's dispatch: the rule, then the
// presenter over every widget. This is the game's steady cost ten times a
// second.
#include "bench/bench_host.h"
#include "core/random.h"
#include "core/stall.h"
#include "ui/game_window.h"
#include "ui/start/start_up.h"

#include <benchmark/benchmark.h>

namespace {

// The window after start-up and splash, on the shipped data.
struct Started_Game {
    Started_Game()
    {
        Open_Stall(stall, host, Folders_Of(KRAMIKON_GAME_DIR));
        window.Show_Game_Panel();
    }
    Bench_Host host{std::string(KRAMIKON_GAME_DIR) + "Base/"};
    Random_Generator random{1};
    Stall stall{host, random, Folders_Of(KRAMIKON_GAME_DIR)};
    Game_Window window{stall, host, host.pictures};
};

void Idle_Tick(benchmark::State& state)
{
    Started_Game game;
    for (auto _ : state)
        game.window.t_GameTimer();
}
BENCHMARK(Idle_Tick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void Tick_During_A_Timed_Puzzle(benchmark::State& state)
{
    Started_Game game;
    game.window.Dispatch([&] {
        game.stall.Choose_Mode(Mode::Play);
        game.stall.Toggle_Start();
    });
    for (auto _ : state)
        game.window.t_GameTimer();
    if (game.host.errors != 0)
        state.SkipWithError("the game did not start");
}
BENCHMARK(Tick_During_A_Timed_Puzzle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
