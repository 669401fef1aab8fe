// SPDX-License-Identifier: MIT
// Whole files: what a write, a replacement and a refusal leave in the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "system_output.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class WholeFile : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("digit-output-" + std::to_string(std::random_device{}()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::string Path(const char* name) const { return (folder_ / name).string(); }

    std::size_t EntriesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
};

TEST_F(WholeFile, IsWrittenAndReplacedOnlyWhenAsked) {
    std::string why;
    ASSERT_TRUE(digit::sys::WriteWholeFile(Path("a.txt"), "first", false, why)) << why;
    EXPECT_EQ(ReadFile(Path("a.txt")), "first");

    EXPECT_FALSE(digit::sys::WriteWholeFile(Path("a.txt"), "second", false, why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(ReadFile(Path("a.txt")), "first");

    ASSERT_TRUE(digit::sys::WriteWholeFile(Path("a.txt"), "second", true, why)) << why;
    EXPECT_EQ(ReadFile(Path("a.txt")), "second");
    EXPECT_EQ(EntriesInFolder(), 1U) << "no temporary file is left";
}

TEST_F(WholeFile, AFolderUnderTheNameIsNeverReplaced) {
    fs::create_directories(folder_ / "taken");
    std::string why;
    EXPECT_FALSE(digit::sys::WriteWholeFile(Path("taken"), "text", true, why));
    EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
    EXPECT_TRUE(fs::is_directory(folder_ / "taken"));
    EXPECT_EQ(EntriesInFolder(), 1U);
}

TEST_F(WholeFile, ADiscardedFileLeavesTheEarlierOne) {
    std::string why;
    ASSERT_TRUE(digit::sys::WriteWholeFile(Path("a.txt"), "earlier", false, why)) << why;
    digit::sys::PendingFile file;
    ASSERT_TRUE(digit::sys::BeginFile(Path("a.txt"), true, file, why)) << why;
    ASSERT_TRUE(digit::sys::WriteToFile(file, "half", 4, why)) << why;
    EXPECT_EQ(EntriesInFolder(), 2U);
    digit::sys::DiscardFile(file);
    EXPECT_EQ(ReadFile(Path("a.txt")), "earlier");
    EXPECT_EQ(EntriesInFolder(), 1U);
}

}  // namespace
