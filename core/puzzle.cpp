#include "core/puzzle.h"

#include "core/random.h"

#include <numeric>

std::int32_t Puzzle::Total(int customer) const
{
    const auto& prices = Bask_Price[static_cast<std::size_t>(customer)];
    return std::accumulate(prices.begin(), prices.end(), std::int32_t{0});
}

std::string Choose_Fruits(int kinds, const Construction_Settings& settings, Random_Generator& random)
{
    std::string fruits = "ABCDEFGHIJKL";
    if (!settings.random_fruits)
        return fruits.substr(0, Most_Kinds) + ' ';
    std::string shuffled;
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
        const R_PriceList& e = PriceList[static_cast<std::size_t>(Fruit_Of(fruits[static_cast<std::size_t>(i)]))];
        std::int32_t p = e.Price_From + random.Random(e.Price_To - e.Price_From + 1);
        prices[static_cast<std::size_t>(i)] = Round_Price(p, denomination);
    }
    return prices;
}

void Fill_Baskets(Puzzle& puzzle, const Catalogue_Puzzle& line)
{
    // Only the customers shown get their pieces: a hidden one's counts may be
    // anything, and paying for them could fill the memory.
    for (std::string& basket : puzzle.Baskets)
        basket.clear();
    for (int c = 0; c < puzzle.F_Count; ++c) {
        std::string& basket = puzzle.Baskets[static_cast<std::size_t>(c)];
        for (int kind = 0; kind < Most_Kinds; ++kind) {
            int count = line.Counts[static_cast<std::size_t>(c)][static_cast<std::size_t>(kind)];
            if (count > 0)
                basket.append(static_cast<std::size_t>(count), puzzle.SetFruits[static_cast<std::size_t>(kind)]);
        }
    }
    for (auto& row : puzzle.Bask_Price)
        row.fill(0);
    for (int c = 0; c < puzzle.F_Count; ++c) {
        const std::string& basket = puzzle.Baskets[static_cast<std::size_t>(c)];
        for (std::size_t i = 0; i < basket.size(); ++i)
            puzzle.Bask_Price[static_cast<std::size_t>(c)][i] = puzzle.Prices[puzzle.SetFruits.find(basket[i])];
    }
}

Puzzle Build_Puzzle(const Catalogue_Puzzle& line, const Construction_Settings& settings, Random_Generator& random)
{
    Puzzle puzzle;
    puzzle.F_Count = line.Kinds;
    puzzle.SetFruits = Choose_Fruits(line.Kinds, settings, random);
    puzzle.Prices = Set_Prices(puzzle.SetFruits, line.Kinds, settings.denomination, random);
    Fill_Baskets(puzzle, line);
    return puzzle;
}
