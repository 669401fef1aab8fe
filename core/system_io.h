// SPDX-License-Identifier: MIT
// The thin layer between the program and the operating system.
//
// Every system call of the core and the console (opening, reading, locking
// and closing a file, the standard streams, the console-or-not test) lives
// behind these few functions, so that another platform needs only another
// implementation file. Failures come back as the program's failure codes
// (see in_out_error.h), already mapped from the system's own errors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace digit::sys {

// An open file or standard stream; the value is the system's own handle.
using FileHandle = std::intptr_t;

// What a file was when it was opened: its identity, size and times. Where the
// system cannot keep a writer out of a file that is being read, Close compares
// it with the file as it is then, so that a file rewritten while it was read
// is never taken for loaded. Only a regular file is checked: a pipe's times
// change with every write.
struct FileStamp {
    bool checked = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

struct OpenFile {
    FileHandle handle = 0;
    FileStamp stamp;
    bool leased = false;  // a read lease keeps writers out until Close
};

// Opens an existing file for reading, shared with readers only: it fails with
// SharingViolation when another program holds the file open for writing or
// without sharing, and while it is open a program that opens it for writing
// waits until it is closed (on POSIX systems where a read lease can be had).
// Where no lease can be had, a file that changed within the last moments is
// read only once it has stood still for a moment, so that a save caught
// between its truncation and its write is not read as an empty or half file;
// an empty file is read once it has been seen still for a second, and one
// still changing after two seconds fails with SharingViolation.
// Only a file or a pipe is read: a device (which may never end) or a socket
// is refused with AccessDenied, as a folder is. A FIFO's open waits for a
// program to open it for writing. Returns 0 and sets file, or returns the
// failure code.
[[nodiscard]] int OpenForSharedReading(const std::string& path, OpenFile& file);

// Reads up to size bytes. Returns the count read, 0 at the end of the data,
// or -1 after setting failure to the failure code.
[[nodiscard]] std::ptrdiff_t ReadSome(FileHandle handle, char* buffer, std::size_t size,
                                      int& failure);

// Closes a file opened by OpenForSharedReading. Returns 0 or the failure code;
// SharingViolation when the file was changed while it was open (it is closed
// all the same).
[[nodiscard]] int Close(const OpenFile& file);

FileHandle StandardInput();

// Writes the whole of the bytes to standard output. False when the output
// cannot take them (a closed pipe, a full disk, a closed stream): the caller
// decides what that means, since nothing written there can report it. Where
// readerGone is given it tells whether the failure was a pipe whose reader
// has closed it, which a filter's reader does on purpose (as head does).
// Where standard output is a console (on Windows), the bytes are UTF-8 text,
// written as UTF-16 characters through the console's own output, so that
// any character shows whatever the console's code page; each call should
// then hold whole characters. Redirected, the bytes go out as they are.
[[nodiscard]] bool WriteStandardOutput(const char* bytes, std::size_t size,
                                       bool* readerGone = nullptr);

// The same for standard error, for a program's messages.
[[nodiscard]] bool WriteStandardError(const char* bytes, std::size_t size);

// Ends the program at once with the exit status, writing nothing more.
[[noreturn]] void EndProgram(int status);

// Whether standard output is a console (a character device) rather than a
// file or a pipe.
bool StandardOutputIsConsole();

// Whether standard error is a console, where a progress display may go.
bool StandardErrorIsConsole();

// Lets a write to a closed pipe fail instead of ending the program, and a
// system error come back as a failure code instead of a dialog of its own.
void PrepareStandardStreams();

// The program's command-line arguments after its name, as UTF-8. On POSIX
// systems these are argv's own bytes; on Windows they are taken from the
// UTF-16 command line, so that a path of any characters reaches the program.
std::vector<std::string> CommandLineArguments(int argc, const char* const* argv);

}  // namespace digit::sys
