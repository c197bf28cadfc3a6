#include <gtest/gtest.h>

#include "engine/edge_stress.h"

namespace torvel {
namespace {

class InfluenceTableTest : public ::testing::Test {
protected:
    void SetUp() override { LoadInfluenceTable(table); }
    InfluenceTableData table;
};

TEST_F(InfluenceTableTest, LayoutOfAxesAndGrid) {
    const double axis[25] = {0,   0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8,
                             2.0, 2.2, 2.4, 2.6, 2.8, 3.0, 3.2, 3.4, 3.6, 3.8, 4.0, 8.0};
    for (int i = 1; i <= 25; ++i) {
        EXPECT_EQ(table[i], axis[i - 1]) << i;
        EXPECT_EQ(table[25 + i], axis[i - 1]) << i;
    }
    auto grid = [&](int i, int j) { return table[50 + (j - 1) * 25 + i]; };
    // One row per t: s = 1.0, t = 0.1 and its transpose s = 0.1, t = 1.0.
    EXPECT_EQ(grid(9, 2), 166.85);
    EXPECT_EQ(grid(2, 9), 270.36);
    EXPECT_EQ(table[675], 104.93);  // s = 8, t = 8 repeats s = 4, t = 4
    int maxI = 0, maxJ = 0;
    double largest = -1;
    for (int j = 1; j <= 25; ++j) {
        EXPECT_EQ(grid(1, j), 0) << j;
        EXPECT_EQ(grid(25, j), grid(24, j)) << j;
        for (int i = 1; i <= 25; ++i) {
            EXPECT_EQ(grid(i, 1), 0) << i;
            EXPECT_EQ(grid(i, 25), grid(i, 24)) << i;
            if (grid(i, j) > largest) {
                largest = grid(i, j);
                maxI = i;
                maxJ = j;
            }
        }
    }
    EXPECT_EQ(largest, 1663.38);
    EXPECT_EQ(table[maxI], 1.2);
    EXPECT_EQ(table[25 + maxJ], 3.8);
}

TEST_F(InfluenceTableTest, FillingAgainGivesTheSameTable) {
    InfluenceTableData again;
    again.Fill(-1);
    LoadInfluenceTable(again);
    LoadInfluenceTable(again);
    EXPECT_TRUE(again == table);
}

struct LookupCase {
    double x, y;
    double value;
    Long flag;
};

class InfluenceLookupTest : public InfluenceTableTest,
                            public ::testing::WithParamInterface<LookupCase> {};

TEST_P(InfluenceLookupTest, ValueAndFlag) {
    const LookupCase& c = GetParam();
    double value = -999;
    Long flag = -1;
    LookupInfluenceTable(c.x, c.y, table, value, flag);
    EXPECT_NEAR(value, c.value, 1e-9) << "x " << c.x << " y " << c.y;
    EXPECT_EQ(flag, c.flag) << "x " << c.x << " y " << c.y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InfluenceLookupTest,
    ::testing::Values(
        // The edge line and the line s = 0 hold 0.
        LookupCase{1.7, 0, 0, 1}, LookupCase{0, 2.3, 0, 1}, LookupCase{0, 0, 0, 1},
        // Knots give their grid values.
        LookupCase{1.2, 3.8, 1663.38, 1}, LookupCase{0.5, 0.5, 609.60, 1},
        LookupCase{4.0, 4.0, 104.93, 1},
        // Between knots: along s in row 0.5, along t in column 1.0, and in both.
        LookupCase{1.1, 0.5, (712.96 + 693.75) / 2, 1},
        LookupCase{1.0, 2.9, (1639.98 + 1648.43) / 2, 1},
        LookupCase{1.0, 3.1, (1648.43 + 1653.86) / 2, 1},
        LookupCase{0.7, 0.45, ((551.63 + 589.36) / 2 + (655.41 + 704.64) / 2) / 2, 1},
        // Beyond 8 along the edge: flat, as the last two columns are equal.
        LookupCase{9, 1.0, 133.97, 3},
        // Below the edge: continued from the rows t = 0 and t = 0.1 of column s = 1.0.
        LookupCase{1.0, -0.01, -16.685, 4},
        // Beyond 8 into the slab: the row t = 4.0.
        LookupCase{1.0, 9, 1658.52, 5},
        // The column flag replaces the row flag.
        LookupCase{9, -0.01, 19.70 * -0.1, 3}, LookupCase{9, 9, 104.93, 3},
        // Before the stress point: continued from the columns s = 0 and s = 0.1.
        LookupCase{-0.05, 1.0, -270.36 / 2, 2}));

}  // namespace
}  // namespace torvel
