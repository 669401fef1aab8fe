// SPDX-License-Identifier: MIT
// Whole files: what a write, a replacement and a refusal leave in the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_bytes.h"
#include "scratch_folder.h"
#include "system_output.h"

namespace {

namespace fs = std::filesystem;

using digit::testing::FileBytes;

// Checks a whole-file write by what it leaves in the folder: the bytes under the name and the
// number of entries. gtest builds the fixture anew for each test, so each one starts with its own
// scratch folder and its counts include only what that test made.
class WholeFile : public testing::Test {
  protected:
    std::string Path(const char* name) const { return (scratch_.Path() / name).string(); }

    // Counts files and folders directly in the scratch folder, whatever their names, so a leftover
    // temporary file shows up as an extra entry.
    std::size_t EntriesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(scratch_.Path()), fs::directory_iterator()));
    }

    digit::testing::ScratchFolder scratch_{"digit-output-"};
};

TEST_F(WholeFile, IsWrittenAndReplacedOnlyWhenAsked) {
    std::string why;
    ASSERT_TRUE(digit::sys::WriteWholeFile(Path("a.txt"), "first", false, why)) << why;
    EXPECT_EQ(FileBytes(Path("a.txt")), "first");

    EXPECT_FALSE(digit::sys::WriteWholeFile(Path("a.txt"), "second", false, why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(FileBytes(Path("a.txt")), "first");

    ASSERT_TRUE(digit::sys::WriteWholeFile(Path("a.txt"), "second", true, why)) << why;
    EXPECT_EQ(FileBytes(Path("a.txt")), "second");
    EXPECT_EQ(EntriesInFolder(), 1U) << "no temporary file is left";
}

TEST_F(WholeFile, AFolderUnderTheNameIsNeverReplaced) {
    fs::create_directories(scratch_.Path() / "taken");
    std::string why;
    // Replacement is allowed here, so the refusal comes from the folder itself and not from the
    // flag.
    EXPECT_FALSE(digit::sys::WriteWholeFile(Path("taken"), "text", true, why));
    EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
    EXPECT_TRUE(fs::is_directory(scratch_.Path() / "taken"));
    EXPECT_EQ(EntriesInFolder(), 1U);
}

TEST_F(WholeFile, ADiscardedFileLeavesTheEarlierOne) {
    std::string why;
    ASSERT_TRUE(digit::sys::WriteWholeFile(Path("a.txt"), "earlier", false, why)) << why;
    digit::sys::PendingFile file;
    ASSERT_TRUE(digit::sys::BeginFile(Path("a.txt"), true, file, why)) << why;
    ASSERT_TRUE(digit::sys::WriteToFile(file, "half", 4, why)) << why;
    // The unfinished bytes are in an entry of their own beside a.txt, which is why discarding them
    // can leave the earlier content whole.
    EXPECT_EQ(EntriesInFolder(), 2U);
    digit::sys::DiscardFile(file);
    EXPECT_EQ(FileBytes(Path("a.txt")), "earlier");
    EXPECT_EQ(EntriesInFolder(), 1U);
}

}  // namespace
