// SPDX-License-Identifier: MIT
// A byte source over a puzzle file's bytes in memory, so that the benchmarks
// measure the reader and not the disk.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "text_input.h"

namespace digit::bench {

struct MemoryBytes {
    std::string_view bytes;
    std::size_t offset = 0;

    ByteSource Source() { return {Read, this}; }

    static std::ptrdiff_t Read(void* context, char* buffer, std::size_t size, int& /*failure*/) {
        auto& self = *static_cast<MemoryBytes*>(context);
        const std::size_t count = std::min(size, self.bytes.size() - self.offset);
        std::memcpy(buffer, self.bytes.data() + self.offset, count);
        self.offset += count;
        return static_cast<std::ptrdiff_t>(count);
    }
};

}  // namespace digit::bench
