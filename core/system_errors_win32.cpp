// SPDX-License-Identifier: MIT
#include "system_errors_win32.h"

#include "in_out_error.h"

namespace digit::sys {

// Passes 1..65535 through, except the three numbers the program uses itself; the rest keep their
// low 16 bits under bit 29, so 0x80070005 becomes 0x20000005 and stays distinct from AccessDenied.
int MapWindowsError(std::uint32_t error) {
    constexpr std::uint32_t LowBits = 0xFFFF;
    const bool takenByTheProgram = error == InOutCode::ReadBeyondEnd ||
                                   error == InOutCode::DiskFull ||
                                   error == InOutCode::InvalidNumericInput;
    if (error == 0 || error > LowBits || takenByTheProgram) {
        return ApplicationErrorBit | static_cast<int>(error & LowBits);
    }
    return static_cast<int>(error);
}

}  // namespace digit::sys
