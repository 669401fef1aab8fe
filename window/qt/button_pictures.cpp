// SPDX-License-Identifier: MIT
#include "button_pictures.h"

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

// The 16 standard colours, in their usual order: black, maroon, green, olive,
// navy, purple, teal, grey, silver, red, lime, yellow, blue, fuchsia, aqua,
// white.
constexpr QRgb StandardColours[16] = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xff808080,
    0xffc0c0c0, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

// A 32 x 16 picture, one row a line, one hexadecimal digit a pixel: the
// number of its standard colour. The left half is the normal image, the
// right half its greyed copy, both on olive (3).
using PictureRows = const char* const[ImageSize];

// A glowing light bulb: yellow glass outlined in black with a white
// highlight and rays, a grey screw base.
constexpr PictureRows LightBulbRows = {
    "3333333BB33333333333333FF3333333", "33B3333333333B3333F3333333333F33",
    "33333300003333333333337777333333", "333330BBBB033333333337FFFF733333",
    "33330BFBBBB0333333337FFFFFF73333", "33330BBBBBB0333333337FFFFFF73333",
    "3BB30BBBBBB03BB33FF37FFFFFF73FF3", "33330BBBBBB0333333337FFFFFF73333",
    "333330BBBB033333333337FFFF733333", "33333300003333333333337777333333",
    "333333BBBB333333333333FFFF333333", "33333377773333333333337777333333",
    "33333300003333333333337777333333", "33333377773333333333337777333333",
    "33333330033333333333333773333333", "33333333333333333333333333333333",
};

// A desktop computer: a silver monitor with a teal screen on a system unit
// with its drive slot.
constexpr PictureRows ComputerRows = {
    "33333333333333333333333333333333", "33000000000000333377777777777733",
    "3308888888888033337FFFFFFFFFF733", "3308444444448033337F77777777F733",
    "3308666666668033337F77777777F733", "3308666666668033337F77777777F733",
    "3308666666668033337F77777777F733", "3308666666668033337F77777777F733",
    "3308888888888033337FFFFFFFFFF733", "33000000000000333377777777777733",
    "33333377773333333333337777333333", "30000000000000033777777777777773",
    "308888888888880337FFFFFFFFFFFF73", "308888888000080337FFFFFFF7777F73",
    "30000000000000033777777777777773", "33333333333333333333333333333333",
};

QImage PictureOf(const PictureRows& rows) {
    QImage picture(ImageSize * 2, ImageSize, QImage::Format_RGB32);
    for (int y = 0; y < ImageSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < ImageSize * 2; ++x) {
            const char digit = rows[y][x];
            line[x] = StandardColours[digit <= '9' ? digit - '0' : digit - 'A' + 10];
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
