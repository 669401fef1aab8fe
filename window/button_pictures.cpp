#include "button_pictures.h"

#include <QPainter>
#include <QPixmap>
#include <cstdint>
#include <span>

namespace digitwin {

namespace {

// One size of a stock picture as raw premultiplied ARGB pixels, row after row.
struct StockPicture {
    int width;
    int height;
    const std::uint32_t* pixels;
};

// CheckMarkPixels and CrossPixels, made at build time from the style's own
// pictures by stock_picture_pixels.
#include "stock_pictures.inc"

// An icon of the given sizes of one picture. Its greyed state is left to
// the icon, which derives it from the normal one through the style, just as
// for the style's own icon.
QIcon StockIcon(std::span<const StockPicture> sizes) {
    QIcon icon;
    for (const StockPicture& size : sizes) {
        const QImage image(reinterpret_cast<const uchar*>(size.pixels), size.width, size.height,
                           size.width * static_cast<int>(sizeof(std::uint32_t)),
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

constexpr int ImageSize = 16;

// A few of the 16 standard colours.
const QColor Olive(128, 128, 0);
const QColor Black(0, 0, 0);
const QColor Gray(128, 128, 128);
const QColor Silver(192, 192, 192);
const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);
const QColor Navy(0, 0, 128);
const QColor Teal(0, 128, 128);

// An olive 32 x 16 picture whose left half draw paints, with the greyed
// copy of that half added on the right.
template <typename Draw>
QImage TwoImagePicture(Draw draw) {
    QImage picture(ImageSize * 2, ImageSize, QImage::Format_RGB32);
    picture.fill(Olive);
    {
        QPainter painter(&picture);
        draw(painter);
    }
    const QRgb background = Olive.rgb();
    for (int y = 0; y < ImageSize; ++y) {
        for (int x = 0; x < ImageSize; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            QColor grey = Olive;
            if (pixel != background) {
                grey = qGray(pixel) < 160 ? Gray : White;
            }
            picture.setPixelColor(x + ImageSize, y, grey);
        }
    }
    return picture;
}

QPixmap HalfWithTransparency(const QImage& picture, int left, QRgb transparent) {
    QImage half =
        picture.copy(left, 0, ImageSize, ImageSize).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            if ((half.pixel(x, y) & RGB_MASK) == (transparent & RGB_MASK)) {
                half.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return QPixmap::fromImage(half);
}

}  // namespace

QImage LightBulbPicture() {
    return TwoImagePicture([](QPainter& painter) {
        // Rays around the glass.
        painter.setPen(Yellow);
        painter.drawLine(7, 0, 8, 0);
        painter.drawLine(1, 6, 2, 6);
        painter.drawLine(13, 6, 14, 6);
        painter.drawPoint(2, 1);
        painter.drawPoint(13, 1);
        // The glass, outlined, with a highlight.
        painter.setPen(Black);
        painter.setBrush(Yellow);
        painter.drawEllipse(4, 2, 7, 7);
        painter.setPen(White);
        painter.drawPoint(6, 4);
        // The neck and the screw base.
        painter.setPen(Black);
        painter.fillRect(6, 10, 4, 1, Yellow);
        painter.fillRect(6, 11, 4, 3, Gray);
        painter.drawLine(6, 12, 9, 12);
        painter.fillRect(7, 14, 2, 1, Black);
    });
}

QImage ComputerPicture() {
    return TwoImagePicture([](QPainter& painter) {
        // The monitor: a silver case with a teal screen.
        painter.fillRect(2, 1, 12, 9, Silver);
        painter.setPen(Black);
        painter.drawRect(2, 1, 11, 8);
        painter.fillRect(4, 3, 8, 5, Teal);
        painter.setPen(Navy);
        painter.drawLine(4, 3, 11, 3);
        // The stand.
        painter.fillRect(6, 10, 4, 1, Gray);
        // The system unit with its drive slot.
        painter.fillRect(1, 11, 14, 4, Silver);
        painter.setPen(Black);
        painter.drawRect(1, 11, 13, 3);
        painter.drawLine(9, 13, 12, 13);
    });
}

QIcon TwoImageIcon(const QImage& picture) {
    const QRgb transparent = picture.pixel(0, picture.height() - 1);
    QIcon icon;
    icon.addPixmap(HalfWithTransparency(picture, 0, transparent), QIcon::Normal);
    icon.addPixmap(HalfWithTransparency(picture, ImageSize, transparent), QIcon::Disabled);
    return icon;
}

QIcon OkIcon() {
    return StockIcon(CheckMarkPixels);
}

QIcon AbortIcon() {
    return StockIcon(CrossPixels);
}

}  // namespace digitwin
