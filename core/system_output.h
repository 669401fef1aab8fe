// SPDX-License-Identifier: MIT
// Files written whole or not at all, for the programs that write files.
//
// A file is written to a temporary file of its own in the same folder, every
// write checked, flushed to the disk and closed, then renamed onto its name
// in one step: a reader, a full disk, a crash or a signal sees the earlier
// file or the new one, never a part of it. Should SIGINT, SIGTERM or SIGHUP
// (on Windows, Ctrl+C or the console's closing) end the program while a
// temporary file is open, it is removed first.
//
// Only a regular file is ever replaced: a name that stands for anything else
// (a folder, a FIFO, a device), or for a symbolic link, even a dangling one,
// is refused, so that a write can neither go through a link to somewhere
// else nor wait on a FIFO.
//
// The failures come back as a message in the system's own words, for the
// program to put after the file's name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace digit::sys {

// What stands at a path, not following a symbolic link.
enum class PathKind { Missing, RegularFile, SymbolicLink, Other };

// Gives the kind, or false with why set when the path cannot be examined
// (a folder on the way that cannot be searched, say).
bool ExaminePath(const std::string& path, PathKind& kind, std::string& why);

// Whether a file may not take a name that stands for kind: anything when
// replace is false, anything but a regular file when it is true; why says so.
bool RefusesName(PathKind kind, bool replace, std::string& why);

// A file being written: the temporary file and the name it will take.
struct PendingFile {
    std::intptr_t handle = -1;
    std::string temporaryPath;
    std::string finalPath;
};

// Starts the file that is to take finalPath: a new temporary file beside it,
// made with the permissions any new file gets. Refuses finalPath at once when
// it stands for something that may not be replaced: anything when replace is
// false, anything but a regular file when it is true.
bool BeginFile(const std::string& finalPath, bool replace, PendingFile& file, std::string& why);

// Appends the bytes; on a failure the file is discarded.
bool WriteToFile(PendingFile& file, const char* bytes, std::size_t size, std::string& why);

// Flushes the file to the disk, closes it and renames it onto its name;
// without replace it fails, and leaves what is there, when the name has
// been taken meanwhile. On a failure the file is discarded.
bool FinishFile(PendingFile& file, bool replace, std::string& why);

// Closes and removes the temporary file, if there is one; the name keeps
// whatever it held before.
void DiscardFile(PendingFile& file);

// Writes the whole file at once: BeginFile, WriteToFile, FinishFile.
bool WriteWholeFile(const std::string& path, const std::string& bytes, bool replace,
                    std::string& why);

}  // namespace digit::sys
