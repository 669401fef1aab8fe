// SPDX-License-Identifier: MIT
// The --techniques option of make, grade and explain: the techniques a class
// knows, as a list of the ladder's option names separated by commas.
#pragma once

#include <optional>
#include <string>

#include "command_line.h"
#include "techniques.h"

namespace digitgen {

// The set the option gives, or the whole ladder without it. A name that is
// no rung gives a usage message that starts with command.
[[nodiscard]] std::optional<std::string> ReadTechniques(const CommandLine& options,
                                                        const std::string& command,
                                                        TechniqueSet& techniques);

}  // namespace digitgen
