// SPDX-License-Identifier: MIT
#include "named_pipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QtGlobal>

namespace digitwin::test {

NamedPipe::NamedPipe(const QString& path) : path_(path) {
    if (::mkfifo(path.toLocal8Bit().constData(), 0600) == 0) {
        // Read and write: the open does not wait for a reader.
        writer_ = ::open(path.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
    }
}

NamedPipe::~NamedPipe() {
    Close();
}

void NamedPipe::SendAndClose(const QByteArray& text) {
    if (::write(writer_, text.constData(), static_cast<size_t>(text.size())) != text.size()) {
        qWarning("short write to the pipe");
    }
    Close();
}

void NamedPipe::Close() {
    if (writer_ >= 0) {
        ::close(writer_);
        writer_ = -1;
    }
}

}  // namespace digitwin::test
