// SPDX-License-Identifier: MIT
#include "named_pipe.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QThread>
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
    // A pipe that nobody has open loses what it holds: closing before the
    // load has opened the FIFO and taken the text would leave the load
    // waiting for a writer that never comes. So the close waits until the
    // text has been read, which on a busy machine may be long after the
    // moment the test chose.
    const QDeadlineTimer deadline(30000);
    int unread = 0;
    while (::ioctl(writer_, FIONREAD, &unread) == 0 && unread > 0 && !deadline.hasExpired()) {
        QThread::msleep(1);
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
