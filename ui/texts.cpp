/*
 * Turns the game's states and numbers into the Polish strings the window shows, with money kept in
 * tenths of a zloty and points given their Polish plural form. Each enum maps through a switch,
 * followed by an empty or fixed string for a value no case matches.
 */
#include "ui/texts.h"

#include <array>

QString Money_Text(std::int32_t tenths)
{
    // Tenths become złoty, a comma, the tenth digit and a fixed trailing zero: 1234 gives "123,40
    // zł".
    return QString::number(tenths / 10) + ',' + QString::number(tenths % 10) + QStringLiteral("0 zł");
}

Plural Plural_Of(std::int64_t count)
{
    // Only exactly 1 takes One; 21, 101 and 0 fall through to Many, while 22 takes Few.
    if (count == 1)
        return Plural::One;
    const std::int64_t last = count % 10;
    const std::int64_t last_two = count % 100;
    // 112 ends in 12, so it takes Many although its last digit is 2; 122 takes Few.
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
    // The count comes before its word: 5 gives "Twój najlepszy wynik to 5 punktów".
    return QStringLiteral("Twój najlepszy wynik to %1 %2").arg(points).arg(Point_Word(points));
}

QString Current_Score_Text(std::int32_t points)
{
    return QStringLiteral("Twój aktualny wynik to %1 %2").arg(points).arg(Point_Word(points));
}

QString Result_Text(Result_Line line)
{
    switch (line) {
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
    // Reached only for a value outside the listed cases.
    return {};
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
    // While waiting the hint names the other mode, the one a click switches to; otherwise it names
    // the mode in progress.
    if (waiting)
        return play ? QStringLiteral("Przejdź do ROZGRZEWKI") : QStringLiteral("Przejdź do ROZGRYWKI");
    return play ? QStringLiteral("Trwa ROZGRYWKA") : QStringLiteral("Trwa ROZGRZEWKA");
}

QString Start_Hint(bool game_on, bool played_before)
{
    // A game in progress offers to give it up; otherwise played_before chooses between the next
    // game and the first.
    if (game_on)
        return QStringLiteral("Rezygnuję z kontynuacji tej gry");
    return played_before ? QStringLiteral("Następna gra") : QStringLiteral("Początek gry");
}

QString Level_Hint(int button)
{
    // Buttons count from zero, so button 0 reads "1. poziom gry".
    return QStringLiteral("%1. poziom gry").arg(button + 1);
}

QString Article(int fruit)
{
    static const std::array<const char*, 12> Articles = {
        "Za ananasa", "Za arbuza lub melona", "Za banana",  "Za brzoskwinię", "Za cytrynę", "Za grejpfruta",
        "Za gruszkę", "Za jabłko",            "Za morelę", "Za pomarańczę",  "Za śliwkę",  "Za kiść winogron",
    };
    // at throws std::out_of_range for a fruit outside 0 … 11 instead of reading past the table.
    return QString::fromUtf8(Articles.at(static_cast<std::size_t>(fruit)));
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
