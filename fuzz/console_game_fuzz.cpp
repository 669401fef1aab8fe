// SPDX-License-Identifier: MIT
// A whole console game in process: the input's first two bytes give the
// length of the puzzle file (big-endian), the rest after it is standard
// input. The puzzle file is in memory and may fail as its plan says (see
// FilePlan). The game must always end, and always with the closing prompt.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "console_program.h"
#include "fuzz_support.h"
#include "in_out_error.h"

namespace {

using namespace digit;

struct Memory {
    std::string_view bytes;
    static std::ptrdiff_t Read(void* context, char* buffer, std::size_t size, int& /*failure*/) {
        auto& self = *static_cast<Memory*>(context);
        // Small pieces, as a terminal hands out lines.
        const std::size_t count = std::min({size, self.bytes.size(), std::size_t{7}});
        std::copy_n(self.bytes.data(), count, buffer);
        self.bytes.remove_prefix(count);
        return static_cast<std::ptrdiff_t>(count);
    }
};

void Collect(void* context, const char* bytes, std::size_t size) {
    static_cast<std::string*>(context)->append(bytes, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::size_t puzzleSize = std::min<std::size_t>((data[0] << 8U) | data[1], size - 2);
    testing::MemoryFile file = fuzz::MemoryFileOf(fuzz::PlanOf(data + 2, puzzleSize));
    const FileAccess files = file.Access();
    Memory standardInput{
        {reinterpret_cast<const char*>(data + 2 + puzzleSize), size - 2 - puzzleSize}};

    auto input = std::make_unique<TextInput>(ByteSource{Memory::Read, &standardInput});
    std::string written;
    ConsoleOutput output({Collect, &written});
    Console console{*input, output, files};
    const std::string arguments[] = {"puzzle.txt"};
    fuzz::Require(RunConsoleProgram(arguments, console) == 0 && input->pendingFailure == 0 &&
                  file.OpenCount() == 0 && written.ends_with("\r\nPress ENTER..."));
    return 0;
}
