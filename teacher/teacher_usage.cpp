/*
 * Holds what every command's option reading shares: the help text, the -h/--help option and the
 * reporting of a wrong call. A command builds a QCommandLineParser, adds help with
 * Add_Help_Option, calls Read_Options and then Refuse_Arguments; a nullopt from both means go on
 * reading values. Each failure goes through Usage_Failure, which writes to standard error and
 * returns Exit_Wrong_Call, so a caller can return its value at once.
 */
#include "teacher/teacher_usage.h"

#include "data/printable_text.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

// Printed by Print_Help on standard output. Its numbers, such as the count from 1 to 24 and the
// worksheet seed up to 4294967295, are plain text, so a change to a command's limits must be made
// here as well.
const char Help_Text[] =
    "Użycie: kramikon-teacher POLECENIE [opcje]\n"
    "Kramikon dla nauczycieli: sprawdza zestawy zagadek gry Kramikon,\n"
    "układa nowe, drukuje karty pracy i ustawia zestaw, którym gra gra.\n"
    "\n"
    "Polecenia:\n"
    "  check PLIK          sprawdza zestaw zagadek (plik w układzie A.eq):\n"
    "                      wypisuje każdy błąd z numerem wiersza\n"
    "  generate            układa nowy zestaw zagadek na wszystkie poziomy;\n"
    "                      każda zagadka ma dokładnie jedno rozwiązanie\n"
    "    --seed N          ziarno losowania: to samo ziarno daje ten sam\n"
    "                      zestaw; bez niego program losuje ziarno (najwyżej\n"
    "                      sześć cyfr) i podaje je na standardowym wyjściu\n"
    "                      błędów (ziarno: N)\n"
    "    --out PLIK        zapisuje zestaw do pliku zamiast na ekran\n"
    "    --force           zastępuje PLIK, jeśli już istnieje\n"
    "  worksheet           karta pracy do druku (PDF, A4): zagadki jednego\n"
    "                      poziomu z cennikiem do wypełnienia, a na ostatniej\n"
    "                      stronie odpowiedzi dla nauczyciela\n"
    "    --level POZIOM    poziom jak w grze: rozgrzewka:1 … rozgrzewka:7\n"
    "                      albo rozgrywka:1 … rozgrywka:7 (rozgrywka:7 to\n"
    "                      zagadki kupca, można też napisać zagadki);\n"
    "                      wielkość liter nie ma znaczenia\n"
    "    --count K         liczba zagadek, od 1 do 24 (bez opcji 6)\n"
    "    --seed N          ziarno losowania owoców i cen, od 0 do 4294967295;\n"
    "                      bez niego program losuje ziarno (najwyżej sześć\n"
    "                      cyfr) i podaje je na standardowym wyjściu błędów\n"
    "                      (ziarno: N)\n"
    "    --catalogue PLIK  zagadki z tego pliku zamiast zestawu, którym\n"
    "                      gra (zestawu klasy albo dołączonego do gry)\n"
    "    --set-fingerprint XXXXXXXX\n"
    "                      skrót zestawu ze strony z odpowiedziami: zestaw\n"
    "                      o innym skrócie program odrzuca, bo dałby inną kartę\n"
    "    --out PLIK.pdf    plik karty pracy\n"
    "    --force           zastępuje PLIK.pdf, jeśli już istnieje\n"
    "  use PLIK            sprawdza zestaw jak check i, gdy nie ma błędów,\n"
    "                      ustawia go jako zestaw klasy: gra gra nim dla tego\n"
    "                      użytkownika (folder ~/.local/share/kramikon/class/)\n"
    "    --system          dla wszystkich użytkowników komputera\n"
    "                      (/usr/local/share/kramikon/class/; jako administrator)\n"
    "  use --shipped       wraca do zestawu dołączonego do gry\n"
    "                      (z --system dla wszystkich użytkowników)\n"
    "  status              mówi, którym zestawem gra zagra i gdzie on leży\n"
    "\n"
    "Plik zapisuje się w całości albo wcale: gdy zapis się nie uda, stary plik\n"
    "zostaje bez zmian. Istniejącego pliku generate i worksheet nie zastąpią\n"
    "bez --force, a plików samej gry (Base/, Sound/, Work/, programów) nie\n"
    "zmienia żadne polecenie.\n"
    "\n"
    "Opcje:\n"
    "  -h, --help          pokazuje tę pomoc\n"
    "  -v, --version       pokazuje wersję programu\n"
    "\n"
    "Kod wyjścia: 0, gdy wszystko się udało; 1, gdy zestaw ma błędy\n"
    "(albo nie ma zagadek poziomu, o który prosi worksheet);\n"
    "2 przy złej opcji albo pliku, którego nie da się odczytać lub zapisać.\n"
    "Więcej: man kramikon-teacher\n";

// One shared object, so Read_Options can ask any parser about help; a parser that never had it
// added through Add_Help_Option does not report it as set.
const QCommandLineOption Help_Option(QStringList{"h", "help"});

} // namespace

int Usage_Failure(const QString& why)
{
    // `why` may quote an argument, which reaches the terminal escaped.
    std::fprintf(stderr, "kramikon-teacher: %s\nPomoc: kramikon-teacher --help\n",
                 Printable_Text(why.toStdU16String()).c_str());
    // Returning the code lets a caller write return Usage_Failure(...) in one step; Choose_Seed
    // drops it instead, and its caller returns Exit_Wrong_Call itself.
    return Exit_Wrong_Call;
}

void Print_Help()
{
    std::fputs(Help_Text, stdout);
}

void Add_Help_Option(QCommandLineParser& parser)
{
    parser.addOption(Help_Option);
}

std::optional<int> Read_Options(QCommandLineParser& parser, const QStringList& arguments)
{
    // parse rather than process: process would print Qt's own messages and exit with its own code,
    // while this keeps each complaint in Polish and the exit codes of teacher_usage.h.
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            // Qt gives the name without its dashes; one letter came with one.
            const QString name = parser.unknownOptionNames().first();
            // An unknown -x arrives as "x" and is shown as -x, an unknown --colour as "colour" and
            // shown as --colour; only the first unknown name is reported.
            return Usage_Failure("nieznana opcja " + QString(name.size() == 1 ? "-" : "--") + name);
        }
        // The only other failure: an option that takes a value came last.
        return Usage_Failure("opcja " + arguments.last() + " wymaga wartości");
    }
    // Tested before positional arguments or any option a command requires, so --help alone
    // succeeds.
    if (parser.isSet(Help_Option)) {
        Print_Help();
        return Exit_Success;
    }
    return std::nullopt;
}

std::optional<int> Refuse_Arguments(const QStringList& positional)
{
    if (positional.isEmpty())
        return std::nullopt;
    // Only the first stray word is named, even when several were given.
    return Usage_Failure("niepotrzebny argument " + positional.first());
}
