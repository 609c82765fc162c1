// The maintainer's tool for the picture store: packs PNG files into it at
// chosen numbers (the build does this), lists it, and takes pictures back out.

#include "data/error.h"
#include "data/picture_store.h"
#include "data/png_image.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const Usage =
    "Użycie:\n"
    "  picture_store pack PREFIKS NUMER=PLIK.png [NUMER=PLIK.png ...]\n"
    "  picture_store list PREFIKS\n"
    "  picture_store extract PREFIKS NUMER WYJŚCIE.png\n"
    "PREFIKS to początek nazw plików magazynu (zwykle folder zakończony '/'),\n"
    "do którego dopisywane są E.bt (indeks) i D.bb (dane).\n";

// Exit code 2 marks a bad command line, while failures thrown later reach main and give 1.
int Usage_Error(const std::string& problem)
{
    std::cerr << problem << "\n" << Usage;
    return 2;
}

// Accepts only a whole string of decimal digits that fits in int32 and is not negative. from_chars
// refuses a leading '+' or space, stop != end refuses trailing text as in "12a", and "-3" parses
// but fails number < 0.
std::optional<std::int32_t> Picture_Number(const std::string& text)
{
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end || number < 0)
        return std::nullopt;
    return number;
}

// Both a failed open and a stream error while reading are thrown, so a missing picture stops the
// command with exit code 1.
std::vector<unsigned char> Read_File(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Kramikon_Error("Nie można otworzyć pliku " + path + ".");
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        throw Kramikon_Error("Nie można odczytać pliku " + path + ".");
    return bytes;
}

struct Pack_Argument {
    std::int32_t number = 0;
    std::string path;
};

// Splits at the first '=', so "3=fig=1.png" gives number 3 and path "fig=1.png". "5=", "=a.png"
// and "x=a.png" give no value.
std::optional<Pack_Argument> Parse_Pack_Argument(const std::string& argument)
{
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos || equals + 1 == argument.size())
        return std::nullopt;
    const std::optional<std::int32_t> number = Picture_Number(argument.substr(0, equals));
    if (!number)
        return std::nullopt;
    return Pack_Argument{*number, argument.substr(equals + 1)};
}

// Each file must decode as the game will decode it, so a bad picture stops
// the build rather than the game.
Picture_To_Store Load_For_Packing(const Pack_Argument& argument)
{
    Picture_To_Store picture;
    picture.number = argument.number;
    // The stored name drops the folder and the last extension, so "art/pear.png" is stored as
    // "pear".
    picture.name = std::filesystem::path(argument.path).stem().string();
    picture.bytes = Read_File(argument.path);
    // The decoded result is not kept; the store receives the file's raw PNG bytes.
    Decode_Png(picture.bytes.data(), picture.bytes.size(), "Plik " + argument.path + " nie nadaje się do magazynu");
    return picture;
}

// Every argument is parsed before any file is read, so a malformed one is a usage error with
// nothing touched. Every picture is then loaded and checked before Write_Picture_Store runs, so
// one bad file throws before the store is written.
int Pack(const std::vector<std::string>& arguments)
{
    if (arguments.size() < 2)
        return Usage_Error("pack: podaj prefiks magazynu i co najmniej jeden obrazek.");
    std::vector<Pack_Argument> parsed;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::optional<Pack_Argument> argument = Parse_Pack_Argument(arguments[i]);
        if (!argument)
            return Usage_Error("pack: „" + arguments[i] + "” nie ma postaci NUMER=PLIK.png z numerem od 0.");
        parsed.push_back(*argument);
    }
    std::vector<Picture_To_Store> pictures;
    for (const Pack_Argument& argument : parsed)
        pictures.push_back(Load_For_Packing(argument));
    Write_Picture_Store(arguments[0], std::move(pictures));
    return 0;
}

// Prints number, first, count, data size in bytes and name for each index entry whose count is
// positive, so unused numbers are skipped. The size is taken by reading that picture's bytes.
int List(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 1)
        return Usage_Error("list: podaj tylko prefiks magazynu.");
    const std::string& prefix = arguments[0];
    const std::vector<Picture_Index_Entry> index = Read_Picture_Index(prefix);
    for (std::size_t n = 0; n < index.size(); ++n) {
        const Picture_Index_Entry& entry = index[n];
        if (entry.count <= 0)
            continue;
        const std::size_t size = Read_Picture_Bytes(prefix, static_cast<std::int32_t>(n)).size();
        std::cout << n << ' ' << entry.first << ' ' << entry.count << ' ' << size << ' ' << entry.name << '\n';
    }
    return 0;
}

int Extract(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 3)
        return Usage_Error("extract: podaj prefiks magazynu, numer obrazka i plik wyjściowy.");
    const std::optional<std::int32_t> number = Picture_Number(arguments[1]);
    if (!number)
        return Usage_Error("extract: „" + arguments[1] + "” nie jest numerem obrazka (liczbą od 0).");
    const std::vector<unsigned char> bytes = Read_Picture_Bytes(arguments[0], *number);
    // Throwing before the output stream is opened means no output file is created for a picture
    // without data.
    if (bytes.empty())
        throw Kramikon_Error("Obrazek " + arguments[1] + " magazynu " + arguments[0] + " nie ma danych.");
    const std::string& path = arguments[2];
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Checked after close, so a failed open, write or flush all show up here.
    if (!file)
        throw Kramikon_Error("Nie można zapisać pliku " + path + ".");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage_Error("Brak polecenia.");
    const std::string command = argv[1];
    // Arguments after the command, so arguments[0] is always the store prefix for each command.
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    try {
        if (command == "pack")
            return Pack(arguments);
        if (command == "list")
            return List(arguments);
        if (command == "extract")
            return Extract(arguments);
        return Usage_Error("Nieznane polecenie „" + command + "”.");
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
