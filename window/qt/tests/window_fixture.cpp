// SPDX-License-Identifier: MIT
#include "window_fixture.h"

#include <QFileInfo>

#include "puzzle_files.h"

namespace digitwin::test {

bool WindowFixture::SetUp() {
    SetUpApplication();
    if (!dir_.isValid()) {
        return false;
    }
    example_ = WritePuzzle(dir_, QStringLiteral("example.txt"), Example40);
    // The path is returned either way as far as this code knows, so a look on the disk decides the
    // result.
    return QFileInfo::exists(example_);
}

}  // namespace digitwin::test
