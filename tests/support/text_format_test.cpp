/*
 * Checks that justifying pads text with blanks but never shortens it, and that Log10 refuses zero
 * and negative input.
 */
#include "support/text_format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/runtime_error.h"

namespace torvel {
namespace {

TEST(JustifyTest, PadsToTheWidthAndNeverCuts) {
    // Needs to be a variable, because the calls write back the width used: 3 becomes 4 for "12.5".
    Integer width = 6;
    EXPECT_EQ(RightJustify(width, "12.5"), "  12.5");
    EXPECT_EQ(width, 6);
    width = 3;
    EXPECT_EQ(RightJustify(width, "12.5"), "12.5");
    EXPECT_EQ(width, 4);  // widened to the text
    width = 5;
    EXPECT_EQ(LeftJustify(width, "ab"), "ab   ");
    EXPECT_EQ(width, 5);
    width = 2;
    EXPECT_EQ(LeftJustify(width, "abc"), "abc");
    EXPECT_EQ(width, 3);
    EXPECT_EQ(RightJustify(4, ""), "    ");
    EXPECT_EQ(LeftJustify(0, "x"), "x");
}

TEST(Log10Test, UsesItsOwnConstant) {
    // Exact equality on purpose: a constant with other digits could change the last bits.
    EXPECT_EQ(Log10(1000), std::log(1000.0) / 2.30258509299405);
    EXPECT_NEAR(Log10(10000), 4, 1e-13);
    EXPECT_THROW(Log10(0), RuntimeError);
    EXPECT_THROW(Log10(-1), RuntimeError);
}

}  // namespace
}  // namespace torvel
