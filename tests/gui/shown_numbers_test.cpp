#include "ui/controls/shown_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace torvel {
namespace {

struct ShownCase {
    double value;
    const char* pattern;
    const char* expected;
};

// One value under several patterns (two of them as long as each other and ending alike), and
// values whose texts differ only in their sign.
const ShownCase kShownCases[] = {
    {10000, "#,###,##0", "10,000"}, {10000, "0.00", "10000.00"}, {2.675, "0.00", "2.68"},
    {2.675, "0.0", "2.7"},          {-1.25, "0.0", "-1.3"},      {1.25, "0.0", "1.3"},
    {0.0, "0.00", "0.00"},          {-0.0, "0.00", "0.00"},      {-0.004, "0.00", "0.00"},
    {2.5, "0.00", "2.50"},          {2.5, "0000", "0003"},
};

TEST(ShownNumbersTest, GivesTheFormattedTextEveryTimeItIsAsked) {
    ShownNumbers numbers;
    for (int round = 0; round < 3; ++round) {
        for (const ShownCase& c : kShownCases) {
            EXPECT_EQ(numbers.Text(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
        }
    }
}

TEST(ShownNumbersTest, StaysRightPastTheTextsItKeeps) {
    ShownNumbers numbers;
    for (int i = 0; i < 10000; ++i) {
        ASSERT_EQ(numbers.Text(i, "0"), std::to_string(i));
    }
    EXPECT_EQ(numbers.Text(12, "#,###,000"), "012");
    EXPECT_EQ(numbers.Text(5, "0"), "5");
}

}  // namespace
}  // namespace torvel
