// SPDX-License-Identifier: MIT
#include "technique_option.h"

namespace digitgen {

// Sets techniques to the full ladder first, so a missing option leaves that default and returns no
// message. A bad name also leaves it, and the returned text quotes the name that
// TechniqueSetFromList gave in unknown.
std::optional<std::string> ReadTechniques(const CommandLine& options, const std::string& command,
                                          TechniqueSet& techniques) {
    techniques = AllTechniques;
    const std::optional<std::string> list = options.Value("--techniques");
    if (!list) {
        return std::nullopt;
    }
    std::string unknown;
    const std::optional<TechniqueSet> set = TechniqueSetFromList(*list, unknown);
    if (!set) {
        return command + ": unknown technique '" + unknown +
               "' in --techniques (see 'digitgen make --help')";
    }
    techniques = *set;
    return std::nullopt;
}

}  // namespace digitgen
