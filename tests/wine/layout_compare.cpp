// SPDX-License-Identifier: MIT
// layout_compare LINUX.xwd X Y WINDOWS.xwd X Y: compares the layout of two
// screenshots of the main window at start, the Linux (Qt) window's and the
// Windows one's, each an xwd dump with the place (X, Y) of the window's
// client area, the part below the menu bar, in it. Built and run on Linux by
// scripts/ci-windows.sh.
//
// The two toolkits draw their controls in their own styles, so the pictures
// are not compared pixel by pixel; what must agree is where things are:
// - the grid's lines: along the middle of board row 5 and of board column 5
//   (empty cells at start), every run of pixels darker than the cells (the
//   grid's border, its 1 px lines, the thick separators) starts and ends at
//   the same place in both, within 1 px;
// - the labels and the four buttons: the box around everything each one
//   draws, within its place and 4 px around it, has the same edges in both,
//   within a few pixels (see Tolerance below).
// Each check prints one line, "ok ..." or "FAILED ..."; exit code 0 when
// every check passed, 2 when a dump cannot be read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window_layout.h"

namespace {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row after row
    int Luma(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return -1;
        }
        const std::uint32_t p =
            rgb[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        return static_cast<int>(
            (299 * (p >> 16 & 0xFF) + 587 * (p >> 8 & 0xFF) + 114 * (p & 0xFF)) / 1000);
    }
};

std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 |
           static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

int Shift(std::uint32_t mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1U) == 0) {
        mask >>= 1U;
        ++shift;
    }
    return shift;
}

// A ZPixmap dump of 24 or 32 bits a pixel, as xwd writes a TrueColor screen.
std::optional<Image> ReadXwd(const char* path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    constexpr size_t HeaderFields = 25;
    if (bytes.size() < HeaderFields * 4) {
        return std::nullopt;
    }
    std::uint32_t field[HeaderFields];
    for (size_t i = 0; i < HeaderFields; ++i) {
        field[i] = BigEndian(bytes, i * 4);
    }
    const std::uint32_t headerSize = field[0];
    const std::uint32_t format = field[2];
    const std::uint32_t byteOrder = field[7];
    const std::uint32_t bitsPerPixel = field[11];
    const std::uint32_t bytesPerLine = field[12];
    const std::uint32_t masks[3] = {field[14], field[15], field[16]};
    const std::uint32_t colours = field[19];
    constexpr std::uint32_t ZPixmap = 2;
    if (field[1] != 7 || format != ZPixmap || (bitsPerPixel != 32 && bitsPerPixel != 24)) {
        return std::nullopt;
    }
    Image image;
    image.width = static_cast<int>(field[4]);
    image.height = static_cast<int>(field[5]);
    const size_t pixels = static_cast<size_t>(headerSize) + static_cast<size_t>(colours) * 12;
    if (bytes.size() < pixels + static_cast<size_t>(bytesPerLine) * field[5]) {
        return std::nullopt;
    }
    const size_t step = bitsPerPixel / 8;
    image.rgb.reserve(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const size_t at =
                pixels + static_cast<size_t>(y) * bytesPerLine + static_cast<size_t>(x) * step;
            std::uint32_t value = 0;
            for (size_t b = 0; b < step; ++b) {
                const std::uint32_t byte = bytes[at + b];
                value |= byteOrder == 0 ? byte << (8 * b) : byte << (8 * (step - 1 - b));
            }
            std::uint32_t rgb = 0;
            for (const std::uint32_t mask : masks) {
                rgb = rgb << 8 | ((value & mask) >> Shift(mask) & 0xFF);
            }
            image.rgb.push_back(rgb);
        }
    }
    return image;
}

// The window's client area inside a dump.
struct Client {
    const Image& image;
    int left;
    int top;
    int Luma(int x, int y) const { return image.Luma(left + x, top + y); }
};

struct Run {
    int first;
    int last;
};

