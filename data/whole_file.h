#pragma once

#include <string>
#include <vector>

// Who may read a file the program writes.
enum class File_Readers {
    Usual,    // as the process's umask says (a new file) or as the old file was
    Everyone, // readable by every user, as a set installed for the whole computer
};

// Writes `bytes` to `path` whole or not at all: into a temporary file in the
// same folder, flushed to the disk, then renamed over `path`. When anything
// fails, the temporary file goes and whatever was at `path` stays as it was;
// Kramikon_Error then says why, in Polish. Refused before anything is written:
// a `path` that is there but is not a regular file (a device, a FIFO, a
// folder). A symbolic link is followed, so the file it names is replaced.
// A file replaced keeps its mode, and its owner and group where the system
// lets the writer keep them (else the group's permissions are dropped).
void Write_Whole_File(const std::string& path, const std::string& bytes, File_Readers readers = File_Readers::Usual);

// Throws Kramikon_Error when `out` is the same file as one of `inputs` (by
// device and inode, whatever the names): writing it would destroy what is
// being read. `what` names the inputs in the message ("zestaw zagadek").
void Refuse_Same_File(const std::string& out, const std::vector<std::string>& inputs, const std::string& what);
