#include "data/file_identity.h"

#include "data/file_name.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::optional<std::string> Place_Holding(const std::string& path, const std::vector<std::string>& places)
{
    std::error_code error;
    fs::path resolved = fs::absolute(File_Name(path), error);
    if (error)
        return std::nullopt;
    // The links of the part that exists, so a folder reached through a link
    // is looked at where it really is.
    const fs::path canonical = fs::weakly_canonical(resolved, error);
    if (!error)
        resolved = canonical;
    for (fs::path at = resolved;; at = at.parent_path()) {
        for (const std::string& place : places)
            if (Same_File(Name_Of(at), place))
                return place;
        if (at == at.parent_path())
            return std::nullopt;
    }
}
