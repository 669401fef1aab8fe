// SPDX-License-Identifier: MIT
// The pictures of the two flat buttons sbHelp and sbAuto, the same for every
// view: 32 x 16 pictures of 16 colours that hold two 16 x 16 images side by
// side, the normal one and its greyed copy for the disabled button. The
// colour of the bottom-left pixel (olive) is drawn transparent.
#pragma once

#include <array>
#include <cstdint>

namespace digitwin {

inline constexpr int SpeedPictureImageSize = 16;

// The 16 standard colours as 0xRRGGBB, in their usual order: black, maroon,
// green, olive, navy, purple, teal, grey, silver, red, lime, yellow, blue,
// fuchsia, aqua, white.
inline constexpr std::array<std::uint32_t, 16> StandardColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xc0c0c0, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff,
};

// One row a line, one hexadecimal digit a pixel: the number of its standard
// colour. The left half is the normal image, the right half its greyed copy,
// both on olive (3).
using SpeedPictureRows = const char* const[SpeedPictureImageSize];

// A glowing light bulb, sbHelp's: yellow glass outlined in black with a
// white highlight and rays, a grey screw base.
inline constexpr SpeedPictureRows LightBulbRows = {
    "3333333BB33333333333333FF3333333", "33B3333333333B3333F3333333333F33",
    "33333300003333333333337777333333", "333330BBBB033333333337FFFF733333",
    "33330BFBBBB0333333337FFFFFF73333", "33330BBBBBB0333333337FFFFFF73333",
    "3BB30BBBBBB03BB33FF37FFFFFF73FF3", "33330BBBBBB0333333337FFFFFF73333",
    "333330BBBB033333333337FFFF733333", "33333300003333333333337777333333",
    "333333BBBB333333333333FFFF333333", "33333377773333333333337777333333",
    "33333300003333333333337777333333", "33333377773333333333337777333333",
    "33333330033333333333333773333333", "33333333333333333333333333333333",
};

// A desktop computer, sbAuto's: a silver monitor with a teal screen on a
// system unit with its drive slot.
inline constexpr SpeedPictureRows ComputerRows = {
    "33333333333333333333333333333333", "33000000000000333377777777777733",
    "3308888888888033337FFFFFFFFFF733", "3308444444448033337F77777777F733",
    "3308666666668033337F77777777F733", "3308666666668033337F77777777F733",
    "3308666666668033337F77777777F733", "3308666666668033337F77777777F733",
    "3308888888888033337FFFFFFFFFF733", "33000000000000333377777777777733",
    "33333377773333333333337777333333", "30000000000000033777777777777773",
    "308888888888880337FFFFFFFFFFFF73", "308888888000080337FFFFFFF7777F73",
    "30000000000000033777777777777773", "33333333333333333333333333333333",
};

// The standard colour of a picture's pixel digit.
constexpr std::uint32_t ColourOfPixel(char digit) {
    return StandardColours[static_cast<std::size_t>(digit <= '9' ? digit - '0' : digit - 'A' + 10)];
}

}  // namespace digitwin
