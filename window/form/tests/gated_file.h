// SPDX-License-Identifier: MIT
// A puzzle file in memory whose reads wait until the test lets them go on,
// like a pipe whose writer has not sent anything yet: a load of it takes as
// long as the test wants. It tells when the load has closed it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "file_access.h"
#include "memory_file.h"

namespace digitwin::test {

class GatedFile {
  public:
    explicit GatedFile(std::string bytes);
    // Lets the reads go on and, once Access was handed out, waits until the
    // load has closed the file, so that its thread never outlives the file.
    ~GatedFile();
    GatedFile(const GatedFile&) = delete;
    GatedFile& operator=(const GatedFile&) = delete;
    GatedFile(GatedFile&&) = delete;
    GatedFile& operator=(GatedFile&&) = delete;

    [[nodiscard]] digit::FileAccess Access();
    // Lets the waiting reads go on.
    void Release();
    // Whether the load has closed the file within timeout.
    bool WaitUntilClosed(std::chrono::milliseconds timeout);

  private:
    static int Open(void* context, const std::string& path, digit::sys::OpenFile& file);
    static std::ptrdiff_t Read(void* context, digit::sys::FileHandle handle, char* buffer,
                               std::size_t size, int& failure);
    static int Close(void* context, const digit::sys::OpenFile& file);

    std::string bytes_;
    digit::testing::MemoryFile file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    bool handedOut_ = false;
    bool closed_ = false;
};

}  // namespace digitwin::test
