// SPDX-License-Identifier: MIT
// A byte source over bytes in memory, for feeding TextInput in tests. It can
// hand out the bytes in small pieces and fail after them, to show that
// nothing depends on how reads happen to be cut.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "text_input.h"

namespace digit::testing {

struct MemorySource {
    explicit MemorySource(std::string data, std::size_t pieceSize = 1 << 20, int failureAtEnd = 0)
        : bytes(std::move(data)), piece(pieceSize), failure(failureAtEnd) {}

    ByteSource Source() { return {Read, this}; }

    static std::ptrdiff_t Read(void* context, char* buffer, std::size_t size, int& failureCode) {
        auto& self = *static_cast<MemorySource*>(context);
        ++self.reads;
        if (self.offset == self.bytes.size() && self.failure != 0) {
            failureCode = self.failure;
            return -1;
        }
        const std::size_t count = std::min({size, self.piece, self.bytes.size() - self.offset});
        std::copy_n(self.bytes.data() + self.offset, count, buffer);
        self.offset += count;
        return static_cast<std::ptrdiff_t>(count);
    }

    std::string bytes;
    std::size_t piece;
    int failure;
    std::size_t offset = 0;
    int reads = 0;
};

}  // namespace digit::testing
