// SPDX-License-Identifier: MIT
// Arbitrary bytes as a puzzle file on disk (a memory file system where there
// is one), loaded through the system's own open, read and close as the
// programs load it; inputs of a few hundred KiB cross the text input's buffer.
// The load must give what an independent reading of the format gives, and a
// loaded game must stay sound.
#include <cstdint>

#include "fuzz_support.h"
#include "puzzle_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace digit;
    const std::string& path = fuzz::WriteScratchPuzzle(data, size);
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};
    const fuzz::ModelLoad model = fuzz::ModelLoadPuzzle(bytes, testing::FailAt::Nothing, 0, 0);
    GameState game;
    if (fuzz::RequireLoadAsModelled(model, SystemFileAccess(), game, path)) {
        fuzz::RequireSoundGame(game);
    }
    return 0;
}
