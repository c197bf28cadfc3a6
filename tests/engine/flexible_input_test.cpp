/*
 * Checks what a flexible run needs before it computes anything: the design curve table, the lookup
 * in it, and the conversion of the gear record into the metric run record. `InitCBRCurveTables`
 * has to fill the curve before `DesignCurveCBROverP` can read it, so the curve fixture does this
 * in `SetUp`; the preparation tests do without it. Both fixtures read the outcome from
 * `FlexibleRunData` in their own program state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/test_gear.h"
#include "engine/flexible.h"
#include "support/runtime_error.h"

namespace torvel {
namespace {

class DesignCurveTest : public ::testing::Test {
protected:
    void SetUp() override { InitCBRCurveTables(*state); }
    const FlexibleRunDataRecord& Run() const { return state->FlexibleRunData; }
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
};

TEST_F(DesignCurveTest, HoldsTheQuotedRows) {
    const struct {
        int row;
        double cbrRatio, depthRatio;
    } rows[] = {{1, 1.33, 0},
                {85, 0.094, 1.0},
                {149, 0.01, 3.468},
                {166, 0.001, 11.098},
                {180, 1e-12, 1000}};
    for (const auto& r : rows) {
        EXPECT_EQ(Run().DesignCurveCBRRatio[r.row], r.cbrRatio) << "row " << r.row;
        EXPECT_EQ(Run().DesignCurveDepthRatio[r.row], r.depthRatio) << "row " << r.row;
    }
    // The rows count from 1 to 180; element 0 is not part of the curve and stays zero.
    EXPECT_EQ(Run().DesignCurveCBRRatio[0], 0);
}

TEST_F(DesignCurveTest, FallsInCBRAndRisesInDepthFromRowToRow) {
    // Starts at row 2 because element 0 would break the falling order. Strict order in depth gives
    // each ratio one pair of neighbouring rows to interpolate between.
    for (int row = 2; row <= 180; ++row) {
        EXPECT_LT(Run().DesignCurveCBRRatio[row], Run().DesignCurveCBRRatio[row - 1]) << row;
        EXPECT_GT(Run().DesignCurveDepthRatio[row], Run().DesignCurveDepthRatio[row - 1]) << row;
    }
}

struct LookupCase {
    double ratio;
    double expected;
    bool lastPass;
};

class DesignCurveLookupTest : public DesignCurveTest,
                              public ::testing::WithParamInterface<LookupCase> {};

TEST_P(DesignCurveLookupTest, InterpolatesTheLogarithm) {
    const LookupCase& c = GetParam();
    // Seeded with the opposite of the expected flag, so the lookup must write it in both
    // directions and cannot pass by leaving it alone.
    bool lastPass = !c.lastPass;
    const double value = DesignCurveCBROverP(Run(), c.ratio, lastPass);
    // Compared as a quotient, since the expected values range from 1e-12 to 1e300 and no absolute
    // tolerance would suit them all. For 1.01, midway between rows with 0.094 and 0.092, the value
    // is about 0.093.
    EXPECT_NEAR(value / c.expected, 1, 1e-12) << "ratio " << c.ratio;
    EXPECT_EQ(lastPass, c.lastPass) << "ratio " << c.ratio;
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, DesignCurveLookupTest,
    ::testing::Values(
        // Ratio 0 and beyond the last row end the iteration with the curve's end values.
        LookupCase{0, 1.33, true}, LookupCase{1000, 1e-12, true}, LookupCase{2500, 1e-12, true},
        // A knot, and halfway between two rows: the geometric mean of their CBR/p.
        LookupCase{1.0, 0.094, false}, LookupCase{1.01, std::sqrt(0.094 * 0.092), false},
        LookupCase{0.024, std::sqrt(1.33 * 1), false},
        LookupCase{545, std::sqrt(5e-5 * 1e-12), false},
        // Far above the surface the logarithm is cut at 300.
        LookupCase{-200, 1e300, false}));

class PrepareTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurrentGearRecord& g = state->CurrentGear;
        g.AircraftName = "Test Gear";
        // Chosen for round metric results: this weight is 1,000,000 kg and the tire pressure below
        // is 1,000 kPa.
        g.GrossWeight = 2204622.5;
        g.TirePressure = 145.0377438;
        g.PcntOnMainGears = 95;
        g.NMainGears = 2;
    }
    void SetWheels(const testing::TestWheels& wheels) {
        testing::SetWheels(state->CurrentGear, wheels);
    }
    CurrentGearRecord& Gear() { return state->CurrentGear; }
    const FlexibleRunDataRecord& Run() const { return state->FlexibleRunData; }
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
};

TEST_F(PrepareTest, CopiesTheGearInMetricUnits) {
    // Each pair is (longitudinal, lateral) in inches. The first wheel's lateral -20 becomes -50.8
    // cm, and the second wheel's longitudinal -30.5 becomes -77.47 cm.
    SetWheels({{10, -20}, {-30.5, 40}});
    PrepareFlexibleInput(*state);
    EXPECT_EQ(Run().FlexAircraftName, "Test Gear");
    EXPECT_EQ(Run().FlexWheelCount, 2);
    EXPECT_DOUBLE_EQ(Run().FlexWheelLateral[1], -50.8);
    EXPECT_DOUBLE_EQ(Run().FlexWheelLongitudinal[2], -77.47);
    EXPECT_NEAR(Run().FlexMassKg, 1000000, 1e-6);
    EXPECT_NEAR(Run().FlexTirePressureKPa, 1000, 1e-9);
    EXPECT_EQ(Run().LoadSetCount, 1);
    EXPECT_EQ(Run().FlexPcntOnMainGears, 95);
    EXPECT_EQ(Run().FlexNMainGears, 2);
}

TEST_F(PrepareTest, DefaultLateralGridRunsToHalfTheLargestCoordinate) {
    SetWheels({{0, 0}, {0, 34}, {0, -34}});
    PrepareFlexibleInput(*state);
    // The stored end is the full largest coordinate, 34 in or 86.36 cm, but the step spans only
    // half of it: 43.18 cm over the nine gaps between ten points.
    EXPECT_DOUBLE_EQ(Run().LateralGridEnd, 86.36);
    EXPECT_EQ(Run().LateralGridOrigin, 0);
    EXPECT_EQ(Run().LateralGridPoints, 10);
    EXPECT_EQ(Run().LateralPointCount, 10);
    EXPECT_NEAR(Run().LateralGridStep, 4.7978, 5e-5);
    EXPECT_NEAR(9 * Run().LateralGridStep, 43.18, 1e-12);
}

TEST_F(PrepareTest, AllNegativeCoordinatesCollapseTheDefaultAxis) {
    SetWheels({{-10, -5}, {-20, -15}});
    PrepareFlexibleInput(*state);
    // The largest coordinate never falls below zero, so an axis with only negative wheels gets end
    // 0 and step 0.
    EXPECT_EQ(Run().LateralGridEnd, 0);
    EXPECT_EQ(Run().LateralGridStep, 0);
    EXPECT_EQ(Run().LongitudinalGridEnd, 0);
    EXPECT_EQ(Run().LongitudinalGridStep, 0);
}

TEST_F(PrepareTest, GivenLateralGridWithDefaultLongitudinalGrid) {
    SetWheels({{-29, -17}, {29, 17}});
    // The gear's Y axis is the lateral one. Its 22 in over 11 gaps make a step of 2 in, while the
    // X axis, left without points, independently takes the default of 29 / 2 in over nine gaps.
    Gear().YGridPoints = 12;
    Gear().YGridOrigin = -10;
    Gear().YGridMax = 12;
    PrepareFlexibleInput(*state);
    EXPECT_EQ(Run().LateralGridPoints, 12);
    EXPECT_DOUBLE_EQ(Run().LateralGridOrigin, -25.4);
    EXPECT_DOUBLE_EQ(Run().LateralGridEnd, 30.48);
    EXPECT_DOUBLE_EQ(Run().LateralGridStep, 22 * 2.54 / 11);
    EXPECT_EQ(Run().LongitudinalGridPoints, 10);
    EXPECT_EQ(Run().LongitudinalGridOrigin, 0);
    EXPECT_DOUBLE_EQ(Run().LongitudinalGridStep, 29 * 2.54 / 2 / 9);
}

TEST_F(PrepareTest, PointCountsRoundHalvesToEven) {
    SetWheels({{0, 0}});
    // Rounding halves upwards would turn 10.5 into 11. Only the integer count is rounded;
    // `LateralGridPoints` keeps the value as entered.
    for (double points : {9.5, 10.5}) {
        Gear().XGridPoints = points;
        Gear().YGridPoints = points;
        PrepareFlexibleInput(*state);
        EXPECT_EQ(Run().LateralPointCount, 10) << points;
        EXPECT_EQ(Run().LongitudinalPointCount, 10) << points;
        EXPECT_EQ(Run().LateralGridPoints, points);
    }
}

TEST_F(PrepareTest, APointCountOfOneDividesByZero) {
    SetWheels({{0, 0}});
    // The step is the length of the axis divided by the points less one, so a single point leaves
    // a divisor of zero.
    Gear().XGridPoints = 1;
    Gear().XGridMax = 10;
    try {
        PrepareFlexibleInput(*state);
        FAIL() << "no error raised";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kErrDivisionByZero);
    }
}

TEST_F(PrepareTest, TakesThirtyTwoWheelsButNotThirtyThree) {
    Gear().NTires = 32;
    // Fills one wheel more than the limit, which the gear record can hold; the limit of 32 applies
    // when the wheels are copied into the run record.
    for (int i = 1; i <= 33; ++i) Gear().WheelY[i] = static_cast<Single>(i);
    PrepareFlexibleInput(*state);
    EXPECT_DOUBLE_EQ(Run().FlexWheelLateral[32], 32 * 2.54);
    Gear().NTires = 33;
    try {
        PrepareFlexibleInput(*state);
        FAIL() << "no error raised";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kErrSubscript);
    }
}

}  // namespace
}  // namespace torvel
