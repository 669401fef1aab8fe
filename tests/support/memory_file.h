// SPDX-License-Identifier: MIT
// A puzzle file in memory behind a FileAccess, for tests and fuzz targets: it
// opens under any path, hands its bytes out in pieces of a chosen size, and
// can fail its open, a read at a given byte, or its close with a chosen code.
// It counts opens and closes, so that a file left open is seen.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "file_access.h"

namespace digit::testing {

enum class FailAt {
    Nothing,
    Open,
    Read,  // the read that would hand out byte failOffset (or the read at the end)
    Close,
};

struct MemoryFile {
    std::string_view bytes;
    FailAt fail = FailAt::Nothing;
    int failureCode = 0;
    std::size_t failOffset = 0;
    std::size_t piece = std::numeric_limits<std::size_t>::max();

    std::size_t offset = 0;
    int opens = 0;
    int closes = 0;

    FileAccess Access() { return {Open, Read, Close, this}; }
    int OpenCount() const { return opens - closes; }

    static MemoryFile& Of(void* context) { return *static_cast<MemoryFile*>(context); }

    static int Open(void* context, const std::string& /*path*/, sys::OpenFile& file) {
        MemoryFile& self = Of(context);
        if (self.fail == FailAt::Open) {
            return self.failureCode;
        }
        ++self.opens;
        self.offset = 0;
        file.handle = 3;
        return 0;
    }

    static std::ptrdiff_t Read(void* context, sys::FileHandle /*handle*/, char* buffer,
                               std::size_t size, int& failure) {
        MemoryFile& self = Of(context);
        std::size_t end = self.bytes.size();
        if (self.fail == FailAt::Read) {
            end = std::min(end, self.failOffset);
            if (self.offset >= end) {
                failure = self.failureCode;
                return -1;
            }
        }
        const std::size_t count = std::min({size, self.piece, end - self.offset});
        std::copy_n(self.bytes.data() + self.offset, count, buffer);
        self.offset += count;
        return static_cast<std::ptrdiff_t>(count);
    }

    static int Close(void* context, const sys::OpenFile& /*file*/) {
        MemoryFile& self = Of(context);
        ++self.closes;
        return self.fail == FailAt::Close ? self.failureCode : 0;
    }
};

}  // namespace digit::testing
