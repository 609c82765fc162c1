#pragma once

#include <cstdint>
#include <optional>

class QCommandLineOption;
class QCommandLineParser;

// The seed of a command that draws: the one given with `option`, a whole
// number from 0 to `most`, or without the option a fresh one, told on
// standard error as "ziarno: N" so that the same draw can be made again. No
// value when the one given is no such number (that is reported).
std::optional<std::uint64_t> Choose_Seed(const QCommandLineParser& parser, const QCommandLineOption& option,
                                         std::uint64_t most);
