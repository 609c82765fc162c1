/*
 * Builds a playable puzzle from a catalogue line in three moves: choosing the fruit letters,
 * drawing a price for each kind, then filling the customers' baskets. The first two draw from the
 * shared Random_Generator, so Build_Puzzle's fixed order makes one seed give the same puzzle every
 * time. Fill_Baskets turns each customer's counts into letters and looks up each letter's price by
 * its position in set_fruits. Total then sums one customer's basket prices.
 */
#include "core/puzzle.h"

#include "core/random.h"

#include <numeric>

std::int32_t Puzzle::Total(int customer) const
{
    const auto& prices = bask_price[static_cast<std::size_t>(customer)];
    return std::accumulate(prices.begin(), prices.end(), std::int32_t{0});
}

std::string Choose_Fruits(int kinds, const Construction_Settings& settings, Random_Generator& random)
{
    std::string fruits = "ABCDEFGHIJKL";
    // Without random fruits, no draw is made.
    if (!settings.random_fruits)
        return fruits.substr(0, Most_Kinds) + ' ';
    std::string shuffled;
    // Shuffles all twelve letters, one draw per letter, then drops random letters until kinds + 1
    // remain; for kinds 2, that is 12 + 9 draws.
    while (!fruits.empty()) {
        std::size_t at = static_cast<std::size_t>(random.Random(static_cast<std::int32_t>(fruits.size())));
        shuffled += fruits[at];
        fruits.erase(at, 1);
    }
    while (static_cast<int>(shuffled.size()) > kinds + 1)
        shuffled.erase(static_cast<std::size_t>(random.Random(static_cast<std::int32_t>(shuffled.size()))), 1);
    return shuffled + ' ';
}

std::array<std::int32_t, Most_Kinds> Set_Prices(const std::string& fruits, int kinds, Denomination denomination,
                                                 Random_Generator& random)
{
    std::array<std::int32_t, Most_Kinds> prices{};
    for (int i = 0; i < kinds; ++i) {
        const Price_Range& e = Price_Ranges[static_cast<std::size_t>(Fruit_Of(fruits[static_cast<std::size_t>(i)]))];
        // For pineapple (31 … 79), a draw of 14 gives 45, which Whole_Zloty rounds up to 50.
        std::int32_t p = e.price_from + random.Random(e.price_to - e.price_from + 1);
        prices[static_cast<std::size_t>(i)] = Round_Price(p, denomination);
    }
    return prices;
}

void Fill_Baskets(Puzzle& puzzle, const Catalogue_Puzzle& line)
{
    // Only the customers shown get their pieces: a hidden one's counts may be
    // anything, and paying for them could fill the memory.
    for (std::string& basket : puzzle.baskets)
        basket.clear();
    for (int c = 0; c < puzzle.kinds; ++c) {
        std::string& basket = puzzle.baskets[static_cast<std::size_t>(c)];
        for (int kind = 0; kind < Most_Kinds; ++kind) {
            int count = line.counts[static_cast<std::size_t>(c)][static_cast<std::size_t>(kind)];
            if (count > 0)
                basket.append(static_cast<std::size_t>(count), puzzle.set_fruits[static_cast<std::size_t>(kind)]);
        }
    }
    for (auto& row : puzzle.bask_price)
        row.fill(0);
    for (int c = 0; c < puzzle.kinds; ++c) {
        const std::string& basket = puzzle.baskets[static_cast<std::size_t>(c)];
        for (std::size_t i = 0; i < basket.size(); ++i)
            puzzle.bask_price[static_cast<std::size_t>(c)][i] = puzzle.prices[puzzle.set_fruits.find(basket[i])];
    }
}

Puzzle Build_Puzzle(const Catalogue_Puzzle& line, const Construction_Settings& settings, Random_Generator& random)
{
    Puzzle puzzle;
    puzzle.kinds = line.kinds;
    puzzle.set_fruits = Choose_Fruits(line.kinds, settings, random);
    puzzle.prices = Set_Prices(puzzle.set_fruits, line.kinds, settings.denomination, random);
    Fill_Baskets(puzzle, line);
    return puzzle;
}
