#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QCommandLineOption;
class QCommandLineParser;

// A seed and its digits as the teacher typed them (leading zeros too), so a
// sheet shows the very word to type again.
struct Chosen_Seed {
    std::uint64_t value = 0;
    std::string text;
};

// Fresh seeds have at most six digits, short enough to copy from a sheet to a
// board; any seed up to a command's largest is still read, so that a sheet
// printed with a longer one can be made again.
constexpr std::uint64_t Most_Fresh_Seed = 999999;

// The seed of a command that draws: the one given with `option`, a whole
// number from 0 to `most`, or without the option a fresh one, told on
// standard error as "ziarno: N" so that the same draw can be made again. No
// value when the one given is no such number (that is reported).
std::optional<Chosen_Seed> Choose_Seed(const QCommandLineParser& parser, const QCommandLineOption& option,
                                       std::uint64_t most);
