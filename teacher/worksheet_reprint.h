#pragma once

#include <string>

// What the answers page needs to make the same sheet again: the set the
// puzzles came from, told by its path and a fingerprint of its bytes, and the
// command, written so that a shell reads every word back as it was.

// Eight hexadecimal digits of the SHA-256 of `bytes`: short enough to copy,
// enough to tell two sets of one class apart.
std::string Set_Fingerprint(const std::string& bytes);

// `word` as one word for the system's shell: as it is when it holds only
// letters, digits and a few plain marks, else quoted (in single quotes for a
// POSIX shell, in double quotes for the Windows command prompt).
std::string Shell_Word(const std::string& word);

// Throws Kramikon_Error, saying which set the sheet came from, when the set
// read (`path`, whose bytes have the fingerprint `found`) is not the one the
// sheet was drawn from (`wanted`).
void Refuse_Other_Set(const std::string& path, const std::string& found, const std::string& wanted);

// The reason `path` could not be read (`why`), with the set the sheet came from.
[[noreturn]] void Refuse_Unread_Set(const std::string& path, const std::string& why, const std::string& wanted);
