#pragma once

#include <stdexcept>
#include <string>

// The one error of the game: a message a person can act on (which file, which
// line or record, what was wrong), in Polish, ending in a full stop. Readers
// throw it; only the event dispatch catches it and shows it.
class Kramikon_Error : public std::runtime_error {
public:
    explicit Kramikon_Error(const std::string& message) : std::runtime_error(message) {}
};
