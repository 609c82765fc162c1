#pragma once

#include <cstdint>
#include <string>

// Who may read a file the program writes (see whole_file.h).
enum class File_Readers;

// The file a whole file is written into before it takes its place: made
// beside the target, so that the rename stays on one disk, and removed
// unless it was renamed. On failure errno says why.
class Temporary_File {
public:
    explicit Temporary_File(const std::string& target);
    ~Temporary_File();
    Temporary_File(const Temporary_File&) = delete;
    Temporary_File& operator=(const Temporary_File&) = delete;

    bool Opened() const;
    bool Write(const std::string& bytes);
    // Gives it the permissions the target should have (where files have
    // them), flushes it to the disk and closes it.
    bool Finish(File_Readers readers);
    bool Rename_To_Target();

private:
    std::string target_;
    std::string name_;
    std::intptr_t handle_ = -1; // the system's own: a descriptor or a HANDLE
    bool open_ = false;
    bool renamed_ = false;
};
