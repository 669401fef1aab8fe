// SPDX-License-Identifier: MIT
// Files written whole or not at all, for the programs that write files.
//
// A file is written to a temporary file of its own in the same folder, every
// write checked, flushed to the disk and closed, then renamed onto its name
// in one step: a reader, a full disk, a crash or a signal sees the earlier
// file or the new one, never a part of it. Should any signal whose default
// is to end the program (on Windows, Ctrl+C or the console's closing) end it
// while a temporary file is open, it is removed first; a file size limit
// (SIGXFSZ) is a failed write. The temporary names are short and fixed in
// form (".digit-HOST-PID-N.tmp"), so that an output name of any length the
// file system takes can be written, and so that one left by a program that
// is gone (a crash, SIGKILL) can be known and removed by the next program
// that writes into its folder.
//
// Only a regular file is ever replaced: a name that stands for anything else
// (a folder, a FIFO, a device), or for a symbolic link, even a dangling one,
// is refused, so that a write can neither go through a link to somewhere
// else nor wait on a FIFO; so is the file that standard input reads, which
// the program may still be reading. A replaced file keeps its permissions,
// and its owner and group where the program may give them.
//
// The failures come back as a message in the system's own words, for the
// program to put after the file's name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace digit::sys {

// What stands at a path, not following a symbolic link. A regular file of
// more than one name (hard links) is a LinkedFile: replacing it parts its
// name from the others, which keep the earlier content. StandardInput is the
// very file that standard input reads.
enum class PathKind { Missing, RegularFile, LinkedFile, StandardInput, SymbolicLink, Other };

// Gives the kind, or false with why set when the path cannot be examined
// (a folder on the way that cannot be searched, say).
[[nodiscard]] bool ExaminePath(const std::string& path, PathKind& kind, std::string& why);

// What a file written may replace under its name.
enum class Replacing {
    Nothing,      // a name that stands for anything is refused
    OneNameFile,  // a regular file, but not one of several names
    AnyFile,      // a regular file, also one of several names
};

// Whether a file may not take a name that stands for kind; why says why not.
[[nodiscard]] bool RefusesName(PathKind kind, Replacing replacing, std::string& why);

// A file being written: the temporary file and the name it will take.
struct PendingFile {
    std::intptr_t handle = -1;
    std::string temporaryPath;
    std::string finalPath;
    bool brokeLink = false;  // set by FinishFile: the replaced file had other names
};

// Starts the file that is to take finalPath: a new temporary file beside it,
// made with the permissions any new file gets. Refuses finalPath at once when
// it stands for something that replacing does not allow.
[[nodiscard]] bool BeginFile(const std::string& finalPath, Replacing replacing, PendingFile& file,
                             std::string& why);

// Appends the bytes; on a failure the file is discarded.
[[nodiscard]] bool WriteToFile(PendingFile& file, const char* bytes, std::size_t size,
                               std::string& why);

// Gives the file the permissions (and the owner and group, where allowed) of
// the regular file it replaces, flushes it to the disk, closes it and renames
// it onto its name; with Replacing::Nothing it fails, and leaves what is
// there, when the name has been taken meanwhile. On a failure the file is
// discarded.
[[nodiscard]] bool FinishFile(PendingFile& file, Replacing replacing, std::string& why);

// Closes and removes the temporary file, if there is one; the name keeps
// whatever it held before.
void DiscardFile(PendingFile& file);

// Writes the whole file at once: BeginFile, WriteToFile, FinishFile.
[[nodiscard]] bool WriteWholeFile(const std::string& path, std::string_view bytes,
                                  Replacing replacing, std::string& why);

// Removes the temporary files that programs of this host which are no longer
// running left in the folder (a crash, SIGKILL, a lost power supply).
void RemoveAbandonedTemporaries(const std::string& folder);

// The text that a signal which ends the program writes to standard error
// before it does, such as how many files of a batch were written; empty for
// none. Once the file being written has taken its name (FinishFile), and
// until the note is set again, the signal writes onceWritten instead, so
// that the count is right wherever the signal falls. Kept until replaced.
void SetStopNote(const std::string& text, const std::string& onceWritten);

// The temporary file name of a program: ".digit-HOST-PID-N.tmp", HOST the
// host's tag (hexadecimal), N the attempt. Shared by every platform.
std::string TemporaryFileName(const std::string& hostTag, unsigned long process, unsigned attempt);

// Whether name is a temporary file name of a program of this host; gives its
// process number.
bool IsTemporaryOfHost(const std::string& name, const std::string& hostTag, unsigned long& process);

// A short tag of a host name: eight hexadecimal digits of its hash.
std::string HostTag(const std::string& hostName);

}  // namespace digit::sys
