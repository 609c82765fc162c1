/*
 * Reads the merchant threshold from the first line of a level file, with errors that name the file
 * and the line.
 */
#include "data/level_file.h"

#include "data/error.h"
#include "data/integer_text.h"
#include "data/text_file.h"

#include <vector>

std::int32_t Read_Merchant_Threshold(const std::string& path)
{
    const std::vector<std::string> lines = Load_Text_Lines(path);
    if (lines.empty())
        throw Kramikon_Error("Plik " + path + " jest pusty, a jego pierwszy wiersz powinien podawać próg kupca.");
    // The whole line is parsed, so a trailing blank or any extra text makes it fail.
    return Integer_Field(lines[0], "plik " + path + ", wiersz 1, próg kupca");
}
