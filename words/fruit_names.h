#pragma once

#include <QString>

#include <cstdint>

// The fruits' names in Polish, by fruit 0 … 11 (the letters "A" … "L").

// The price list's text: "Za ananasa".
QString Article(int fruit);
// A count of a fruit with the right form of its name: "1 ananas",
// "2 ananasy", "5 ananasów".
QString Fruit_Count_Text(int fruit, std::int64_t count);
// The name on its own, as a picture of it is called: "ananas".
QString Fruit_Name(int fruit);
// "Cena ananasa".
QString Price_Of(int fruit);
