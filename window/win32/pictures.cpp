// SPDX-License-Identifier: MIT
#include "pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "speed_button_pictures.h"

namespace digitwin::win32 {

namespace {

// Premultiplied BGRA pixels of a square image, row after row from the top.
using Pixels = std::vector<std::uint32_t>;

std::uint32_t Premultiplied(std::uint32_t rgb, double alpha) {
    const auto channel = [&](int shift) {
        return static_cast<std::uint32_t>(std::lround(((rgb >> shift) & 0xffU) * alpha)) << shift;
    };
    const auto a = static_cast<std::uint32_t>(std::lround(alpha * 255.0));
    return (a << 24) | channel(16) | channel(8) | channel(0);
}

// ---- The check mark and the cross, drawn from their strokes ----

struct Stroke {
    double x0, y0, x1, y1;  // in units of the picture's side, 0..1
};

double DistanceToStroke(double x, double y, const Stroke& stroke) {
    const double dx = stroke.x1 - stroke.x0;
    const double dy = stroke.y1 - stroke.y0;
    const double along =
        std::clamp(((x - stroke.x0) * dx + (y - stroke.y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (stroke.x0 + along * dx), y - (stroke.y0 + along * dy));
}

// Strokes of the given width (in units of the side) in colour rgb, with
// smoothed edges.
Pixels DrawStrokes(int side, const Stroke* strokes, std::size_t count, double width,
                   std::uint32_t rgb) {
    Pixels pixels(static_cast<std::size_t>(side) * side, 0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            double nearest = 2.0;
            for (std::size_t s = 0; s < count; ++s) {
                nearest = std::min(
                    nearest, DistanceToStroke((x + 0.5) / side, (y + 0.5) / side, strokes[s]));
            }
            const double coverage = std::clamp((width / 2 - nearest) * side + 0.5, 0.0, 1.0);
            if (coverage > 0.0) {
                pixels[static_cast<std::size_t>(y) * side + x] = Premultiplied(rgb, coverage);
            }
        }
    }
    return pixels;
}

constexpr std::array<Stroke, 2> CheckMarkStrokes = {
    {{0.16, 0.52, 0.40, 0.76}, {0.40, 0.76, 0.86, 0.24}}};
constexpr std::array<Stroke, 2> CrossStrokes = {
    {{0.22, 0.22, 0.78, 0.78}, {0.78, 0.22, 0.22, 0.78}}};
constexpr std::uint32_t Green = 0x00a000;
constexpr std::uint32_t Red = 0xd00000;

// The greyed copy: the luminance, lighter, at half the opacity.
Pixels Greyed(const Pixels& pixels) {
    Pixels grey(pixels.size());
    std::transform(pixels.begin(), pixels.end(), grey.begin(), [](std::uint32_t pixel) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0) {
            return std::uint32_t{0};
        }
        const double r = ((pixel >> 16) & 0xffU) * 255.0 / alpha;
        const double g = ((pixel >> 8) & 0xffU) * 255.0 / alpha;
        const double b = (pixel & 0xffU) * 255.0 / alpha;
        const auto level =
            static_cast<std::uint32_t>(std::min(255.0, 96 + 0.6 * (0.3 * r + 0.59 * g + 0.11 * b)));
        return Premultiplied((level << 16) | (level << 8) | level, alpha / 255.0 * 0.6);
    });
    return grey;
}

// ---- The two-image pictures ----

constexpr int ImageSize = SpeedPictureImageSize;

// One half of a two-image picture (left 0 or ImageSize), scaled to side by
// whole pixels, the bottom-left pixel's colour transparent.
Pixels HalfOfPicture(const SpeedPictureRows& rows, int left, int side) {
    const char transparent = rows[ImageSize - 1][0];
    Pixels pixels(static_cast<std::size_t>(side) * side, 0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const char digit = rows[y * ImageSize / side][left + x * ImageSize / side];
            if (digit != transparent) {
                pixels[static_cast<std::size_t>(y) * side + x] = 0xff000000U | ColourOfPixel(digit);
            }
        }
    }
    return pixels;
}

// The normal and the greyed image of a picture at side.
std::array<Pixels, 2> Images(Picture picture, int side) {
    switch (picture) {
        case Picture::CheckMark: {
            Pixels normal =
                DrawStrokes(side, CheckMarkStrokes.data(), CheckMarkStrokes.size(), 0.16, Green);
            Pixels grey = Greyed(normal);
            return {std::move(normal), std::move(grey)};
        }
        case Picture::Cross: {
            Pixels normal = DrawStrokes(side, CrossStrokes.data(), CrossStrokes.size(), 0.16, Red);
            Pixels grey = Greyed(normal);
            return {std::move(normal), std::move(grey)};
        }
        case Picture::LightBulb:
            return {HalfOfPicture(LightBulbRows, 0, side),
                    HalfOfPicture(LightBulbRows, ImageSize, side)};
        case Picture::Computer:
        default:
            return {HalfOfPicture(ComputerRows, 0, side),
                    HalfOfPicture(ComputerRows, ImageSize, side)};
    }
}

// The images in order, side by side in one bitmap: the image list cuts it
// into its images, so that a list costs one bitmap, not one an image.
UniqueBitmap StripOf(const std::array<Pixels, 2>& images, int side,
                     std::initializer_list<int> order) {
    const int count = static_cast<int>(order.size());
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = side * count;
    info.bmiHeader.biHeight = -side;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || bits == nullptr) {
        return UniqueBitmap();
    }
    auto* const strip = static_cast<std::uint32_t*>(bits);
    const auto rowLength = static_cast<std::size_t>(side);
    const std::size_t stripWidth = rowLength * order.size();
    std::size_t left = 0;
    for (const int index : order) {
        const std::uint32_t* const image = images[static_cast<std::size_t>(index)].data();
        for (std::size_t y = 0; y < rowLength; ++y) {
            std::copy_n(image + y * rowLength, rowLength, strip + y * stripWidth + left);
        }
        left += rowLength;
    }
    return bitmap;
}

UniqueImageList ListOf(const std::array<Pixels, 2>& images, int side,
                       std::initializer_list<int> order) {
    UniqueImageList list(
        ImageList_Create(side, side, ILC_COLOR32, static_cast<int>(order.size()), 0));
    const UniqueBitmap strip = StripOf(images, side, order);
    if (!list || !strip || ImageList_Add(list.Get(), strip.Get(), nullptr) < 0) {
        return UniqueImageList();
    }
    return list;
}

}  // namespace

UniqueImageList CreatePictureList(Picture picture, DpiScale scale) {
    const int side = scale(PictureSize);
    return ListOf(Images(picture, side), side, {0, 1});
}

UniqueImageList CreateButtonPictureList(Picture picture, DpiScale scale) {
    const int side = scale(PictureSize);
    // Normal, hot, pressed, disabled, default, stylus hot.
    return ListOf(Images(picture, side), side, {0, 0, 0, 1, 0, 0});
}

}  // namespace digitwin::win32
