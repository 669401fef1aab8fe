// SPDX-License-Identifier: MIT
// The worksheet drawn with Qt Gui's PDF writer, after the layout of
// sheet_layout.cpp.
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

#include "sheet.h"

namespace digitgen {

namespace {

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

double ToDevice(double mm) {
    return mm * Resolution / 25.4;
}

QRectF ToDevice(const PageRect& rect) {
    return {ToDevice(rect.left), ToDevice(rect.top), ToDevice(rect.width), ToDevice(rect.height)};
}

QFont FontOfHeight(const QString& family, double heightMm, bool bold) {
    QFont font(family);
    font.setPixelSize(std::max(1, static_cast<int>(ToDevice(heightMm))));
    font.setBold(bold);
    // No ligatures, which Latin text does not need: a file name such as
    // five.txt is then found and copied from the PDF as it is written.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QString Text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A page of the PDF, drawn through one painter.
class PageDrawer {
  public:
    PageDrawer(QPdfWriter& writer, QPainter& painter, QString family, int pages)
        : writer_(writer), painter_(painter), family_(std::move(family)), pages_(pages) {}

    // Starts the next page: a new sheet but for the first, with the title
    // line at the top and the page number at the bottom.
    void Begin(const PageKind& page, const std::string& title) {
        if (++page_ > 1) {
            writer_.newPage();
        }
        painter_.setPen(Qt::black);
        painter_.setFont(FontOfHeight(family_, 6, true));
        painter_.drawText(ToDevice(TitleRect(page)), Qt::AlignLeft | Qt::AlignVCenter, Text(title));
        painter_.setFont(FontOfHeight(family_, 3.5, false));
        painter_.drawText(ToDevice(PageNumberRect(page)), Qt::AlignHCenter | Qt::AlignVCenter,
                          Text(PageNumberText(page_, pages_)));
    }

    void Line(const PageRect& where, const std::string& text, double heightMm,
              int flags = Qt::AlignLeft | Qt::AlignVCenter) {
        painter_.setPen(Qt::black);
        painter_.setFont(FontOfHeight(family_, heightMm, false));
        painter_.drawText(ToDevice(where), flags, Text(text));
    }

    // The steps of a solution path, one a line, in a font small enough for
    // them to fit the place.
    void Steps(const PageRect& where, const std::vector<std::string>& steps) {
        std::string text;
        for (const std::string& step : steps) {
            text += step + "\n";
        }
        double height = 3.2;
        const QRectF area = ToDevice(where);
        for (; height > 1.2; height -= 0.2) {
            painter_.setFont(FontOfHeight(family_, height, false));
            const QRectF needed = painter_.boundingRect(
                area, static_cast<int>(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap),
                Text(text));
            if (needed.height() <= area.height()) {
                break;
            }
        }
        painter_.setPen(Qt::black);
        painter_.drawText(area, static_cast<int>(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap),
                          Text(text));
    }

    // The grid with the givens in bold and, for an answer, the other digits
    // of the solution in grey.
    void Grid(const PageRect& grid, const digit::Board& givens, const digit::Board* answer) {
        const QRectF area = ToDevice(grid);
        const double cell = area.width() / 9;
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(Qt::white);
        painter_.drawRect(area);
        for (int pass = 0; pass < 2; ++pass) {  // thin lines first, so thick ones cover them
            const bool thick = pass == 1;
            QPen pen(Qt::black, ToDevice(thick ? ThickLineMm : ThinLineMm));
            pen.setCapStyle(Qt::SquareCap);
            painter_.setPen(pen);
            for (int k = 0; k <= 9; ++k) {
                if ((k % 3 == 0) != thick) {
                    continue;
                }
                const double offset = k * cell;
                painter_.drawLine(QPointF(area.left() + offset, area.top()),
                                  QPointF(area.left() + offset, area.bottom()));
                painter_.drawLine(QPointF(area.left(), area.top() + offset),
                                  QPointF(area.right(), area.top() + offset));
            }
        }
        const QFont given = FontOfHeight(family_, grid.width / 9 * 0.6, true);
        const QFont solved = FontOfHeight(family_, grid.width / 9 * 0.6, false);
        for (int index = 0; index < 81; ++index) {
            const bool isGiven = !digit::IsEmpty(givens[index]);
            const digit::Cell value = isGiven  ? givens[index]
                                      : answer ? (*answer)[index]
                                               : digit::Cell{0};
            if (value < 1 || value > 9) {
                continue;
            }
            painter_.setFont(isGiven ? given : solved);
            painter_.setPen(isGiven ? Qt::black : Qt::darkGray);
            const int row = index / 9;
            const int column = index % 9;
            const QRectF cellRect(area.left() + column * cell, area.top() + row * cell, cell, cell);
            painter_.drawText(cellRect, Qt::AlignCenter, QString(QChar('0' + value)));
        }
    }

  private:
    QPdfWriter& writer_;
    QPainter& painter_;
    QString family_;
    int pages_;
    int page_ = 0;
};

int PagesFor(std::size_t items, int perPage) {
    return static_cast<int>((items + static_cast<std::size_t>(perPage) - 1) /
                            static_cast<std::size_t>(perPage));
}

// Qt's own notes (a missing runtime folder, a font fallback) mean nothing to
// the user of a command-line tool; only a fatal message is shown.
void QuietQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "digitgen: %s\n", message.toLocal8Bit().constData());
    }
}

}  // namespace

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

    const PageKind puzzlePage{options.paper, options.perPage, false, false};
    const bool withSteps =
        std::any_of(puzzles.begin(), puzzles.end(),
                    [](const SheetPuzzle& puzzle) { return !puzzle.steps.empty(); });
    const PageKind answerPage{options.paper, withSteps ? AnswersWithStepsPerPage : AnswersPerPage,
                              true, withSteps};
    const int pages = PagesFor(puzzles.size(), puzzlePage.perPage) +
                      (options.answers ? PagesFor(puzzles.size(), answerPage.perPage) : 0);

    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&bytes);
        writer.setCreator(QStringLiteral("digitgen"));
        writer.setTitle(Text(options.title));
        writer.setResolution(Resolution);
        writer.setPageLayout(QPageLayout(
            QPageSize(options.paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4),
            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = "cannot make the PDF";
            return false;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        PageDrawer drawer(writer, painter, GameFontFamily(), pages);
        for (std::size_t k = 0; k < puzzles.size(); ++k) {
            const int slot = static_cast<int>(k % static_cast<std::size_t>(puzzlePage.perPage));
            if (slot == 0) {
                drawer.Begin(puzzlePage, options.title);
                drawer.Line(NameDateRect(puzzlePage), NameDateText, 4.2);
            }
            const int number = static_cast<int>(k) + 1;
            drawer.Line(LabelRect(puzzlePage, slot),
                        PuzzleLabel(puzzles[k], number, options.showGrade), 4.2);
            drawer.Grid(GridRect(puzzlePage, slot), puzzles[k].board, nullptr);
        }
        for (std::size_t k = 0; options.answers && k < puzzles.size(); ++k) {
            const int slot = static_cast<int>(k % static_cast<std::size_t>(answerPage.perPage));
            if (slot == 0) {
                drawer.Begin(answerPage, "Answers \u2014 " + options.title);
            }
            const SheetPuzzle& puzzle = puzzles[k];
            const int number = static_cast<int>(k) + 1;
            drawer.Line(LabelRect(answerPage, slot), AnswerLabel(puzzle, number), 3.2);
            const std::string noAnswer = NoAnswerText(puzzle, number);
            if (!noAnswer.empty()) {
                drawer.Line(GridRect(answerPage, slot), noAnswer, 3.2,
                            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
                continue;
            }
            drawer.Grid(GridRect(answerPage, slot), puzzle.board, &puzzle.assessment.solution);
            if (!puzzle.steps.empty()) {
                drawer.Steps(StepsRect(answerPage, slot), puzzle.steps);
            }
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
