/*
 * The rules page is spoken as four sections, each paired with its place on the page's picture. The
 * fourth section is assembled around a merchant sentence that states the score threshold when one
 * is known and leaves the number out when it is not.
 */
#include "words/help_text.h"

#include "words/texts.h"

#include <limits>

namespace {

// The threshold is also what Help_Sections receives, so the page's wording follows the level file.
QString Merchant_Sentence(std::int32_t threshold)
{
    // Without a level file no score makes a merchant: the page says nothing
    // of a number it does not know.
    if (threshold == std::numeric_limits<std::int32_t>::max())
        return QStringLiteral("Najlepsi zostają kupcami. ");
    // The threshold is inserted together with Point_Word's form of the word for it.
    return QStringLiteral("Zdobądź w jednej grze więcej niż %1 %2, a zostaniesz kupcem. Ciemne paski zmienią kolor. ")
        .arg(threshold)
        .arg(Point_Word(threshold));
}

} // namespace

std::vector<Help_Section> Help_Sections(std::int32_t merchant_threshold)
{
    // The rects are the sections' places on the page, in reading order: left column top, right
    // column top, then the two lower halves.
    return {
        {QRect(14, 30, 376, 272),
         QStringLiteral("Zasady gry. 1. Jak zacząć? Wybierz tryb gry: rozgrzewka albo rozgrywka. "
                        "Wybierz poziom od 1 do 7. Kliknij zielony trójkąt albo naciśnij Ctrl+N: przyjdą klienci. "
                        "Czerwony kwadrat kończy grę. W czasie gry nie zmienisz poziomu ani trybu. "
                        "Najpierw zakończ grę. Głośnik włącza i wyłącza dźwięki.")},
        {QRect(404, 76, 376, 226),
         QStringLiteral("2. Ile kosztują owoce? Każdy klient kupił owoce. Obok widać, ile zapłacił za wszystkie "
                        "razem. Klient 1: jabłko i gruszka, razem 7,00 zł. Klient 2: 2 jabłka i gruszka, "
                        "razem 10,00 zł. Klient 2 ma o jedno jabłko więcej i płaci o 3 zł więcej (10 − 7 = 3). "
                        "Czyli jabłko kosztuje 3 zł. A gruszka kosztuje 7 − 3 = 4 zł.")},
        {QRect(14, 310, 376, 222),
         QStringLiteral("3. Jak wpisać cenę? Kliknij wiersz w cenniku albo przejdź do niego klawiszem Tab. "
                        "Pojawią się cyfry od 1 do 9. Kliknij cyfrę albo naciśnij ją na klawiaturze. "
                        "Owoc kosztuje od 1 do 9 zł. Dobrze! Cena zostaje w cenniku. "
                        "Źle. Kliknij ją i spróbuj jeszcze raz. Wszystkie ceny dobre? Kliknij ciemny pasek "
                        "albo naciśnij Enter: To są właściwe ceny! Kliknij tu, aby kontynuować!")},
        {QRect(404, 310, 376, 258),
         QStringLiteral("4. Rozgrzewka i rozgrywka. Rozgrzewka: 7 poziomów bez zegara. "
                        "Rozgrywka: 3 minuty na całą grę. Naciśnij Ctrl+T, a usłyszysz, ile czasu zostało. Za każdą rozwiązaną zagadkę dostajesz punkty: "
                        "poziom 1: 1 punkt, poziom 2: 2 punkty, poziom 3: 4 punkty, poziom 4: 8 punktów, "
                        "poziom 5: 16 punktów, poziom 6: 32 punkty. ") +
             Merchant_Sentence(merchant_threshold) +
             QStringLiteral("Wtedy otworzy się poziom 7 rozgrywki: zagadki kupca, bez zegara i bez punktów. "
                            "Kliknij albo naciśnij Enter, aby zamknąć tę stronę.")},
    };
}
