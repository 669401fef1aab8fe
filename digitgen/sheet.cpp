// SPDX-License-Identifier: MIT
#include "sheet.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QString>

namespace digitgen {

namespace {

constexpr double MarginMm = 15;
constexpr double TitleHeightMm = 9;
constexpr int Resolution = 600;  // dots per inch of the painter's device

// The game's font: Tahoma, or the Tahoma-metric font of Wine's font package
// where the system has no Tahoma (fontconfig does not look in its folder).
QString GameFontFamily() {
    const QString family = QStringLiteral("Tahoma");
    if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive)) {
        for (const char* file :
             {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
    }
    return family;
}

// Columns and rows of the slots of a page.
void Slots(int perPage, int& columns, int& rows) {
    columns = perPage == 2 ? 1 : perPage == 4 ? 2 : 3;
    rows = perPage == 2 ? 2 : perPage == 4 ? 2 : 3;
}

PageRect SlotRect(int perPage, int slot) {
    int columns = 0;
    int rows = 0;
    Slots(perPage, columns, rows);
    const double width = (PageWidthMm - 2 * MarginMm) / columns;
    const double height = (PageHeightMm - 2 * MarginMm) / rows;
    const int column = slot % columns;
    const int row = slot / columns;
    return {MarginMm + column * width, MarginMm + row * height, width, height};
}

QFont FontOfHeight(const QString& family, double heightMm, bool bold) {
    QFont font(family);
    font.setPixelSize(std::max(1, static_cast<int>(heightMm * Resolution / 25.4)));
    font.setBold(bold);
    return font;
}

QRectF ToDevice(const PageRect& box) {
    const double scale = Resolution / 25.4;
    return {box.left * scale, box.top * scale, box.width * scale, box.height * scale};
}

double ToDevice(double mm) {
    return mm * Resolution / 25.4;
}

void DrawGrid(QPainter& painter, const PageRect& grid, const digit::Board& givens,
              const digit::Board* answer, const QString& family) {
    const QRectF area = ToDevice(grid);
    const double cell = area.width() / 9;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(area);
    for (int pass = 0; pass < 2; ++pass) {  // thin lines first, so thick ones cover them
        const bool thick = pass == 1;
        QPen pen(Qt::black, ToDevice(thick ? ThickLineMm : ThinLineMm));
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        for (int k = 0; k <= 9; ++k) {
            if ((k % 3 == 0) != thick) {
                continue;
            }
            const double offset = k * cell;
            painter.drawLine(QPointF(area.left() + offset, area.top()),
                             QPointF(area.left() + offset, area.bottom()));
            painter.drawLine(QPointF(area.left(), area.top() + offset),
                             QPointF(area.right(), area.top() + offset));
        }
    }
    const QFont given = FontOfHeight(family, grid.width / 9 * 0.6, true);
    const QFont solved = FontOfHeight(family, grid.width / 9 * 0.6, false);
    for (int index = 0; index < 81; ++index) {
        const bool isGiven = !digit::IsEmpty(givens[index]);
        const digit::Cell value = isGiven  ? givens[index]
                                  : answer ? (*answer)[index]
                                           : digit::Cell{0};
        if (value < 1 || value > 9) {
            continue;
        }
        painter.setFont(isGiven ? given : solved);
        painter.setPen(isGiven ? Qt::black : Qt::darkGray);
        const int column = index % 9;
        const int row = index / 9;
        const QRectF cellRect(area.left() + column * cell, area.top() + row * cell, cell, cell);
        painter.drawText(cellRect, Qt::AlignCenter, QString(QChar('0' + value)));
    }
}

QString Title(const SheetPuzzle& puzzle, bool answer) {
    QString grade;
    if (puzzle.assessment.solutions == 1) {
        grade = QString::fromStdString(GradeText(puzzle.assessment));
    } else if (puzzle.assessment.solutions == 0) {
        grade = QStringLiteral("no solution");
    } else {
        grade = QStringLiteral("more than one solution");
    }
    const QString name = QString::fromStdString(puzzle.name);
    return answer ? QStringLiteral("Answer: ") + name : name + QStringLiteral(" \u2014 ") + grade;
}

void DrawPages(QPdfWriter& writer, QPainter& painter, const std::vector<SheetPuzzle>& puzzles,
               int perPage, bool answers, bool& firstPage, const QString& family) {
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        const int slot = static_cast<int>(k % static_cast<std::size_t>(perPage));
        if (slot == 0 && !firstPage) {
            writer.newPage();
        }
        firstPage = false;
        const SheetPuzzle& puzzle = puzzles[k];
        painter.setPen(Qt::black);
        painter.setFont(FontOfHeight(family, perPage == AnswersPerPage ? 3.2 : 4.2, false));
        painter.drawText(ToDevice(TitleRect(perPage, slot)), Qt::AlignLeft | Qt::AlignVCenter,
                         Title(puzzle, answers));
        const bool solvable = puzzle.assessment.solutions >= 1;
        DrawGrid(painter, GridRect(perPage, slot), puzzle.board,
                 answers && solvable ? &puzzle.assessment.solution : nullptr, family);
    }
}

// Qt's own notes (a missing runtime folder, a font fallback) mean nothing to
// the user of a command-line tool; only a fatal message is shown.
void QuietQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "digitgen: %s\n", message.toLocal8Bit().constData());
    }
}

}  // namespace

PageRect GridRect(int perPage, int slot) {
    const PageRect area = SlotRect(perPage, slot);
    const double gap = perPage == AnswersPerPage ? 5 : 8;
    const double side = std::min(area.width - gap, area.height - TitleHeightMm - gap);
    return {area.left + (area.width - side) / 2, area.top + TitleHeightMm, side, side};
}

PageRect TitleRect(int perPage, int slot) {
    const PageRect grid = GridRect(perPage, slot);
    return {grid.left, grid.top - TitleHeightMm, grid.width, TitleHeightMm - 1};
}

bool MakeSheet(const std::vector<SheetPuzzle>& puzzles, const SheetOptions& options,
               std::string& pdf, std::string& error) {
    const QtMessageHandler previousHandler = qInstallMessageHandler(QuietQtMessage);
    struct RestoreHandler {
        QtMessageHandler handler;
        ~RestoreHandler() { qInstallMessageHandler(handler); }
    } restore{previousHandler};
    std::optional<QGuiApplication> application;
    if (QGuiApplication::instance() == nullptr) {
        // A command-line tool needs no display: draw offscreen unless told otherwise.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "digitgen";
        static char* argv[] = {name, nullptr};
        application.emplace(argc, argv);
    }
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&bytes);
        writer.setCreator(QStringLiteral("digitgen"));
        writer.setTitle(QStringLiteral("Sudoku worksheet"));
        writer.setResolution(Resolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = "cannot make the PDF";
            return false;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        const QString family = GameFontFamily();
        bool firstPage = true;
        DrawPages(writer, painter, puzzles, options.perPage, false, firstPage, family);
        if (options.answers) {
            // The answers start on a page of their own.
            writer.newPage();
            firstPage = true;
            DrawPages(writer, painter, puzzles, AnswersPerPage, true, firstPage, family);
        }
        if (!painter.end()) {
            error = "cannot make the PDF";
            return false;
        }
    }
    pdf.assign(bytes.data().constData(), static_cast<std::size_t>(bytes.data().size()));
    return true;
}

}  // namespace digitgen
