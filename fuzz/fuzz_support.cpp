#include "fuzz_support.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace digit::fuzz {

namespace {

// A file of this process's own (parallel fuzzing jobs must not share one),
// removed when the process ends.
struct ScratchFile {
    ScratchFile() {
        std::random_device random;
        path = (std::filesystem::temp_directory_path() /
                ("digit-fuzz-" + std::to_string(random()) + std::to_string(random()) + ".txt"))
                   .string();
    }
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::string path;
};

}  // namespace

const std::string& WriteScratchPuzzle(const std::uint8_t* data, std::size_t size) {
    static const ScratchFile scratch;
    std::ofstream file(scratch.path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return scratch.path;
}

}  // namespace digit::fuzz
