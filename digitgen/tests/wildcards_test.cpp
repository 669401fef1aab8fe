// SPDX-License-Identifier: MIT
// The expansion of wildcard operands, as digitgen does it where the shell
// does not (on Windows): what matches, the order, the folder part as typed,
// and what is kept as typed; against a folder listing in memory, and once
// against the system's own search in a real folder.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "output_files.h"
#include "scratch_folder.h"
#include "system_folders.h"
#include "wildcards.h"

namespace digitgen {
namespace {

using Names = std::vector<std::string>;

struct MatchCase {
    const char* pattern;
    const char* name;
    bool matches;
};

TEST(Wildcards, MatchAsWindowsComparesNames) {
    const MatchCase cases[] = {
        {"*.txt", "lesson.txt", true},
        {"*.txt", "lesson.TXT", true},
        {"*.txt", "lesson.txt1", false},  // found by its short name NOTES~1.TXT
        {"*.txt", ".txt", true},
        {"medium-0*.txt", "medium-01.txt", true},
        {"medium-0*.txt", "medium-10.txt", false},
        {"?.txt", "a.txt", true},
        {"?.txt", "ab.txt", false},
        {"?.txt", "\xD1\x8F.txt", true},  // я: one character of two bytes
        {"?\xD0\xB1.txt", "\xD1\x8F\xD0\xB1.txt", true},
        {"*a*b*", "xxaxxbxx", true},
        {"*a*b*", "xxbxxaxx", false},
        {"a*", "a", true},
        {"*", "", true},
        {"", "a", false},
        {"a**b", "ab", true},
        {"*x", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaay", false},
    };
    for (const MatchCase& c : cases) {
        EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
    }
}

TEST(Wildcards, OnlyTheLastPartCounts) {
    EXPECT_TRUE(HasWildcard("lesson\\*.txt"));
    EXPECT_TRUE(HasWildcard("C:?.txt"));
    EXPECT_FALSE(HasWildcard("l*sson\\a.txt"));
    EXPECT_FALSE(HasWildcard("lesson/a.txt"));
    EXPECT_FALSE(HasWildcard("-"));
}

// A folder tree in memory: folder as typed -> the names the system's search
// would give for any pattern (it matches short names too, so it may give
// more than match), in the system's order.
class MemoryFolders {
  public:
    std::map<std::string, Names> folders;
    Names existing;
    std::vector<std::string> searched;  // folder + pattern of each search

    FolderSearch Search() {
        return FolderSearch{[this](const std::string& path) {
                                return std::find(existing.begin(), existing.end(), path) !=
                                       existing.end();
                            },
                            [this](const std::string& folder, const std::string& pattern,
                                   Names& names, std::string& why) {
                                searched.push_back(folder + pattern);
                                names.clear();
                                if (folder == "locked\\") {
                                    why = "Access is denied";
                                    return false;
                                }
                                const auto found = folders.find(folder);
                                if (found != folders.end()) {
                                    names = found->second;
                                }
                                return true;
                            }};
    }
};

struct ExpandCase {
    const char* name;
    Names operands;
    Names expanded;
};

TEST(Wildcards, ExpandLikeAShell) {
    MemoryFolders tree;
    tree.folders[""] = {"\xD1\x8F.txt", "b.txt", "A.txt", "c.text", "a.txt", "notes.txt1"};
    tree.folders["lesson\\"] = {"medium-10.txt", "medium-02.txt", "medium-01.txt"};
    tree.folders["C:"] = {"z.txt"};
    tree.existing = {"odd*.txt"};
    const ExpandCase cases[] = {
        {"SortedByNameThenBytes", {"*.txt"}, {"A.txt", "a.txt", "b.txt", "\xD1\x8F.txt"}},
        {"FolderAsTyped",
         {"lesson\\medium-*.txt"},
         {"lesson\\medium-01.txt", "lesson\\medium-02.txt", "lesson\\medium-10.txt"}},
        {"DriveRelative", {"C:*.txt"}, {"C:z.txt"}},
        {"InOrderOfTheOperands", {"lesson\\*-01.txt", "b*"}, {"lesson\\medium-01.txt", "b.txt"}},
        {"NoWildcardKept", {"lesson\\medium-01.txt", "-"}, {"lesson\\medium-01.txt", "-"}},
        {"LiteralNameKept", {"odd*.txt"}, {"odd*.txt"}},
        {"NothingMatchesKept", {"x*.txt", "a.txt"}, {"x*.txt", "a.txt"}},
        {"MissingFolderKept", {"gone\\*.txt"}, {"gone\\*.txt"}},
        {"UnreadableFolderKept", {"locked\\*.txt"}, {"locked\\*.txt"}},
        {"WildcardInAFolderNotExpanded", {"l*\\a.txt"}, {"l*\\a.txt"}},
    };
    for (const ExpandCase& c : cases) {
        EXPECT_EQ(ExpandWildcards(c.operands, tree.Search()), c.expanded) << c.name;
    }
}

TEST(Wildcards, UnmatchedIsAWildcardThatNamesNothing) {
    MemoryFolders tree;
    tree.existing = {"odd*.txt"};
    EXPECT_TRUE(IsUnmatchedWildcard("lesson\\*.txt", tree.Search()));
    EXPECT_FALSE(IsUnmatchedWildcard("odd*.txt", tree.Search()));
    EXPECT_FALSE(IsUnmatchedWildcard("lesson.txt", tree.Search()));
    EXPECT_FALSE(IsUnmatchedWildcard("-", tree.Search()));
}

// The system's own search in a real folder, with a non-ASCII name.
TEST(Wildcards, SystemSearchFindsTheFolderEntries) {
    const digit::testing::ScratchFolder scratch("digitgen-wildcards-");
    for (const char* name : {"medium-02.txt", "medium-01.txt", "\xD1\x81\xD0\xBB.txt", "x.text"}) {
        std::ofstream(scratch.Path() / PathOf(name)) << "0\n";
    }
    const std::string folder = Utf8Of(scratch.Path()) + "/";
    const Names expanded = ExpandWildcards({folder + "*.txt"}, SystemFolderSearch());
    EXPECT_EQ(expanded, Names({folder + "medium-01.txt", folder + "medium-02.txt",
                               folder + "\xD1\x81\xD0\xBB.txt"}));
    EXPECT_TRUE(digit::sys::PathExists(folder + "x.text"));
    EXPECT_FALSE(digit::sys::PathExists(folder + "y.text"));
    Names names;
    std::string why;
    EXPECT_TRUE(digit::sys::FindNames(folder + "missing/", "*", names, why));
    EXPECT_TRUE(names.empty());
}

}  // namespace
}  // namespace digitgen
