// SPDX-License-Identifier: MIT
// A folder of one test's own for the files it writes. Its name is made anew
// for every test of every process, so that two checkouts running their tests
// at once never share a file; it goes, with all it holds, when the test ends.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace digit::testing {

class ScratchFolder {
  public:
    // A new folder under the system's temporary folder, its name beginning
    // with prefix.
    explicit ScratchFolder(const std::string& prefix) {
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        std::random_device random;
        do {
            path_ = base / (prefix + std::to_string(random()) + "-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(path_));  // taken: draw another name
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace digit::testing
