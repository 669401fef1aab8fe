// SPDX-License-Identifier: MIT
// The answer key's lines: the auto-fill's digits listed, and shortened to a
// count when there are more than the key lists.
#include <gtest/gtest.h>

#include <string>

#include "explain.h"
#include "grading.h"

#include "boards.h"

namespace digitgen {
namespace {

TEST(Explain, ListsTheAutoFillsDigitsAndCountsThoseBeyondTheList) {
    const Assessment assessment = Assess(FromLine(WithEmpty(Solved, {0, 40, 80})));
    ASSERT_TRUE(assessment.grade);
    const struct {
        std::size_t listed;
        const char* line;
    } cases[] = {
        {10, "1. auto-fill: (1,1)=1, (5,5)=9, (9,9)=8"},
        {3, "1. auto-fill: (1,1)=1, (5,5)=9, (9,9)=8"},
        {2, "1. auto-fill: (1,1)=1, (5,5)=9, … 3 digits"},
        {0, "1. auto-fill: … 3 digits"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExplainLines(assessment, c.listed), std::vector<std::string>{c.line}) << c.listed;
    }
}

}  // namespace
}  // namespace digitgen