// The runs of pixels darker than the cells along one line of the grid, in
// client coordinates; the cells' colour is the lightest along the line.
std::vector<Run> DarkRuns(const Client& client, bool horizontal, int fixed, int from, int to) {
    std::vector<int> luma;
    for (int at = from; at < to; ++at) {
        luma.push_back(horizontal ? client.Luma(at, fixed) : client.Luma(fixed, at));
    }
    int cell = 0;
    for (int value : luma) {
        cell = value > cell ? value : cell;
    }
    std::vector<Run> runs;
    constexpr int Darker = 24;
    for (size_t i = 0; i < luma.size(); ++i) {
        if (luma[i] >= 0 && luma[i] < cell - Darker) {
            const int at = from + static_cast<int>(i);
            if (!runs.empty() && runs.back().last == at - 1) {
                runs.back().last = at;
            } else {
                runs.push_back({at, at});
            }
        }
    }
    return runs;
}

std::string Describe(const std::vector<Run>& runs) {
    std::string text;
    for (const Run& run : runs) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(run.first);
        if (run.last != run.first) {
            text += '-' + std::to_string(run.last);
        }
    }
    return text;
}

int failures = 0;

void Check(bool passed, const std::string& what) {
    std::printf("%s %s\n", passed ? "ok" : "FAILED", what.c_str());
    failures += passed ? 0 : 1;
}

void CompareRuns(const std::string& what, const std::vector<Run>& linux,
                 const std::vector<Run>& windows) {
    bool same = linux.size() == windows.size();
    for (size_t i = 0; same && i < linux.size(); ++i) {
        same = std::abs(linux[i].first - windows[i].first) <= 1 &&
               std::abs(linux[i].last - windows[i].last) <= 1;
    }
    Check(same,
          what + ": Linux " + Describe(linux) + (same ? "" : "; Windows " + Describe(windows)));
}

struct Box {
    int left;
    int top;
    int right;
    int bottom;  // inclusive
};

// The box around every pixel that differs from the window's background,
// within `area` and Margin px around it.
std::optional<Box> DrawnBox(const Client& client, Box area, int background) {
    constexpr int Margin = 4;
    constexpr int Differs = 12;
    std::optional<Box> box;
    for (int y = area.top - Margin; y <= area.bottom + Margin; ++y) {
        for (int x = area.left - Margin; x <= area.right + Margin; ++x) {
            const int luma = client.Luma(x, y);
            if (luma >= 0 && std::abs(luma - background) > Differs) {
                if (!box) {
                    box = Box{x, y, x, y};
                }
                box->left = x < box->left ? x : box->left;
                box->top = y < box->top ? y : box->top;
                box->right = x > box->right ? x : box->right;
                box->bottom = y > box->bottom ? y : box->bottom;
            }
        }
    }
    return box;
}

