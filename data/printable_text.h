#pragma once

#include <string>

// `text` safe to print on a terminal: valid UTF-8 that is no control stays as
// it is; control bytes (C0, DEL), C1 controls and bytes that are no valid
// UTF-8 are written as \xNN, so a hostile file cannot clear or retitle the
// teacher's terminal and what was there can still be read.
std::string Printable_Text(const std::string& text);
// The same for text read from the command line (data/argument_bytes.h): the
// bytes that were no UTF-8 are shown as the bytes they were.
std::string Printable_Text(const std::u16string& text);
// A message of several lines: each line printable, the line breaks kept.
// Whatever a line quotes from outside must have been made printable first,
// or a line break in it would pass as the message's own.
std::string Printable_Lines(const std::string& text);
