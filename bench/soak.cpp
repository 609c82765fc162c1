// Soak run: plays many puzzles through the game's handlers on the shipped data,
// as a player would (start, a wrong price now and then, every right price,
// next puzzle), and prints resident memory every 1,000 puzzles. Flat figures
// mean nothing piles up from puzzle to puzzle.
//
// soak [PUZZLES [PROGRAM_FOLDER]]   (10000 and the build's game folder)
#include "core/elements.h"
#include "core/form.h"
#include "core/host.h"
#include "core/random.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Paints a flat tile of the picture's first pixel, as the core tests do, and
// counts error boxes.
class Soak_Host : public Host {
public:
    void Play_Sound(const std::string&) override {}
    void Show_Message(const std::string&, const std::string&) override {}
    void Show_Error(const std::string& message) override
    {
        if (errors++ == 0)
            std::fprintf(stderr, "first error: %s\n", message.c_str());
    }
    Screen_Metrics Screen() override { return {1024, 768, 96}; }
    void Paint_Tile(Picture& slot, const Bitmap& picture, int size) override
    {
        Bitmap tile;
        tile.width = size;
        tile.height = size;
        tile.pixels.assign(std::size_t(size) * size, picture.Empty() ? 0 : picture.pixels[0]);
        slot.Set_Pixels(tile);
    }
    void Set_Focus(Element&) override {}
    void Close_Window() override {}
    std::uint32_t Clock_Seed() override { return ++seed; }

    long errors = 0;
    std::uint32_t seed = 1;
};

long Status_Kilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, key.size(), key) == 0)
            return std::atol(line.c_str() + key.size());
    }
    return -1;
}

class Player {
public:
    Player(Soak_Host& host, const std::string& folder) : form_(host, folder)
    {
        form_.Dispatch([this] { form_.FormCreate(); });
    }

    void Click(Element& element)
    {
        form_.Dispatch([this, &element] { form_.Click(element); });
    }

    // Stops any game, chooses the mode and level button, presses start.
    void Start_Game(bool play_mode, int level_button)
    {
        if (form_.tb_Start->Down())
            Click(*form_.tb_Start);
        if (form_.tb_Warm_Play->Down() != play_mode)
            Click(*form_.tb_Warm_Play);
        Click(form_.Level_Button(level_button));
        Click(*form_.tb_Start);
    }

    // A puzzle is on the board with its prices still to find.
    bool Puzzle_Open() const
    {
        bool running = form_.Game.State == State_Code::Untimed || form_.Game.State == State_Code::Timed;
        return running && form_.Z_Shop.NoPrices[0];
    }

    // Enters every price, the first one wrong first when `wrong_first`.
    void Solve(bool wrong_first)
    {
        for (int row = 0; row < form_.Z_Shop.F_Count; ++row) {
            const auto r = static_cast<std::size_t>(row);
            const int right = form_.Z_Shop.Prices[r] / 10;
            if (wrong_first && row == 0)
                Enter(row, (right + 1) % 10);
            if (form_.Z_Shop.NoPrices[r])
                Enter(row, right);
        }
    }

    // Asks for the next puzzle of the level, as a click on the result line
    // and one clock tick do.
    void Next()
    {
        Click(*form_.l_Result);
        form_.Dispatch([this] { form_.Timer_Tick(*form_.t_Game); });
    }

private:
    void Enter(int row, int digit)
    {
        Click(*form_.l_Price[static_cast<std::size_t>(row)]);
        Click(*form_.sb_Digit[static_cast<std::size_t>(digit)]);
    }

    T_Form form_;
};

} // namespace

int main(int argc, char** argv)
{
    const long puzzles = argc > 1 ? std::atol(argv[1]) : 10000;
    const std::string folder = argc > 2 ? std::string(argv[2]) + "/" : KRAMIKON_GAME_DIR;
    Randomize(1);
    Soak_Host host;
    Player player(host, folder);
    const auto start = std::chrono::steady_clock::now();
    std::printf("%8s %10s %10s %8s %8s\n", "puzzles", "VmRSS kB", "VmHWM kB", "seconds", "errors");
    long solved = 0;
    long games = 0;
    while (solved < puzzles) {
        // A new game every 25 puzzles, over both modes and all seven levels;
        // also whenever the level has run out of puzzles or time.
        if (solved % 25 == 0 || !player.Puzzle_Open()) {
            const long level = games++ % 14;
            player.Start_Game(level >= 7, static_cast<int>(level % 7));
            if (!player.Puzzle_Open()) {
                std::fprintf(stderr, "no puzzle after starting level %ld\n", level);
                return 1;
            }
        }
        player.Solve(solved % 7 == 3);
        ++solved;
        if (solved % 1000 == 0) {
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%8ld %10ld %10ld %8.1f %8ld\n", solved, Status_Kilobytes("VmRSS"),
                        Status_Kilobytes("VmHWM"), seconds, host.errors);
            std::fflush(stdout);
        }
        player.Next();
    }
    std::printf("%ld puzzles in %ld games\n", solved, games);
    return host.errors == 0 ? 0 : 1;
}
