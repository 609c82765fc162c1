#pragma once

#include <string>

// A command-line argument is bytes, and a file name in it need not be UTF-8
// (a Latin-2 name from an old school disk). Qt's parser wants text, and its
// decoders turn such bytes into U+FFFD for good. These two carry every byte
// across: valid UTF-8 is decoded as usual, each other byte becomes the lone
// surrogate U+DC80 + byte (as Python's "surrogateescape"), and back.
std::u16string Argument_Text(const std::string& bytes);
std::string Argument_Bytes(const std::u16string& text);
