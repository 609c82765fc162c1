#pragma once

#include "core/game_state.h"

#include <QString>

#include <cstdint>

// The texts the window shows for the state of the game, in Polish.

// An amount in tenths of a zloty as the stall writes it: "10,00 zł".
QString Money_Text(std::int32_t tenths);

// The three forms a Polish noun takes after a count: 1 punkt, 2 punkty,
// 5 punktów; the last digits 2–4 take the second form except in 12–14.
enum class Plural { One, Few, Many };
Plural Plural_Of(std::int64_t count);
// "punkt", "punkty" or "punktów".
QString Point_Word(std::int64_t count);
QString Best_Score_Text(std::int32_t points);
QString Current_Score_Text(std::int32_t points);

QString Result_Text(Result_Line line);
QString Message_Text(Message message);

// The mode toggle's hint: where it leads while the game waits, what runs
// while a puzzle is being worked on.
QString Mode_Hint(bool waiting, Mode mode);
// The start toggle's hint: what a click on it does now.
QString Start_Hint(bool game_on, bool played_before);
QString Level_Hint(int button);

// The price list's text for fruit 0 … 11: "Za ananasa".
QString Article(int fruit);

// The long hint of the project picture: who made the game.
QString Credit_Text();
