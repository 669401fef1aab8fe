// SPDX-License-Identifier: MIT
#include "system_byte_source.h"

namespace digit {

namespace {

std::ptrdiff_t ReadFromSystem(void* context, char* buffer, std::size_t size, int& failure) {
    return sys::ReadSome(*static_cast<const sys::FileHandle*>(context), buffer, size, failure);
}

}  // namespace

ByteSource SystemByteSource(const sys::FileHandle& handle) {
    // The read function never writes through the context.
    return {ReadFromSystem, const_cast<sys::FileHandle*>(&handle)};  // NOLINT
}

}  // namespace digit
