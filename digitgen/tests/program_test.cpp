// SPDX-License-Identifier: MIT
// The table of commands and the program's help made from it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "commands.h"
#include "program.h"

namespace digitgen {
namespace {

// Checks the rules that the help and the lookup by name rest on. A summary must be one line,
// because the test below expects it to end the command's line in the help.
TEST(Commands, EachHasAUniqueNameASummaryAndItsOwnHelp) {
    std::set<std::string> names;
    for (const Command& command : Commands()) {
        // The second member of the result is false when the name was already in the set.
        EXPECT_TRUE(names.insert(command.name).second) << command.name;
        EXPECT_NE(std::string(command.summary), "") << command.name;
        EXPECT_EQ(std::string(command.summary).find('\n'), std::string::npos) << command.name;
        // The blank after the name matters: without it, help text for a longer name with the same
        // beginning would pass.
        EXPECT_TRUE(std::string(command.help)
                        .starts_with(std::string("Usage: digitgen ") + command.name + " "))
            << command.help;
        EXPECT_NE(command.run, nullptr);
    }
    EXPECT_TRUE(names.contains("make"));
    EXPECT_TRUE(names.contains("sheet"));
}

TEST(Commands, TheProgramsHelpListsEveryCommandInTheTablesOrder) {
    const std::string help = ProgramHelp();
    // The search begins at the heading, so a command name mentioned earlier in the help is not
    // taken for its entry.
    std::size_t from = help.find("\nCommands:\n");
    ASSERT_NE(from, std::string::npos);
    for (const Command& command : Commands()) {
        const std::string line = "\n  " + std::string(command.name);
        const std::size_t at = help.find(line, from);
        ASSERT_NE(at, std::string::npos) << command.name;
        // The match begins with the newline before the entry, so the search for the end starts one
        // character later.
        const std::size_t end = help.find('\n', at + 1);
        EXPECT_TRUE(help.substr(at, end - at).ends_with(command.summary)) << command.name;
        // Moving on past each entry is what checks the order: a command listed too early is no
        // longer found. The newline at end is kept, since the next match starts with it.
        from = end;
    }
}

}  // namespace
}  // namespace digitgen
