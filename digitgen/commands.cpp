// SPDX-License-Identifier: MIT
#include "commands.h"

#include <array>

namespace digitgen {

// Builds the table once, on the first call; static storage keeps the returned span valid.
std::span<const Command> Commands() {
    static const std::array table = {
        MakeCommand(), GradeCommand(), ExplainCommand(), ConvertCommand(), SheetCommand(),
    };
    return table;
}

}  // namespace digitgen
