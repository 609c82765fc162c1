/*
 * Compares two names by file identity with std::filesystem::equivalent, giving false on any error.
 */
#include "data/file_identity.h"

#include "data/file_name.h"

#include <filesystem>
#include <system_error>

bool Same_File(const std::string& one, const std::string& other)
{
    std::error_code error;
    return std::filesystem::equivalent(File_Name(one), File_Name(other), error);
}
