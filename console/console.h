// The standard streams of the console game, as the game's parts take them.
#pragma once

#include "console_output.h"
#include "text_input.h"

namespace digit {

struct Console {
    TextInput& input;
    ConsoleOutput& output;
};

}  // namespace digit
