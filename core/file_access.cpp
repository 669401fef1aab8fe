// SPDX-License-Identifier: MIT
#include "file_access.h"

namespace digit {

namespace {

// Adapts the system layer to the function table a load works through: each adapter ignores its
// context, which is null in this table, and hands the other arguments, the result and any failure
// code through unchanged.
int OpenSystemFile(void* /*context*/, const std::string& path, sys::OpenFile& file) {
    return sys::OpenForSharedReading(path, file);
}

std::ptrdiff_t ReadSystemFile(void* /*context*/, sys::FileHandle handle, char* buffer,
                              std::size_t size, int& failure) {
    return sys::ReadSome(handle, buffer, size, failure);
}

int CloseSystemFile(void* /*context*/, const sys::OpenFile& file) {
    return sys::Close(file);
}

constexpr FileAccess SystemFiles{OpenSystemFile, ReadSystemFile, CloseSystemFile, nullptr};

}  // namespace

const FileAccess& SystemFileAccess() {
    return SystemFiles;
}

}  // namespace digit
