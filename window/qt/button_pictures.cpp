// SPDX-License-Identifier: MIT
#include "button_pictures.h"

#include <QPixmap>
#include <cstdint>
#include <span>

#include "speed_button_pictures.h"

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

constexpr int ImageSize = SpeedPictureImageSize;

QImage PictureOf(const SpeedPictureRows& rows) {
    QImage picture(ImageSize * 2, ImageSize, QImage::Format_RGB32);
    for (int y = 0; y < ImageSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < ImageSize * 2; ++x) {
            const char digit = rows[y][x];
            line[x] = 0xff000000U | ColourOfPixel(digit);
        }
    }
    return picture;
}

// One half of a two-image picture, with the transparent colour cleared.
QPixmap HalfWithTransparency(const QImage& picture, int left, QRgb transparent) {
    QImage half(ImageSize, ImageSize, QImage::Format_ARGB32);
    for (int y = 0; y < ImageSize; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y)) + left;
        auto* to = reinterpret_cast<QRgb*>(half.scanLine(y));
        for (int x = 0; x < ImageSize; ++x) {
            const bool clear = (from[x] & RGB_MASK) == (transparent & RGB_MASK);
            to[x] = clear ? qRgba(0, 0, 0, 0) : from[x] | ~RGB_MASK;
        }
    }
    return QPixmap::fromImage(half);
}

}  // namespace

QImage LightBulbPicture() {
    return PictureOf(LightBulbRows);
}

QImage ComputerPicture() {
    return PictureOf(ComputerRows);
}

QIcon TwoImageIcon(const QImage& picture) {
    if (picture.size() != QSize(ImageSize * 2, ImageSize)) {
        return {};
    }
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb transparent = pixels.pixel(0, pixels.height() - 1);
    QIcon icon;
    icon.addPixmap(HalfWithTransparency(pixels, 0, transparent), QIcon::Normal);
    icon.addPixmap(HalfWithTransparency(pixels, ImageSize, transparent), QIcon::Disabled);
    return icon;
}

QIcon OkIcon() {
    return StockIcon(CheckMarkPixels);
}

QIcon AbortIcon() {
    return StockIcon(CrossPixels);
}

}  // namespace digitwin
