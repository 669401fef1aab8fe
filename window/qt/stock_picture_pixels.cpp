// SPDX-License-Identifier: MIT
// stock_picture_pixels -platform offscreen OUTPUT: a build tool.
// Writes, as C++ arrays of raw pixels, the style's stock pictures of the OK
// and Abort buttons (the check mark of SP_DialogApplyButton and the cross of
// SP_DialogCancelButton) in every size the style offers, so that digitwin
// shows the very same pictures, at every screen density, without decoding
// images at start-up.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QTextStream>

namespace {

constexpr int ValuesPerLine = 6;

// One picture's sizes as pixel arrays and their StockPicture table.
void WritePicture(QTextStream& out, const QString& name, QStyle::StandardPixmap which) {
    const QIcon icon = QApplication::style()->standardIcon(which);
    QStringList entries;
    for (const QSize& available : icon.availableSizes()) {
        const QImage image =
            icon.pixmap(available).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QString array = QStringLiteral("%1%2").arg(name).arg(available.width());
        out << "constexpr std::uint32_t " << array << "[] = {";
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                out << (count % ValuesPerLine == 0 ? "\n    " : " ") << "0x"
                    << QStringLiteral("%1").arg(image.pixel(x, y), 8, 16, QLatin1Char('0')) << "u,";
                ++count;
            }
        }
        out << "\n};\n";
        entries << QStringLiteral("{%1, %2, %3}").arg(image.width()).arg(image.height()).arg(array);
    }
    out << "constexpr StockPicture " << name << "[] = {" << entries.join(QStringLiteral(", "))
        << "};\n\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: stock_picture_pixels OUTPUT\n";
        return 2;
    }
    QFile file(arguments.at(1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QTextStream(stderr) << "cannot write " << arguments.at(1) << "\n";
        return 1;
    }
    QTextStream out(&file);
    out << "// Made by stock_picture_pixels from the style's stock pictures; do not edit.\n"
           "// Each size: premultiplied ARGB pixels, row after row.\n\n";
    WritePicture(out, QStringLiteral("CheckMarkPixels"), QStyle::SP_DialogApplyButton);
    WritePicture(out, QStringLiteral("CrossPixels"), QStyle::SP_DialogCancelButton);
    out.flush();
    return file.error() == QFileDevice::NoError ? 0 : 1;
}
