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

// Opens an existing file for reading, shared with readers only: it fails with
// SharingViolation when another program holds the file open for writing or
// without sharing. Returns 0 and sets handle, or returns the failure code.
int OpenForSharedReading(const std::string& path, FileHandle& handle);

// Reads up to size bytes. Returns the count read, 0 at the end of the data,
// or -1 after setting failure to the failure code.
std::ptrdiff_t ReadSome(FileHandle handle, char* buffer, std::size_t size, int& failure);

// Closes a file opened by OpenForSharedReading. Returns 0 or the failure code.
int Close(FileHandle handle);

FileHandle StandardInput();

// Writes the whole of the bytes to standard output. Gives false when that
// failed, for example at a closed pipe; the games go on regardless, since
// they have nowhere left to report it.
bool WriteStandardOutput(const char* bytes, std::size_t size);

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
