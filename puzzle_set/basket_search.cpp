// The search keeps each state in 24 bytes without a pointer: a large set
// makes millions of states, and sorting and comparing such small blocks
// is what keeps checking one within a couple of seconds.
#include "puzzle_set/basket_search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

constexpr int Most_Added_Pieces = 2 * Basket_Places;
// Three customers' baskets and one more per operation.
constexpr std::size_t Most_Rows = 3 + Most_Search_Operations;
static_assert(Most_Rows == 11, "a state fills three words");

// A basket's counts, five bits each: no basket of the search holds more
// than Most_Added_Pieces pieces, so no count passes 16.
using Code = std::uint16_t;
constexpr int Count_Bits = 5;
constexpr Code Count_Mask = (1u << Count_Bits) - 1;

int Count(Code code, int kind) { return (code >> (Count_Bits * kind)) & Count_Mask; }

Code Coded(int a, int b, int c)
{
    return static_cast<Code>(a | (b << Count_Bits) | (c << (2 * Count_Bits)));
}

int Pieces(Code code) { return Count(code, 0) + Count(code, 1) + Count(code, 2); }

int Kinds_In(Code code)
{
    return (Count(code, 0) != 0 ? 1 : 0) + (Count(code, 1) != 0 ? 1 : 0) + (Count(code, 2) != 0 ? 1 : 0);
}

int Kind_Of(Code single) { return Count(single, 0) != 0 ? 0 : Count(single, 1) != 0 ? 1 : 2; }

// What is still unknown in each basket, sorted, the unused places 0, and one
// bit per fruit kind whose price is found: equal states are equal bytes.
struct State {
    std::array<Code, Most_Rows> rows{};
    std::uint8_t size = 0;
    std::uint8_t known = 0;

    const Code* begin() const { return rows.data(); }
    const Code* end() const { return rows.data() + size; }
    bool Holds(Code basket) const { return std::find(begin(), end(), basket) != end(); }
    void Push(Code basket) { rows[size++] = basket; }
    // Keeps the rows sorted, without the sort a whole settling makes.
    void Insert(Code basket)
    {
        Code* at = std::upper_bound(rows.data(), rows.data() + size, basket);
        std::copy_backward(at, rows.data() + size, rows.data() + size + 1);
        *at = basket;
        ++size;
    }
};
static_assert(sizeof(State) == 2 * Most_Rows + 2, "a state's bytes are its value");

// A state's bytes as three words, to compare and hash them at once.
using Words = std::array<std::uint64_t, sizeof(State) / sizeof(std::uint64_t)>;
static_assert(sizeof(Words) == sizeof(State), "a state is whole words");

Words Words_Of(const State& state)
{
    Words words;
    std::memcpy(words.data(), &state, sizeof(State));
    return words;
}

bool operator==(const State& a, const State& b) { return Words_Of(a) == Words_Of(b); }

bool Gives_Price(Code basket, const Basket_Moves& moves)
{
    return Kinds_In(basket) == 1 && (moves.most_read == 0 || Pieces(basket) <= moves.most_read);
}

// Reads every price a basket gives on its own and takes it off all baskets.
void Settle(State& state, const Basket_Moves& moves)
{
    for (;;) {
        const Code* single = std::find_if(state.begin(), state.end(), [&](Code c) { return Gives_Price(c, moves); });
        if (single == state.end())
            break;
        const int kind = Kind_Of(*single);
        state.known |= static_cast<std::uint8_t>(1u << kind);
        const Code keep = static_cast<Code>(~(Count_Mask << (Count_Bits * kind)));
        std::uint8_t size = 0;
        for (std::uint8_t row = 0; row < state.size; ++row) {
            const Code rest = state.rows[row] & keep;
            state.rows[row] = 0;
            if (rest != 0)
                state.rows[size++] = rest;
        }
        state.size = size;
    }
    Code* first = state.rows.data();
    std::sort(first, first + state.size);
    Code* last = std::unique(first, first + state.size);
    std::fill(last, first + state.size, Code{0});
    state.size = static_cast<std::uint8_t>(last - first);
}

