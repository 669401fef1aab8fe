// SPDX-License-Identifier: MIT
// The set-up every window test starts from, run from its initTestCase: the
// application as the program sets it up, a scratch folder of the test's
// own, and the example puzzle written there.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace digitwin::test {

class WindowFixture {
  public:
    // False when the scratch folder or the puzzle could not be made.
    [[nodiscard]] bool SetUp();

    // The scratch folder, removed with the fixture.
    const QTemporaryDir& Folder() const { return dir_; }
    // The example puzzle (Example40) in it, as example.txt.
    const QString& Example() const { return example_; }

  private:
    QTemporaryDir dir_;
    QString example_;
};

}  // namespace digitwin::test
