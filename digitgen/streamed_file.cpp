// SPDX-License-Identifier: MIT
#include "streamed_file.h"

#include "output_files.h"

namespace digitgen {

namespace {

// Gathers small writes in memory and hands them on in large blocks; the calls must come as Begin,
// then Write, then Finish. The methods share open_, which is true only while there is a file for
// the destructor to discard, and once it is false Write and Finish fail.
constexpr std::size_t BufferBytes = std::size_t{1} << 20;

}  // namespace

StreamedFile::~StreamedFile() {
    if (open_) {
        digit::sys::DiscardFile(file_);
    }
}

bool StreamedFile::Begin(const std::string& path, digit::sys::Replacing replacing) {
    replacing_ = replacing;
    RemoveAbandonedTemporariesBeside(path);
    open_ = digit::sys::BeginFile(path, replacing, file_, why_);
    buffer_.reserve(BufferBytes);
    return open_;
}

bool StreamedFile::Flush() {
    if (!open_) {
        return false;
    }
    if (!buffer_.empty() && !digit::sys::WriteToFile(file_, buffer_.data(), buffer_.size(), why_)) {
        open_ = false;  // WriteToFile has discarded it
        return false;
    }
    buffer_.clear();
    return true;
}

bool StreamedFile::Write(std::string_view bytes) {
    if (!open_) {
        return false;
    }
    if (buffer_.size() + bytes.size() > BufferBytes && !Flush()) {
        return false;
    }
    // The buffer is empty here, since otherwise the test above has flushed it, so writing directly
    // keeps the bytes in order.
    if (bytes.size() >= BufferBytes) {
        open_ = digit::sys::WriteToFile(file_, bytes.data(), bytes.size(), why_);
        return open_;
    }
    buffer_ += bytes;
    return true;
}

bool StreamedFile::Finish() {
    if (!Flush()) {
        return false;
    }
    // Cleared first, so the destructor discards nothing even when FinishFile fails.
    open_ = false;
    if (!digit::sys::FinishFile(file_, replacing_, why_)) {
        return false;
    }
    if (file_.brokeLink) {
        ReportBrokenLink(file_.finalPath);
    }
    return true;
}

}  // namespace digitgen
