#pragma once

#include <stdexcept>
#include <string>

// The one error of the game: a message a person can act on (which file, which
// line or record, what was wrong), in Polish, ending in a full stop. Readers
// throw it; only the event dispatch catches it and shows it.
class Kramikon_Error : public std::runtime_error {
public:
    explicit Kramikon_Error(const std::string& message) : std::runtime_error(Whole(message)) {}

private:
    // what() ends at the first NUL, and a line quoted from a file may hold
    // one: it is written as the output escapes it, so the rest is kept.
    static std::string Whole(std::string message)
    {
        for (std::size_t at = message.find('\0'); at != std::string::npos; at = message.find('\0', at))
            message.replace(at, 1, "\\x00");
        return message;
    }
};
