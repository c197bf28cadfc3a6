/*
 * Runs Format over a table of values and patterns and checks NumberText, which takes no pattern.
 * Each table row becomes a test of its own, so one wrong result does not hide the others.
 */
#include "support/format.h"

#include <gtest/gtest.h>

namespace torvel {
namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, GivesTheExpectedText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
}

// Rounding comes before the digits are laid out, so a carry can add a digit: 999.95 becomes
// 1,000.0 with its comma, and 99999.96 with one decimal becomes 1.0E+005, not 10.0E+004. Zeros in
// a pattern force digits, as in 012 for 12. With an exponent the grouping marks have no effect, as
// 1e7 shows.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatTest,
    ::testing::Values(
        // Whole numbers, halves away from zero.
        FormatCase{2.5, "0", "3"}, FormatCase{3.5, "0", "4"}, FormatCase{-2.5, "0", "-3"},
        FormatCase{0.4, "0", "0"}, FormatCase{7, "00", "07"}, FormatCase{123, "00", "123"},
        // Decimals on the decimal value: 0.125 and 2.675 are halves.
        FormatCase{0.125, "0.00", "0.13"}, FormatCase{2.675, "0.00", "2.68"},
        FormatCase{1.0, "0.0", "1.0"}, FormatCase{9.96, "0.0", "10.0"},
        FormatCase{0.0005, "0.000", "0.001"}, FormatCase{12.34567, "0.0000", "12.3457"},
        FormatCase{0.006, "0.00", "0.01"}, FormatCase{0.004, "0.00", "0.00"},
        // A negative value that rounds to zero shows no sign.
        FormatCase{-0.004, "0.00", "0.00"}, FormatCase{-1.25, "0.0", "-1.3"},
        // Grouping.
        FormatCase{775000, "#,###,##0", "775,000"}, FormatCase{0, "#,###,##0", "0"},
        FormatCase{1234567.891, "#,###,##0.00", "1,234,567.89"},
        FormatCase{999.95, "#,##0.0", "1,000.0"}, FormatCase{-12345.6, "#,##0", "-12,346"},
        FormatCase{351.5342, "#,##0.000", "351.534"}, FormatCase{10000, "#,##0", "10,000"},
        FormatCase{12, "#,###,000", "012"}, FormatCase{2048000, "#,###,000", "2,048,000"},
        FormatCase{5.5, "##0.00", "5.50"}, FormatCase{1234.5, "##0.00", "1234.50"},
        FormatCase{0.5, "#,##0.00", "0.50"}, FormatCase{1e9, "#,###,##0.0", "1,000,000,000.0"},
        // Exponents: one digit before the point, a sign and three digits.
        FormatCase{12345.67, "0.00000E+000", "1.23457E+004"},
        FormatCase{1e7, "#,###,##0.0E+000", "1.0E+007"},
        FormatCase{0, "0.00000E+000", "0.00000E+000"},
        FormatCase{0.000123456, "0.00000E+000", "1.23456E-004"},
        FormatCase{99999.96, "0.0E+000", "1.0E+005"},
        FormatCase{2.5e12, "#,###,###,###,##0.0E+000", "2.5E+012"},
        FormatCase{-3.14159e-10, "0.00000E+000", "-3.14159E-010"},
        // A period appended shows after the number.
        FormatCase{7500000, "#,###,##0.", "7,500,000."},
        FormatCase{3.4019, "#,##0.000.", "3.402."}));

// A double is cut to 15 significant digits and a float to seven, so 1234.5678f gives 1234.568. A
// float needs its own handling: 0.1f widened to double and shown with 15 digits would read
// 0.100000001490116. Large values such as 1e20 switch to an exponent.
TEST(NumberTextTest, ShortestFormUpToFifteenDigits) {
    EXPECT_EQ(NumberText(0.0), "0");
    EXPECT_EQ(NumberText(254.0), "254");
    EXPECT_EQ(NumberText(12.5), "12.5");
    EXPECT_EQ(NumberText(-0.1), "-0.1");
    EXPECT_EQ(NumberText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(NumberText(1e20), "1E+20");
    EXPECT_EQ(NumberText(0.1f), "0.1");
    EXPECT_EQ(NumberText(1234.5678f), "1234.568");
}

}  // namespace
}  // namespace torvel
