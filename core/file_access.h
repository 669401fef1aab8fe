// SPDX-License-Identifier: MIT
// How the load sequence reaches a puzzle file: open it, read it, close it.
//
// The programs use the system layer itself (SystemFileAccess). Tests and fuzz
// targets hand in a file access of their own, which serves bytes from memory
// and fails where it is told to, so that every failure of a load can be
// played through without a real file or a failing disk.
#pragma once

#include <cstddef>
#include <string>

#include "system_io.h"

namespace digit {

struct FileAccess {
    // As sys::OpenForSharedReading, sys::ReadSome and sys::Close.
    using OpenFunction = int (*)(void* context, const std::string& path, sys::OpenFile& file);
    using ReadFunction = std::ptrdiff_t (*)(void* context, sys::FileHandle handle, char* buffer,
                                            std::size_t size, int& failure);
    using CloseFunction = int (*)(void* context, const sys::OpenFile& file);

    OpenFunction open = nullptr;
    ReadFunction read = nullptr;
    CloseFunction close = nullptr;
    void* context = nullptr;
};

// The system's own files.
const FileAccess& SystemFileAccess();

}  // namespace digit
