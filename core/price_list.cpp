#include "core/price_list.h"

const std::array<R_PriceList, 12> PriceList = {{
    {7, 31, 79, "Za ananasa"},
    {13, 21, 49, "Za arbuza lub melona"},
    {29, 1, 29, "Za banana"},
    {77, 1, 39, "Za brzoskwinię"},
    {145, 1, 29, "Za cytrynę"},
    {293, 11, 29, "Za grejpfruta"},
    {299, 1, 39, "Za gruszkę"},
    {339, 1, 39, "Za jabłko"},
    {707, 1, 29, "Za morelę"},
    {989, 1, 29, "Za pomarańczę"},
    {1361, 1, 29, "Za śliwkę"},
    {1511, 21, 89, "Za kiść winogron"},
}};

std::int32_t Round_Price(std::int32_t p, int denomination)
{
    switch (denomination) {
    case 1: return p + p % 2;
    case 2: return p + 5 - p % 5;
    case 3: return p + 10 - p % 10;
    default: return p;
    }
}
