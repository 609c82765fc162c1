/*
 * Settles the seed of a command that draws. Choose_Seed parses a typed --seed with Read_Seed and
 * keeps its digits as typed, or draws one with Fresh_Seed and reports it on standard error. A
 * typed seed may go up to `most`, while a drawn one is also capped at Most_Fresh_Seed.
 */
#include "teacher/teacher_seed.h"

#include "teacher/teacher_usage.h"

#include <QCommandLineParser>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <random>

namespace {

std::optional<std::uint64_t> Read_Seed(const QString& text, std::uint64_t most)
{
    // toULongLong alone would also take blanks and a sign.
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    bool read = false;
    const std::uint64_t seed = text.toULongLong(&read);
    // toULongLong sets `read` to false past 64 bits; "4294967296" with `most` 4294967295 is read
    // but fails the bound.
    if (!read || seed > most)
        return std::nullopt;
    return seed;
}

std::uint64_t Fresh_Seed(std::uint64_t most)
{
    std::random_device device;
    const std::uint64_t drawn = (static_cast<std::uint64_t>(device()) << 32) | device();
    const std::uint64_t seed =
        drawn ^ static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // With `most` 4294967295 the modulus is 1000000, so a drawn 12345678 becomes 345678.
    return seed % (std::min(most, Most_Fresh_Seed) + 1);
}

} // namespace

std::optional<Chosen_Seed> Choose_Seed(const QCommandLineParser& parser, const QCommandLineOption& option,
                                       std::uint64_t most)
{
    if (!parser.isSet(option)) {
        const std::uint64_t seed = Fresh_Seed(most);
        std::fprintf(stderr, "ziarno: %" PRIu64 "\n", seed);
        return Chosen_Seed{seed, std::to_string(seed)};
    }
    const QString typed = parser.value(option);
    std::optional<std::uint64_t> seed = Read_Seed(typed, most);
    if (!seed) {
        Usage_Failure("ziarno „" + typed + "” nie jest liczbą całkowitą od 0 do " + QString::number(most));
        return std::nullopt;
    }
    // The typed text is kept, not the number: "007" gives value 7 and text "007".
    return Chosen_Seed{*seed, typed.toStdString()};
}
