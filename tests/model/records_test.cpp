/*
 * Checks the lookups, unit factors and index limits of the shared program records. The subgrade
 * tests map CBR and K values to rows, the unit test compares the metric and English columns, and
 * the last two tests cover a fresh ProgramState and the way a library group finds its end.
 */
#include "model/records.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/program_state.h"
#include "support/runtime_error.h"

namespace torvel {
namespace {

TEST(SubgradeCategoryTest, ThresholdsPlaceTheBoundaryValues) {
    // The boundary values fall outward: 13 belongs to row 4 and 8 to row 2, so row 3 holds only
    // what lies strictly between them. K follows the same pattern at 442 and 221.
    const std::pair<double, int> cbr[] = {{20, 4}, {13, 4},   {12.99, 3}, {8.01, 3},
                                          {8, 2},  {4.01, 2}, {4, 1},     {1, 1}};
    for (const auto& [value, row] : cbr) EXPECT_EQ(CBRCategoryRow(value), row) << value;
    const std::pair<double, int> k[] = {{600, 4}, {442, 4},  {441.9, 3}, {221.1, 3},
                                        {221, 2}, {92.1, 2}, {92, 1},    {20, 1}};
    for (const auto& [value, row] : k) EXPECT_EQ(KCategoryRow(value), row) << value;
    // Letters run against the row numbers: row 1, the weakest subgrade, is D and row 4 is A.
    EXPECT_EQ(kCategoryLetter[1], 'D');
    EXPECT_EQ(kCategoryLetter[4], 'A');
    EXPECT_EQ(kStandardCBR[3], 10);
    EXPECT_EQ(kStandardK[2], 147.36);
}

TEST(UnitSystemTest, MetricColumnAndBackRestoreEnglishExactly) {
    const UnitSystem english = EnglishUnits();
    EXPECT_EQ(english, UnitSystem{});
    const UnitSystem metric = MetricUnits();
    EXPECT_TRUE(metric.Metric);
    EXPECT_EQ(metric.LengthUnit, "mm");
    EXPECT_EQ(metric.LengthFormat, "#,##0.0");
    EXPECT_DOUBLE_EQ(metric.AreaFactor, 645.16);
    // Compared exactly, unlike the line above, so the area factor has to be the product of the
    // length factor with itself: 25.4 * 25.4 = 645.16.
    EXPECT_EQ(metric.AreaFactor, metric.LengthFactor * metric.LengthFactor);
    EXPECT_EQ(english.AreaFactor, english.LengthFactor * english.LengthFactor);
    EXPECT_DOUBLE_EQ(metric.WeightFactor * 2204.6225, 1.0);
    EXPECT_EQ(metric.WeightFormat, "#,##0.000");
    EXPECT_EQ(metric.PressureFactor, 6.894757);
    EXPECT_EQ(metric.ModulusFactor, 0.27144716);
    EXPECT_EQ(metric.ModulusFormat, "#,##0.0");
    EXPECT_EQ(english.ModulusFormat, "#,##0.0");
    UnitSystem units = metric;
    units = EnglishUnits();
    EXPECT_EQ(units, english);
}

TEST(ProgramStateTest, StartsEmptyAndKeepsIndexRanges) {
    auto state = std::make_unique<ProgramState>();
    EXPECT_EQ(state->AircraftLibrary.LibraryCount, 0);
    EXPECT_EQ(state->CurrentGear.NTires, 0);
    EXPECT_EQ(state->PavementResults.FlexibleACNResult[4], 0);
    EXPECT_FALSE(state->RunControl.StopRequested);
    // The highest valid indexes are accepted, and one step past a limit in either dimension throws
    // instead of touching a neighboring element.
    state->AircraftLibrary.LibTX(512, 24) = 1;
    EXPECT_THROW(state->AircraftLibrary.LibTX(513, 1), RuntimeError);
    EXPECT_THROW(state->AircraftLibrary.LibTY(1, 25), RuntimeError);
    EXPECT_THROW(state->AircraftLibrary.GroupStart[11], RuntimeError);
    EXPECT_THROW(state->CurrentGear.WheelX[57], RuntimeError);
    EXPECT_THROW(state->PavementResults.RigidACNResult[5], RuntimeError);
}

TEST(AircraftLibraryTest, TheLastGroupEndsAtTheLibraryCount) {
    auto state = std::make_unique<ProgramState>();
    AircraftLibraryRecord& lib = state->AircraftLibrary;
    lib.GroupCount = 3;
    lib.GroupStart[1] = 1;
    lib.GroupStart[2] = 5;
    lib.GroupStart[3] = 9;
    lib.LibraryCount = 8;
    // A group ends one before the next group's start, here 5 - 1 = 4. The last group has no next
    // start and uses LibraryCount, so with 8 aircraft and a start at 9 a loop over it runs zero
    // times.
    EXPECT_EQ(lib.GroupEnd(1), 4);
    EXPECT_EQ(lib.GroupEnd(3), 8);  // empty: ends before it starts
    lib.LibraryCount = 10;
    EXPECT_EQ(lib.GroupEnd(3), 10);
}

}  // namespace
}  // namespace torvel
