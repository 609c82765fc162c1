#pragma once

#include <string>

// `text` safe to print on a terminal: valid UTF-8 that is no control stays as
// it is; control bytes (C0, DEL), C1 controls and bytes that are no valid
// UTF-8 are written as \xNN, so a hostile file cannot clear or retitle the
// teacher's terminal and what was there can still be read.
std::string Printable_Text(const std::string& text);
