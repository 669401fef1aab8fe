// SPDX-License-Identifier: MIT
#include "streamed_file.h"

namespace digitgen {

namespace {

constexpr std::size_t BufferBytes = std::size_t{1} << 20;

}  // namespace

StreamedFile::~StreamedFile() {
    if (open_) {
        digit::sys::DiscardFile(file_);
    }
}

bool StreamedFile::Begin(const std::string& path, bool replace) {
    replace_ = replace;
    open_ = digit::sys::BeginFile(path, replace, file_, why_);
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
    open_ = false;
    return digit::sys::FinishFile(file_, replace_, why_);
}

}  // namespace digitgen
