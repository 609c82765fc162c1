/*
 * Polish fruit wording is built from a table of five word forms per fruit, indexed by fruit
 * number. Each public function picks one form; Fruit_Count_Text chooses it by the count's plural
 * category from Plural_Of.
 */
#include "words/fruit_names.h"

#include "words/texts.h"

#include <array>

namespace {

// These are the forms of one fruit's name that the window's texts need.
struct Fruit_Words {
    const char* article; // "Za …", the price list's row
    const char* one;     // 1 ananas
    const char* few;     // 2 ananasy
    const char* many;    // 5 ananasów
    const char* of;      // cena ananasa
};

// Row order is fruit order 0 … 11.
const std::array<Fruit_Words, 12> Words = {{
    {"Za ananasa", "ananas", "ananasy", "ananasów", "ananasa"},
    {"Za arbuza lub melona", "arbuz", "arbuzy", "arbuzów", "arbuza"},
    {"Za banana", "banan", "banany", "bananów", "banana"},
    {"Za brzoskwinię", "brzoskwinia", "brzoskwinie", "brzoskwiń", "brzoskwini"},
    {"Za cytrynę", "cytryna", "cytryny", "cytryn", "cytryny"},
    {"Za grejpfruta", "grejpfrut", "grejpfruty", "grejpfrutów", "grejpfruta"},
    {"Za gruszkę", "gruszka", "gruszki", "gruszek", "gruszki"},
    {"Za jabłko", "jabłko", "jabłka", "jabłek", "jabłka"},
    {"Za morelę", "morela", "morele", "moreli", "moreli"},
    {"Za pomarańczę", "pomarańcza", "pomarańcze", "pomarańczy", "pomarańczy"},
    {"Za śliwkę", "śliwka", "śliwki", "śliwek", "śliwki"},
    {"Za kiść winogron", "kiść winogron", "kiście winogron", "kiści winogron", "kiści winogron"},
}};

// .at throws std::out_of_range for a fruit outside 0 … 11, so every public function here does too.
const Fruit_Words& Of(int fruit)
{
    return Words.at(static_cast<std::size_t>(fruit));
}

} // namespace

QString Article(int fruit)
{
    return QString::fromUtf8(Of(fruit).article);
}

QString Fruit_Count_Text(int fruit, std::int64_t count)
{
    const Fruit_Words& words = Of(fruit);
    const char* name = words.many;
    // A count in category One takes the singular and Few takes the few form; every other category
    // falls back to the many form.
    if (Plural_Of(count) == Plural::One)
        name = words.one;
    else if (Plural_Of(count) == Plural::Few)
        name = words.few;
    return QString::number(count) + ' ' + QString::fromUtf8(name);
}

QString Fruit_Name(int fruit)
{
    return QString::fromUtf8(Of(fruit).one);
}

QString Price_Of(int fruit)
{
    return QStringLiteral("Cena ") + QString::fromUtf8(Of(fruit).of);
}
