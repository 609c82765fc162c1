#!/usr/bin/env python3
"""The naming check itself: on a small tree of planted names it reports
exactly the names that break the style, and passes the ones that keep it.

    naming_test.py NAMING_PY"""
import json
import pathlib
import subprocess
import sys
import tempfile

PLANTED = """\
#include <array>
namespace stall_rules {
const std::array<int, 2> LevelPoints = {1, 2};
const std::array<int, 2> Level_Points = {1, 2};
constexpr int Max_Level_12 = 12;
enum class Slot_Group { Customer_1, PriceList };
struct Row { int price_box; int PriceBox; };
class Game_Window {
public:
    void tb_StartClick();
    void tb_Anything();
    void Level_Click(int button);
    void Show_All(int badParam);
    int size() const;
private:
    int merchant_;
    int merchant;
};
void Play_All() { int points = 0; int Points = points; (void)Points; }
}
"""
# What the check must name, and nothing else.
EXPECTED = {"LevelPoints", "PriceList", "PriceBox", "tb_Anything", "badParam", "merchant", "Points"}


def main():
    naming = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        (root / "core").mkdir()
        (root / "build").mkdir()
        source = root / "core" / "planted.cpp"
        source.write_text(PLANTED)
        command = f"/usr/bin/c++ -std=c++17 -I{root} -o planted.o -c {source}"
        (root / "build" / "compile_commands.json").write_text(
            json.dumps([{"directory": str(root / "build"), "file": str(source), "command": command}]))
        result = subprocess.run([sys.executable, naming, str(root / "build"), str(root)],
                                capture_output=True, text=True)
    reported = {line.split("'")[1] for line in result.stdout.splitlines() if "breaks the naming style" in line}
    print(result.stdout, end="")
    if result.returncode != 1 or reported != EXPECTED:
        print(f"exit {result.returncode}; missed {sorted(EXPECTED - reported)}, "
              f"wrongly named {sorted(reported - EXPECTED)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
