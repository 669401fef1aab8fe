// SPDX-License-Identifier: MIT
#include "puzzle_files.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QToolButton>

#include "app_setup.h"
#include "board_grid.h"
#include "form_controls.h"
#include "main_window.h"
#include "message_box.h"

namespace digitwin::test {

// Turns strings of 81 cells, row by row, into puzzle files to load and into the texts expected on
// the grid, and reads the real grid, separators and buttons for comparison. BoardTexts and
// ShownBoard give lists in the same order, so a test can compare them directly.
QString PuzzleText(std::string_view cells81) {
    return QString::fromStdString(digit::testing::PuzzleFileText(cells81));
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    QFile file(path);
    // A failed open or a short write ends the run. On return the QFile destructor flushes and
    // closes the file, so the path is ready to load.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        qFatal("cannot write the fixture %s", qPrintable(path));
    }
    return path;
}

QString WritePuzzle(const QTemporaryDir& dir, const QString& name, std::string_view cells81) {
    return WriteFile(dir, name, PuzzleText(cells81).toLatin1());
}

QStringList BoardTexts(const MainWindow& form) {
    QStringList texts;
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            // CellText takes the column first. Row 2, column 3 becomes entry 11 of the list, (2 -
            // 1) * 9 + 3 - 1.
            texts.append(Controls(form).StGr1->CellText(column, row));
        }
    }
    return texts;
}

QStringList ShownBoard(std::string_view cells81) {
    QStringList texts;
    for (const char cell : cells81) {
        // An empty cell is expected as one space, not as an empty string.
        texts.append(cell == '0' ? QStringLiteral(" ") : QString(QChar::fromLatin1(cell)));
    }
    return texts;
}

bool SeparatorsDrawn(const QImage& viewport) {
    // The match is exact, so a blended or dark grey pixel counts as not drawn.
    auto black = [&](int x, int y) { return viewport.pixelColor(x, y) == QColor(Qt::black); };
    // Across each line its three pixels, along it the whole span of the table.
    for (int y = 25; y < 250; ++y) {
        for (int x : {259, 260, 261, 454, 455, 456}) {
            if (!black(x, y)) {
                return false;
            }
        }
    }
    for (int x = 65; x < 650; ++x) {
        for (int y : {99, 100, 101, 174, 175, 176}) {
            if (!black(x, y)) {
                return false;
            }
        }
    }
    return true;
}

bool SeparatorsDrawn(const MainWindow& form) {
    // The grab paints the viewport afresh into an image; it does not copy what is on the screen.
    return SeparatorsDrawn(Controls(form).StGr1->viewport()->grab().toImage());
}

bool PlayButtonsEnabled(const MainWindow& form) {
    return Controls(form).bbMakeChoice->isEnabled() && Controls(form).sbHelp->isEnabled() &&
           Controls(form).sbAuto->isEnabled();
}

bool PlayButtonsDisabled(const MainWindow& form) {
    // Not the negation of PlayButtonsEnabled: with only some buttons enabled, both functions
    // return false.
    return !Controls(form).bbMakeChoice->isEnabled() && !Controls(form).sbHelp->isEnabled() &&
           !Controls(form).sbAuto->isEnabled();
}

void SetUpApplication() {
    // The qualified name is needed: without it the function would call itself.
    digitwin::SetUpApplication();
}

}  // namespace digitwin::test
