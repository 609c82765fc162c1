#pragma once

#include <array>
#include <cstdint>
#include <string>

// One fruit of the stall. Prices are tenths of a zloty.
struct R_PriceList {
    std::int32_t Nr_Pict;    // picture number in the picture store
    std::int32_t Price_From; // range of drawn prices before rounding
    std::int32_t Price_To;
    std::string Article;     // text of the price-list row
};

// The twelve fruits, addressed by the letters "A" … "L".
extern const std::array<R_PriceList, 12> PriceList;

// A drawn price rounded by the denomination setting: 0 keeps it, 1 makes it
// even, 2 and 3 take the next multiple of 5 or 10 strictly above it.
std::int32_t Round_Price(std::int32_t p, int denomination);
