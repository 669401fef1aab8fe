// SPDX-License-Identifier: MIT
// bare_window [WIDTHxHEIGHT]: the cheapest Qt Widgets program that shows a
// window like digitwin's: one fixed-size top-level widget, 687 x 417 px
// unless told otherwise, with one label of text, in Qt's default font and
// style. bench/window_start.sh times its start against digitwin's.
#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QTextStream>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QSize size(687, 417);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        const QStringList parts = arguments.at(1).split(QLatin1Char('x'));
        bool widthOk = false;
        bool heightOk = false;
        if (parts.size() == 2) {
            size = QSize(parts.at(0).toInt(&widthOk), parts.at(1).toInt(&heightOk));
        }
        if (arguments.size() > 2 || !widthOk || !heightOk || size.isEmpty()) {
            QTextStream(stderr) << "usage: bare_window [WIDTHxHEIGHT]\n";
            return 2;
        }
    }
    QWidget window;
    window.setFixedSize(size);
    auto* label = new QLabel(QStringLiteral("Матрица игры:"), &window);
    label->move(8, 8);
    window.show();
    return QApplication::exec();
}