std::string Describe(const std::optional<Box>& box) {
    if (!box) {
        return "nothing drawn";
    }
    return std::to_string(box->left) + "," + std::to_string(box->top) + " to " +
           std::to_string(box->right) + "," + std::to_string(box->bottom);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: layout_compare LINUX.xwd X Y WINDOWS.xwd X Y\n");
        return 2;
    }
    const std::optional<Image> linuxImage = ReadXwd(argv[1]);
    const std::optional<Image> windowsImage = ReadXwd(argv[4]);
    if (!linuxImage || !windowsImage) {
        std::fprintf(stderr, "layout_compare: cannot read the dumps as 24-bit xwd files\n");
        return 2;
    }
    const Client linux{*linuxImage, std::atoi(argv[2]), std::atoi(argv[3])};
    const Client windows{*windowsImage, std::atoi(argv[5]), std::atoi(argv[6])};

    // The grid StGr1 (8, 30, 665 x 265 at 96 dpi, see window_layout.h) has
    // cells of 64 x 24 with 1 px lines, so board row 5 spans y 155..179 and
    // column 5 x 335..399 from the inside of its border (1 px). The runs'
    // tolerance of 1 px leaves room for a border of 2 px in one of the
    // toolkits, no more.
    namespace layout = digitwin::layout;
    const layout::Place grid = layout::RowOf("StGr1").place;
    const int GridLeft = grid.left;
    const int GridTop = grid.top;
    const int GridRight = grid.left + grid.width;
    const int GridBottom = grid.top + grid.height;
    const int CellWidth = layout::Grid.columnPitch - layout::Grid.lineWidth;
    const int CellHeight = layout::Grid.rowPitch - layout::Grid.lineWidth;
    const int Row5Middle = GridTop + 1 + 5 * layout::Grid.rowPitch + CellHeight / 2;
    const int Column5Middle = GridLeft + 1 + 5 * layout::Grid.columnPitch + CellWidth / 2;
    // Column 0 and row 0 hold the header digits: the lines are taken from
    // board column 1 and board row 1 on, up to the grid's outer edge.
    CompareRuns("the vertical lines across board row 5",
                DarkRuns(linux, true, Row5Middle, GridLeft + 1 + CellWidth, GridRight + 2),
                DarkRuns(windows, true, Row5Middle, GridLeft + 1 + CellWidth, GridRight + 2));
    CompareRuns("the horizontal lines down board column 5",
                DarkRuns(linux, false, Column5Middle, GridTop + 1 + CellHeight, GridBottom + 2),
                DarkRuns(windows, false, Column5Middle, GridTop + 1 + CellHeight, GridBottom + 2));

    // What the labels and buttons draw. The control rectangles themselves
    // are checked exactly by the driver (GetWindowRect); here the drawing
    // inside them is compared. Framed buttons draw to their edges in both
    // styles; texts come from Tahoma in both, whose two rasterisers differ
    // by a pixel or two in a word's width; pictures are the same bitmaps.
    // So Tolerance px: a clipped or wrapped caption, a missing frame or a
    // picture in another place differs by more. The background is taken
    // between the grid and the buttons.
    constexpr int Tolerance = 3;
    const int linuxBackground = linux.Luma(300, 302);
    const int windowsBackground = windows.Luma(300, 302);
    // Flat buttons draw no frame, only their picture and caption, which
    // each toolkit places its own way inside the button (Qt from the left
    // edge, the Win32 view centred): there the rows must agree, and both
    // drawings must stay inside the button. The labels and the framed
    // buttons are compared whole.
    enum class Compare { Whole, RowsOnly };
    struct Named {
        std::string_view name;
        Box area;
        Compare compare;
    };
    std::vector<Named> drawn;
    for (const layout::ControlRow& row : layout::Controls) {
        const bool flat = row.kind == layout::ControlKind::SpeedButton;
        if (row.kind != layout::ControlKind::Label && row.kind != layout::ControlKind::Button &&
            !flat) {
            continue;
        }
        const layout::Place& place = row.place;
        drawn.push_back(
            {row.name,
             {place.left, place.top, place.left + place.width - 1, place.top + place.height - 1},
             flat ? Compare::RowsOnly : Compare::Whole});
    }
    auto near = [](int a, int b) { return std::abs(a - b) <= Tolerance; };
    for (const Named& control : drawn) {
        const std::optional<Box> a = DrawnBox(linux, control.area, linuxBackground);
        const std::optional<Box> b = DrawnBox(windows, control.area, windowsBackground);
        bool same = a && b && near(a->top, b->top) && near(a->bottom, b->bottom);
        if (control.compare == Compare::Whole) {
            same = same && near(a->left, b->left) && near(a->right, b->right);
        } else {
            for (const std::optional<Box>& box : {a, b}) {
                same = same && box->left >= control.area.left && box->right <= control.area.right;
            }
        }
        Check(same, std::string(control.name) + " draws within " + Describe(a) + " on Linux" +
                        (same ? "" : ", " + Describe(b) + " on Windows"));
    }
    return failures == 0 ? 0 : 1;
}
