/*
 * Gives every kramikon-teacher command the same command-line handling: the Polish help text and
 * help option, option parsing with readable errors, and refusal of extra arguments. A failure
 * prints a message and a pointer to --help on standard error and yields Exit_Wrong_Call. A command
 * ends with any value an optional result holds and goes on when it is empty. Add_Help_Option must
 * be called on the parser before Read_Options, which looks for that option.
 */
#include "tools/teacher_usage.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

const char Help_Text[] =
    "Użycie: kramikon-teacher POLECENIE [opcje]\n"
    "Kramikon dla nauczycieli: sprawdza zestawy zagadek gry Kramikon\n"
    "i układa nowe.\n"
    "\n"
    "Polecenia:\n"
    "  check PLIK          sprawdza zestaw zagadek (plik w układzie A.eq):\n"
    "                      wypisuje każdy błąd z numerem wiersza\n"
    "  generate            układa nowy zestaw zagadek na wszystkie poziomy;\n"
    "                      każda zagadka ma dokładnie jedno rozwiązanie\n"
    "    --seed N          ziarno losowania: to samo ziarno daje ten sam\n"
    "                      zestaw; bez niego program losuje ziarno i podaje\n"
    "                      je na standardowym wyjściu błędów (ziarno: N)\n"
    "    --out PLIK        zapisuje zestaw do pliku zamiast na ekran\n"
    "\n"
    "Opcje:\n"
    "  -h, --help          pokazuje tę pomoc\n"
    "  -v, --version       pokazuje wersję programu\n"
    "\n"
    "Kod wyjścia: 0, gdy wszystko się udało; 1, gdy zestaw ma błędy;\n"
    "2 przy złej opcji albo pliku, którego nie da się odczytać lub zapisać.\n"
    "Więcej: man kramikon-teacher\n";

// One option shared by all parsers; isSet finds it by its names.
const QCommandLineOption Help_Option(QStringList{"h", "help"});

} // namespace

int Usage_Failure(const QString& why)
{
    std::fprintf(stderr, "kramikon-teacher: %s\nPomoc: kramikon-teacher --help\n", qPrintable(why));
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
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            // Qt gives the name without its dashes; one letter came with one.
            const QString name = parser.unknownOptionNames().first();
            // "-x" comes back as "x" and is shown as "-x"; "--foo" comes back as "foo" and is
            // shown as "--foo".
            return Usage_Failure("nieznana opcja " + QString(name.size() == 1 ? "-" : "--") + name);
        }
        // The only other failure: an option that takes a value came last.
        return Usage_Failure("opcja " + arguments.last() + " wymaga wartości");
    }
    // Help is looked at only after a successful parse, so "--help --bogus" reports the unknown
    // option rather than showing help.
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
    // Only the first extra argument is named.
    return Usage_Failure("niepotrzebny argument " + positional.first());
}