void Add_Quotients(Code basket, bool every_divisor, std::vector<Code>& out)
{
    const int greatest = std::gcd(std::gcd(Count(basket, 0), Count(basket, 1)), Count(basket, 2));
    for (int divisor = every_divisor ? 2 : greatest; divisor <= greatest; ++divisor)
        if (divisor > 1 && greatest % divisor == 0)
            out.push_back(Coded(Count(basket, 0) / divisor, Count(basket, 1) / divisor, Count(basket, 2) / divisor));
}

// No count carries into the next: the sum holds at most 16 pieces.
void Add_Sum(Code a, Code b, std::vector<Code>& out)
{
    if (Pieces(a) + Pieces(b) <= Most_Added_Pieces)
        out.push_back(static_cast<Code>(a + b));
}

// `a` less `b` as many times as it goes, or as the moves allow (b is never
// empty, so this ends).
void Add_Differences(Code a, Code b, int most_times, std::vector<Code>& out)
{
    int rest[3] = {Count(a, 0), Count(a, 1), Count(a, 2)};
    const int less[3] = {Count(b, 0), Count(b, 1), Count(b, 2)};
    for (int times = 1; most_times == 0 || times <= most_times; ++times) {
        for (int kind = 0; kind < 3; ++kind)
            rest[kind] -= less[kind];
        if (rest[0] < 0 || rest[1] < 0 || rest[2] < 0)
            return;
        if (rest[0] + rest[1] + rest[2] > 0)
            out.push_back(Coded(rest[0], rest[1], rest[2]));
    }
}

void Next_Baskets(const State& state, const Basket_Moves& moves, std::vector<Code>& out)
{
    out.clear();
    for (std::size_t i = 0; i < state.size; ++i) {
        Add_Quotients(state.rows[i], moves.every_divisor, out);
        for (std::size_t j = moves.self_sums ? i : i + 1; j < state.size; ++j)
            Add_Sum(state.rows[i], state.rows[j], out);
        for (std::size_t j = 0; j < state.size; ++j)
            if (j != i)
                Add_Differences(state.rows[i], state.rows[j], moves.most_times, out);
    }
}

State Start(const Catalogue_Entry& puzzle, const Basket_Moves& moves)
{
    State start;
    for (int customer = 0; customer < puzzle.kinds; ++customer) {
        const Basket& basket = puzzle.baskets[customer];
        const Code code = Coded(basket[0], basket[1], puzzle.kinds == 3 ? basket[2] : 0);
        if (code != 0)
            start.Push(code);
    }
    Settle(start, moves);
    return start;
}

State With(const State& state, Code basket, const Basket_Moves& moves)
{
    State after = state;
    if (!Gives_Price(basket, moves)) {
        // A settled state holds no basket a price is read from: nothing to settle.
        after.Insert(basket);
        return after;
    }
    after.Push(basket);
    Settle(after, moves);
    return after;
}

// The price of one piece of `kind`, as a basket.
Code Single_Piece(int kind) { return static_cast<Code>(1u << (Count_Bits * kind)); }

// What finishes depends only on which price is read, not on the basket it
// is read from: one bit per kind whose price finds every other.
unsigned Kinds_That_Finish(const State& state, const Basket_Moves& moves, unsigned all)
{
    unsigned kinds = 0;
    for (int kind = 0; kind < Most_Kinds; ++kind) {
        if ((all & ~state.known & (1u << kind)) == 0)
            continue;
        State after = state;
        after.Push(Single_Piece(kind));
        Settle(after, moves);
        if (after.known == all)
            kinds |= 1u << kind;
    }
    return kinds;
}

bool Finishes_With(Code basket, const Basket_Moves& moves, unsigned finishing)
{
    return Gives_Price(basket, moves) && (finishing & (1u << Kind_Of(basket))) != 0;
}

// Whether `a` less `b`, some times over, leaves a basket that finishes.
bool Difference_Finishes(Code a, Code b, const Basket_Moves& moves, unsigned finishing)
{
    int rest[3] = {Count(a, 0), Count(a, 1), Count(a, 2)};
    const int less[3] = {Count(b, 0), Count(b, 1), Count(b, 2)};
    for (int times = 1; moves.most_times == 0 || times <= moves.most_times; ++times) {
        for (int kind = 0; kind < 3; ++kind)
            rest[kind] -= less[kind];
        if (rest[0] < 0 || rest[1] < 0 || rest[2] < 0)
            return false;
        if (Finishes_With(Coded(rest[0], rest[1], rest[2]), moves, finishing))
            return true;
    }
    return false;
}

