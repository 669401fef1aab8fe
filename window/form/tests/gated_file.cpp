// SPDX-License-Identifier: MIT
#include "gated_file.h"

namespace digitwin::test {

namespace {

// Serves one in-memory file through static callbacks that get the object back as their context
// pointer. One mutex guards released_, closed_ and the calls into the memory file. One condition
// variable signals both flags: Release wakes blocked reads, and Close wakes WaitUntilClosed.
GatedFile& Of(void* context) {
    return *static_cast<GatedFile*>(context);
}

}  // namespace

GatedFile::GatedFile(std::string bytes) : bytes_(std::move(bytes)) {
    file_.bytes = bytes_;
}

GatedFile::~GatedFile() {
    // Must come before the wait: a load still blocked in Read would never reach Close.
    Release();
    if (handedOut_) {
        WaitUntilClosed(std::chrono::minutes(1));
    }
}

digit::FileAccess GatedFile::Access() {
    handedOut_ = true;
    return {Open, Read, Close, this};
}

void GatedFile::Release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
}

bool GatedFile::WaitUntilClosed(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return closed_; });
}

int GatedFile::Open(void* context, const std::string& path, digit::sys::OpenFile& file) {
    GatedFile& self = Of(context);
    const std::lock_guard lock(self.mutex_);
    return digit::testing::MemoryFile::Open(&self.file_, path, file);
}

std::ptrdiff_t GatedFile::Read(void* context, digit::sys::FileHandle handle, char* buffer,
                               std::size_t size, int& failure) {
    GatedFile& self = Of(context);
    std::unique_lock lock(self.mutex_);
    // Waiting gives up the mutex, so Release can take it. The flag stays set, so later reads pass
    // at once.
    self.changed_.wait(lock, [&self] { return self.released_; });
    return digit::testing::MemoryFile::Read(&self.file_, handle, buffer, size, failure);
}

int GatedFile::Close(void* context, const digit::sys::OpenFile& file) {
    GatedFile& self = Of(context);
    const std::lock_guard lock(self.mutex_);
    self.closed_ = true;
    self.changed_.notify_all();
    return digit::testing::MemoryFile::Close(&self.file_, file);
}

}  // namespace digitwin::test
