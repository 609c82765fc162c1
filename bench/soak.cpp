// Soak run: plays many puzzles through the game's handlers on the shipped data,
// as a player would (start, a wrong price now and then, every right price,
// next puzzle), and prints resident memory every 1,000 puzzles. Flat figures
// mean nothing piles up from puzzle to puzzle.
//
// soak [PUZZLES [PROGRAM_FOLDER]]   (10000 and the build's game folder)
#include "core/dispatch.h"
#include "core/host.h"
#include "core/random.h"
#include "core/stall.h"
#include "data/folders.h"
#include "data/fruit_pictures.h"
#include "data/level_file.h"
#include "data/picture_store.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Reads every picture the rules ask for, as the game does, and counts error
// boxes.
class Soak_Host : public Host {
public:
    explicit Soak_Host(std::string picture_folder) : picture_folder_(std::move(picture_folder)) {}
    void Play_Cue(Cue) override {}
    bool Exit_Marker_Present() override { return false; }
    void Load_Fruit(int fruit) override;
    void Show_Error(const std::string& message) override
    {
        if (errors++ == 0)
            std::fprintf(stderr, "first error: %s\n", message.c_str());
    }
    void Close_Window() override {}
    std::uint32_t Clock_Seed() override { return ++seed; }

    long errors = 0;
    std::uint32_t seed = 1;

private:
    std::string picture_folder_;
};

void Soak_Host::Load_Fruit(int fruit)
{
    Load_Picture(picture_folder_, Fruit_Picture_Numbers.at(static_cast<std::size_t>(fruit)));
}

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
    Player(Soak_Host& host, Random_Generator& random, const std::string& folder)
        : host_(host), folders_(Folders_Of(folder)), stall_(host, random, folders_)
    {
        Do([this] { stall_.Load_Catalogue(Read_Catalogue(folders_.catalogue)); });
        Do([this] { stall_.Load_Level_Descriptions(Read_Merchant_Threshold(folders_.level_file)); });
        Do([this] { stall_.Open(); });
    }

    // Stops any game, chooses the mode and level button, presses start.
    void Start_Game(Mode mode, int level_button)
    {
        if (stall_.Game_On())
            Do([this] { stall_.Toggle_Start(); });
        if (stall_.Chosen_Mode() != mode)
            Do([this, mode] { stall_.Choose_Mode(mode); });
        Do([this, level_button] { stall_.Choose_Level(level_button); });
        Do([this] { stall_.Toggle_Start(); });
    }

    // A puzzle is on the board with its prices still to find.
    bool Puzzle_Open() const { return stall_.Row_Takes_Price(0); }

    // Enters every price, the first one wrong first when `wrong_first`.
    void Solve(bool wrong_first)
    {
        for (int row = 0; row < stall_.Board().kinds; ++row) {
            const int right = stall_.Board().prices[static_cast<std::size_t>(row)] / 10;
            if (wrong_first && row == 0)
                Enter(row, (right + 1) % 10);
            if (stall_.Row_Takes_Price(row))
                Enter(row, right);
        }
    }

    // Asks for the next puzzle of the level, as a click on the result line
    // and one clock tick do.
    void Next()
    {
        Do([this] { stall_.Go_On(); });
        Do([this] { stall_.Tick(); });
    }

private:
    template <class Operation> void Do(Operation&& operation) { Run_Reported(host_, operation); }

    void Enter(int row, int digit)
    {
        Do([this, row] { stall_.Open_Row(row); });
        Do([this, digit] { stall_.Enter_Digit(digit); });
    }

    Soak_Host& host_;
    const Program_Folders folders_;
    Stall stall_;
};

} // namespace

int main(int argc, char** argv)
{
    const long puzzles = argc > 1 ? std::atol(argv[1]) : 10000;
    const std::string folder = argc > 2 ? std::string(argv[2]) + "/" : KRAMIKON_GAME_DIR;
    Random_Generator random(1);
    Soak_Host host(folder + "Base/");
    Player player(host, random, folder);
    const auto start = std::chrono::steady_clock::now();
    std::printf("%8s %10s %10s %8s %8s\n", "puzzles", "VmRSS kB", "VmHWM kB", "seconds", "errors");
    long solved = 0;
    long games = 0;
    while (solved < puzzles) {
        // A new game every 25 puzzles, over both modes and all seven levels;
        // also whenever the level has run out of puzzles or time.
        if (solved % 25 == 0 || !player.Puzzle_Open()) {
            const long level = games++ % 14;
            player.Start_Game(level >= 7 ? Mode::Play : Mode::Warm_Up, static_cast<int>(level % 7));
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
