/*
 * Holds the Polish wording that the window and the screen reader use for the game's state: money,
 * plural agreement of counts, result and message lines, toggle hints, basket and price lines, the
 * clock and the credits. Most functions pick a fixed phrase or fill in a template. Basket_Line's
 * puzzle overload counts the fruit letters in a customer's basket and passes them to the counts
 * overload.
 */
#include "words/texts.h"

#include "core/stall.h"
#include "words/fruit_names.h"

#include <QStringList>

#include <algorithm>
#include <limits>

QString Money_Text(std::int32_t tenths)
{
    // Whole zloty, then the tenths digit, then a fixed trailing 0: 105 tenths give "10,50 zł".
    return QString::number(tenths / 10) + ',' + QString::number(tenths % 10) + QStringLiteral("0 zł");
}

Plural Plural_Of(std::int64_t count)
{
    // Only 1 itself takes One; 21 ends in 1 and takes Many. A last digit of 2 to 4 takes Few
    // unless the last two digits are 12 to 14: 22 and 104 take Few, while 12 and 0 take Many.
    if (count == 1)
        return Plural::One;
    const std::int64_t last = count % 10;
    const std::int64_t last_two = count % 100;
    if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14))
        return Plural::Few;
    return Plural::Many;
}

QString Point_Word(std::int64_t count)
{
    switch (Plural_Of(count)) {
    case Plural::One: return QStringLiteral("punkt");
    case Plural::Few: return QStringLiteral("punkty");
    case Plural::Many: break;
    }
    return QStringLiteral("punktów");
}

QString Best_Score_Text(std::int32_t points)
{
    return QStringLiteral("Twój najlepszy wynik to %1 %2").arg(points).arg(Point_Word(points));
}

QString Current_Score_Text(std::int32_t points)
{
    return QStringLiteral("Twój aktualny wynik to %1 %2").arg(points).arg(Point_Word(points));
}

QString Result_Text(Result_Line line)
{
    switch (line) {
    // Empty gives an empty string; any value not listed also reaches the empty return after the
    // switch.
    case Result_Line::Empty: return {};
    case Result_Line::Question: return QStringLiteral("?");
    case Result_Line::Riddle: return QStringLiteral("Zagadka");
    case Result_Line::Right_Price: return QStringLiteral("To jest właściwa cena");
    case Result_Line::Wrong_Price: return QStringLiteral("To nie jest właściwa cena");
    case Result_Line::Solved: return QStringLiteral("To są właściwe ceny! Kliknij tu, aby kontynuować!");
    case Result_Line::Riddle_Solved:
        return QStringLiteral("To są właściwe ceny! Kliknij tu, aby rozwiązać kolejną zagadkę!");
    case Result_Line::Prices_Shown: return QStringLiteral("To są właściwe ceny");
    case Result_Line::Riddles_Done: return QStringLiteral(" Koniec gry! Wszystkie zagadki rozwiązane!");
    }
    return {};
}

QString Result_Spoken_Text(Result_Line line)
{
    // Only the two lines that ask for a click change; every other line is spoken as it is shown.
    switch (line) {
    case Result_Line::Solved: return QStringLiteral("To są właściwe ceny! Naciśnij Enter, aby kontynuować!");
    case Result_Line::Riddle_Solved:
        return QStringLiteral("To są właściwe ceny! Naciśnij Enter, aby rozwiązać kolejną zagadkę!");
    default: break;
    }
    return Result_Text(line);
}

QString Message_Text(Message message)
{
    switch (message) {
    case Message::Level_Done: return QStringLiteral(" Na tym poziomie wszystkie ceny znalezione!");
    case Message::Time_Over: return QStringLiteral(" Czas się skończył!");
    case Message::None: break;
    }
    // The panel's design caption, seen by no one.
    return QStringLiteral("Na tym poziomie wszystkie ceny znalezione!");
}

QString Mode_Hint(bool waiting, Mode mode)
{
    const bool play = mode == Mode::Play;
    // While the game waits, the hint names the mode the toggle would switch to; during a puzzle it
    // names the mode that is running.
    if (waiting)
        return play ? QStringLiteral("Przejdź do ROZGRZEWKI") : QStringLiteral("Przejdź do ROZGRYWKI");
    return play ? QStringLiteral("Trwa ROZGRYWKA") : QStringLiteral("Trwa ROZGRZEWKA");
}

QString Start_Hint(bool game_on, bool played_before)
{
    // played_before chooses between the next-game and first-game wording only when no game is on.
    if (game_on)
        return QStringLiteral("Rezygnuję z kontynuacji tej gry");
    return played_before ? QStringLiteral("Następna gra") : QStringLiteral("Początek gry");
}

