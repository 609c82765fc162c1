#include "teacher/worksheet_reprint.h"

#include "data/error.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>

namespace {

constexpr int Fingerprint_Bytes = 4;

#ifdef _WIN32
// The command prompt's words: a name with a blank or an operator of the
// prompt goes in double quotes (no Windows file name holds one); % is no
// plain mark there, as the prompt reads %NAME% as a variable.
const char Plain_Marks[] = "@+=:,./_-\\";
#else
const char Plain_Marks[] = "@%+=:,./_-";
#endif

bool Plain(char c)
{
    const std::string marks = Plain_Marks;
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           marks.find(c) != std::string::npos;
}

std::string How_To_Go_On()
{
    return " Podaj opcją --catalogue PLIK zestaw, z którego pochodzi karta (jego ścieżka i skrót są na stronie "
           "z odpowiedziami), albo ustaw go znowu jako zestaw klasy: kramikon-teacher use PLIK.";
}

} // namespace

std::string Set_Fingerprint(const std::string& bytes)
{
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256);
    return hash.left(Fingerprint_Bytes).toHex().toStdString();
}

std::string Shell_Word(const std::string& word)
{
    if (!word.empty() && std::all_of(word.begin(), word.end(), Plain))
        return word;
#ifdef _WIN32
    return '"' + word + '"';
#else
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
#endif
}

void Refuse_Other_Set(const std::string& path, const std::string& found, const std::string& wanted)
{
    if (found == wanted)
        return;
    throw Kramikon_Error("Karta pochodzi z zestawu zagadek o skrócie " + wanted + ", a zestaw " +
                         path + " ma skrót " + found +
                         ": to inne zagadki, więc karta wyszłaby inna." + How_To_Go_On());
}

void Refuse_Unread_Set(const std::string& path, const std::string& why, const std::string& wanted)
{
    throw Kramikon_Error(why + " Karta pochodzi z zestawu zagadek " + path + " o skrócie " + wanted +
                         "." + How_To_Go_On());
}
