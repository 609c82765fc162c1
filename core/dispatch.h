#pragma once

#include "core/host.h"
#include "data/printable_text.h"

#include <exception>
#include <string>

// The one place an error of the game is caught: `operation` runs, and an
// error thrown below it becomes the error box and abandons it; the program
// goes on. Returns whether it ran to its end.
template <class Operation> bool Run_Reported(Host& host, Operation&& operation)
{
    try {
        operation();
        return true;
    } catch (const std::exception& error) {
        // An error is one line, which may quote a file's name or line.
        std::string message = Printable_Text(error.what());
        if (message.empty() || message.back() != '.')
            message += '.';
        host.Show_Error(message);
        return false;
    }
}
