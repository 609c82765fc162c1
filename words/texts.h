#pragma once

#include "core/game_state.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct Puzzle;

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
// The result line as a screen reader says it: a keyboard player presses
// Enter where the screen says to click.
QString Result_Spoken_Text(Result_Line line);
QString Message_Text(Message message);

// The mode toggle's hint: where it leads while the game waits, what runs
// while a puzzle is being worked on.
QString Mode_Hint(bool waiting, Mode mode);
// The start toggle's hint: what a click on it does now.
QString Start_Hint(bool game_on, bool played_before);
QString Level_Hint(int button);
// Why the start toggle does not start the riddle level yet.
QString Riddles_Locked_Text(std::int32_t merchant_threshold);

// What a screen reader says of the board.
// "Klient 1: 2 ananasy, 1 gruszka, razem 8,00 zł": `counts` per fruit, in
// the order of the puzzle's kinds, nothing said of a fruit not bought.
struct Fruit_Pieces {
    int fruit;
    int count;
};
QString Basket_Line(int customer, const std::vector<Fruit_Pieces>& counts, std::int32_t total);
// The same line for a customer on the board, counted from the puzzle.
QString Basket_Line(const Puzzle& puzzle, int customer);
// "Cena ananasa: nieznana", "Cena ananasa: 3,00 zł, właściwa".
QString Price_Row_Line(int fruit, std::optional<std::int32_t> entered, bool wrong, bool found);
// The clock: the time left of a timed game, or how far through the list.
QString Time_Left_Line(int ticks_left);
QString Progress_Line(int puzzle, int puzzles);
QString Mode_Name(Mode mode);
// The sound switch by the state it is in: its look is held down when the
// sounds are off, which a reader would say backwards as "checked".
QString Sound_Button_Name(bool muted);

// The kiosk's count while the teacher holds the keys that end the game.
QString Teacher_Exit_Count_Text(int seconds_left);

// The long hint of the project picture: who made the game.
QString Credit_Text();
