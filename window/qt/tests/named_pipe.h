// SPDX-License-Identifier: MIT
// A named pipe held open for writing, so that a load of it waits for data,
// as on a pipe whose writer has not sent anything yet.
#pragma once

#include <QByteArray>
#include <QString>

namespace digitwin::test {

class NamedPipe {
  public:
    explicit NamedPipe(const QString& path);
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;
    NamedPipe(NamedPipe&&) = delete;
    NamedPipe& operator=(NamedPipe&&) = delete;

    bool IsOpen() const { return writer_ >= 0; }
    const QString& Path() const { return path_; }

    // Sends text and closes once the reader has taken it, so that the reader
    // sees the text and then the end.
    void SendAndClose(const QByteArray& text);
    void Close();

  private:
    QString path_;
    int writer_ = -1;
};

}  // namespace digitwin::test
