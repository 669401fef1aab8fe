// SPDX-License-Identifier: MIT
// How the Win32 system layer turns a GetLastError code into the program's
// failure code. Kept apart from the layer and free of <windows.h>, so that
// the mapping builds and is tested on every platform.
#pragma once

#include <cstdint>

namespace digit::sys {

// The program's failure codes are the Windows system error numbers, so most
// codes pass through unchanged: 2 FileNotFound, 3 InvalidFilename (a missing
// folder), 4 TooManyOpenFiles, 5 AccessDenied (also a folder), 32
// SharingViolation, 33 LockViolation, and every other system error as its own
// number ("I/O error 1117").
//
// A few Windows errors share their number with one of the program's own
// codes (100, 101, 106 are semaphore errors of the system), and 0 or a value
// beyond 16 bits is not a system error code at all. Those are given the
// customer bit (bit 29, which Windows reserves for application-defined codes
// and never sets in its own) over their low 16 bits, so that none of them can
// be mistaken for a message of the program's or for "no failure":
// 100 becomes 536871012, 0 becomes 536870912.
int MapWindowsError(std::uint32_t error);

inline constexpr int ApplicationErrorBit = 1 << 29;

}  // namespace digit::sys