QString Level_Hint(int button)
{
    // button counts from 0: button 2 gives "3. poziom gry".
    return QStringLiteral("%1. poziom gry").arg(button + 1);
}

QString Riddles_Locked_Text(std::int32_t merchant_threshold)
{
    // Without a level file there is no number to name.
    if (merchant_threshold == std::numeric_limits<std::int32_t>::max())
        return QStringLiteral("Zagadki kupca otworzą się, gdy zostaniesz kupcem.");
    // Otherwise the threshold is stated with an agreeing noun: 5 gives "więcej niż 5 punktów".
    return QStringLiteral("Zagadki kupca otworzą się, gdy zdobędziesz w jednej grze więcej niż %1 %2.")
        .arg(merchant_threshold)
        .arg(Point_Word(merchant_threshold));
}

QString Basket_Line(int customer, const std::vector<Fruit_Pieces>& counts, std::int32_t total)
{
    QStringList pieces;
    for (const Fruit_Pieces& piece : counts) {
        // Fruits with a zero count are left out; if none remain, the basket is called empty.
        if (piece.count > 0)
            pieces << Fruit_Count_Text(piece.fruit, piece.count);
    }
    const QString bought = pieces.isEmpty() ? QStringLiteral("pusty koszyk") : pieces.join(QStringLiteral(", "));
    // customer counts from 0 and is said from 1. The two-argument arg fills %2 and %3 in one pass,
    // so the fruit text is never substituted a second time.
    return QStringLiteral("Klient %1: %2, razem %3").arg(customer + 1).arg(bought, Money_Text(total));
}

QString Basket_Line(const Puzzle& puzzle, int customer)
{
    // Each character of the basket is one piece, so a kind's count is the number of times its
    // letter from set_fruits appears there, kept in kind order.
    const std::string& basket = puzzle.baskets[static_cast<std::size_t>(customer)];
    std::vector<Fruit_Pieces> counts;
    for (int kind = 0; kind < puzzle.kinds; ++kind) {
        const char letter = puzzle.set_fruits[static_cast<std::size_t>(kind)];
        counts.push_back({puzzle.Fruit(kind), static_cast<int>(std::count(basket.begin(), basket.end(), letter))});
    }
    return Basket_Line(customer, counts, puzzle.Total(customer));
}

QString Price_Row_Line(int fruit, std::optional<std::int32_t> entered, bool wrong, bool found)
{
    const QString head = Price_Of(fruit) + QStringLiteral(": ");
    // found outranks wrong: a price flagged as both reads as right.
    if (!entered)
        return head + QStringLiteral("nieznana");
    QString line = head + Money_Text(*entered);
    if (found)
        return line + QStringLiteral(", właściwa");
    if (wrong)
        return line + QStringLiteral(", niewłaściwa");
    return line;
}

QString Time_Left_Line(int ticks_left)
{
    const int ticks_a_second = 1000 / Tick_Milliseconds;
    // Seconds round up, so the line shows 1 s until the last tick passes; 75 seconds read "1 min
    // 15 s".
    const int seconds = (ticks_left + ticks_a_second - 1) / ticks_a_second;
    if (seconds >= 60)
        return QStringLiteral("Pozostały czas: %1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    return QStringLiteral("Pozostały czas: %1 s").arg(seconds);
}

QString Progress_Line(int puzzle, int puzzles)
{
    return QStringLiteral("Zagadka %1 z %2").arg(puzzle).arg(puzzles);
}

QString Mode_Name(Mode mode)
{
    return mode == Mode::Play ? QStringLiteral("Tryb gry: rozgrywka") : QStringLiteral("Tryb gry: rozgrzewka");
}

QString Sound_Button_Name(bool muted)
{
    return muted ? QStringLiteral("Dźwięki wyłączone") : QStringLiteral("Dźwięki włączone");
}

QString Teacher_Exit_Count_Text(int seconds_left)
{
    return QStringLiteral("Koniec gry za %1 s").arg(seconds_left);
}

QString Credit_Text()
{
    // Blank-padded so that the lines look centred in the hint.
    return QStringLiteral("\n"
                          "                         Kramikon\n"
                          "       gra edukacyjna z arytmetyki dla dzieci\n"
                          "            Klienci kupują owoce, a ty\n"
                          "               obliczasz, ile kosztują!\n"
                          "               ______________________\n"
                          "\n"
                          "                      Autorzy gry:\n"
                          "                  Zespół Kramikona\n"
                          "            Obrazki, dźwięki i zagadki:\n"
                          "               Zespół Kramikona, 2026\n"
                          "                     Miłej zabawy!\n");
}