// Whether one more operation finds every price. Only a basket a price is
// read from finds any, as a settled state holds none: the last layer, the
// largest, makes no other basket.
bool Finishes_In_One(const State& state, const Basket_Moves& moves, unsigned all)
{
    const unsigned finishing = Kinds_That_Finish(state, moves, all);
    if (finishing == 0)
        return false;
    for (std::size_t i = 0; i < state.size; ++i) {
        const Code a = state.rows[i];
        const int divisor = std::gcd(std::gcd(Count(a, 0), Count(a, 1)), Count(a, 2));
        if (divisor > 1 && Kinds_In(a) == 1 && Finishes_With(static_cast<Code>(a / divisor), moves, finishing))
            return true;
        for (std::size_t j = 0; j < state.size; ++j) {
            const Code b = state.rows[j];
            const bool sums = j > i || (j == i && moves.self_sums);
            if (sums && Pieces(a) + Pieces(b) <= Most_Added_Pieces && Finishes_With(static_cast<Code>(a + b), moves, finishing))
                return true;
            if (j != i && Difference_Finishes(a, b, moves, finishing))
                return true;
        }
    }
    return false;
}

std::uint64_t Hash(const State& state)
{
    const Words words = Words_Of(state);
    std::uint64_t hash = words[0] * 0x9E3779B97F4A7C15u;
    hash = (hash ^ (hash >> 29) ^ words[1]) * 0xBF58476D1CE4E5B9u;
    hash = (hash ^ (hash >> 31) ^ words[2]) * 0x94D049BB133111EBu;
    return hash ^ (hash >> 32);
}

// The states met so far, in open addressing: an empty place is all zero,
// which no state of the search is (it has a basket or every price).
class State_Set {
public:
    State_Set() : places_(64) {}

    // False when the state was met before.
    bool Insert(const State& state)
    {
        if (2 * (used_ + 1) > places_.size())
            Grow();
        if (!Place(places_, state))
            return false;
        ++used_;
        return true;
    }

private:
    static bool Place(std::vector<State>& places, const State& state)
    {
        const std::size_t mask = places.size() - 1;
        for (std::size_t at = Hash(state) & mask;; at = (at + 1) & mask) {
            if (places[at] == State{}) {
                places[at] = state;
                return true;
            }
            if (places[at] == state)
                return false;
        }
    }

    void Grow()
    {
        std::vector<State> larger(2 * places_.size());
        for (const State& state : places_)
            if (!(state == State{}))
                Place(larger, state);
        places_.swap(larger);
    }

    std::vector<State> places_;
    std::size_t used_ = 0;
};

} // namespace

std::optional<int> Fewest_Operations(const Catalogue_Entry& puzzle, const Basket_Moves& moves, int most_operations)
{
    if (!Counts_In_Range(puzzle))
        return std::nullopt;
    most_operations = std::min(most_operations, Most_Search_Operations);
    const unsigned all = (1u << puzzle.kinds) - 1;
    const State start = Start(puzzle, moves);
    if (start.known == all)
        return 0;

    if (most_operations == 0)
        return std::nullopt;
    State_Set seen;
    seen.Insert(start);
    std::vector<State> frontier{start};
    std::vector<State> next;
    std::vector<Code> candidates;
    for (int operations = 1; operations < most_operations; ++operations) {
        next.clear();
        for (const State& state : frontier) {
            Next_Baskets(state, moves, candidates);
            for (Code basket : candidates) {
                if (state.Holds(basket))
                    continue;
                const State after = With(state, basket, moves);
                if (after.known == all)
                    return operations;
                if (seen.Insert(after))
                    next.push_back(after);
            }
        }
        frontier.swap(next);
    }
    for (const State& state : frontier)
        if (Finishes_In_One(state, moves, all))
            return most_operations;
    return std::nullopt;
}
