// SPDX-License-Identifier: MIT
// The standard streams of the console game, as the game's parts take them,
// and how it reaches the puzzle file.
#pragma once

#include "console_output.h"
#include "file_access.h"
#include "text_input.h"

namespace digit {

struct Console {
    TextInput& input;
    ConsoleOutput& output;
    const FileAccess& files = SystemFileAccess();
};

}  // namespace digit
