/*
 * Compares the flexible report with its exact text, line by line, in both unit systems. SetUp
 * fills the run data as a finished computation would, Write sets the units label and calls
 * WriteFlexibleReport, and the tests read the text from two places: OutputDetailsText, which grows
 * as lines are written, and FlexibleACNText, which receives the finished report. An error midway
 * therefore leaves a partial text in the first and the previous report in the second. The host's
 * detail option tells the two outcomes apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/reports.h"
#include "support/runtime_error.h"

namespace torvel {
namespace {

// A dual gear as a run leaves it: lengths in inches, pressures in kPa.
class FlexibleReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        FlexibleRunDataRecord& r = state->FlexibleRunData;
        r.FlexAircraftName = "Dual Test";
        r.FlexWheelCount = 2;
        r.FlexWheelLateral[1] = -17;
        r.FlexWheelLateral[2] = 17;
        r.FlexWheelLongitudinal[1] = 0;
        // Prints as -1234.50, eight characters in a column of seven, so it pushes the line wider
        // instead of being cut.
        r.FlexWheelLongitudinal[2] = -1234.5;
        r.FlexWheelRadius[1] = r.FlexWheelRadius[2] = 8.7;
        r.FlexWheelPressureKPa[1] = r.FlexWheelPressureKPa[2] = 1378.95;
        r.LateralGridPoints = 10;
        r.LongitudinalGridPoints = 9;
        r.LateralGridOrigin = 0;
        r.LongitudinalGridOrigin = -2.5;
        r.LateralGridStep = 2;
        r.LongitudinalGridStep = 3.5;
        r.LoadSetCount = 1;
        r.FlexMassKg = 50000;
        r.FlexPcntOnMainGears = 95;
        r.FlexNMainGears = 2;
        r.ReportCoverages = 10000;
        r.FlexAlpha = 0.9;
        // The third value, 22000.5 kg, prints as 22,001: the report rounds this half up, unlike
        // the half-to-even rounding of the grid point counts. The fourth needs two thousands
        // separators.
        const double eswl[] = {20000, 21000.4, 22000.5, 1234567.8};
        const double depth[] = {100, 80.123, 60.007, 45.5};
        const double acn[] = {40.123, 41.006, -3.3, 45};
        for (int n = 1; n <= 4; ++n) {
            r.SubgradeTargetCBR[n] = kStandardCBR[n];
            r.SubgradeESWLKg[n] = eswl[n - 1];
            r.SubgradeDepthCm[n] = depth[n - 1];
            r.SubgradeACN[n] = acn[n - 1];
        }
        // ACN mode prints four subgrade rows in each table; without it the tables stop after the
        // first.
        state->ComputationModes.ACNMode = true;
        // A marker for the report of an earlier run, to show whether a call replaced it.
        state->PavementResults.FlexibleACNText = "old";
    }

    void Write(const char* unitsLabel) {
        state->LibraryFiles.UnitsLabel = unitsLabel;
        WriteFlexibleReport(*state, host);
    }

    static std::string Lines(std::initializer_list<const char*> lines) {
        std::string text;
        // The line break follows each line, the last included, so a final empty string in a list
        // stands for a blank line at the end of the report.
        for (const char* line : lines) text += std::string(line) + "\r\n";
        return text;
    }

    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    NullEngineHost host;
};

TEST_F(FlexibleReportTest, EnglishUnits) {
    Write("English Units");
    // The tire load is 50,000 kg x 95 % / 2 gears / 2 wheels = 11,875 kg, times 2.2046225 = 26,180
    // lb. Pressures are stored in kPa and shown in psi here: 1378.95 becomes 200.00. Lengths are
    // stored in inches and need no conversion.
    const std::string expected = Lines({
        "Ground Flotation Program Results, English Units",
        "Dual Test",
        "Number of wheels = 2",
        "X (lateral) coordinates of wheels:",
        " -17.00  17.00",
        "Y (longitudinal) coordinates of wheels:",
        "   0.00-1234.50",
        "No. of grid points (X, Y) = 10  9",
        "Grid origin (X, Y)        =    0.00  -2.50",
        "Grid increments (X, Y)    =    2.00   3.50",
        "Number of sets of mass and tire pressure = 1",
        "Aircraft Mass (kg, lb) = 50,000,  110,231",
        "Tire Pressures:",
        " 200.00 200.00",
        "Percent Mass on Main Gear = 95.00",
        "Number of Main Gears =     2",
        "Load on One Tire (kg, lb) = 11,875,  26,180",
        "Tire Contact Radii:",
        "   8.70   8.70",
        "Coverages for ACN   = 10,000",
        "Alpha Value for Gear = 0.9000",
        "",
        "   ESWL, kg     CBR    DEPTH, cm    ACN",
        "    20,000      3.00    100.00     40.12",
        "    21,000      6.00     80.12     41.01",
        "    22,001     10.00     60.01     -3.30",
        " 1,234,568     15.00     45.50     45.00",
        "",
        "   ESWL, lb     CBR    DEPTH, in    ACN",
        "    44,092      3.00     39.37     40.12",
        "    46,298      6.00     31.54     41.01",
        "    48,503     10.00     23.62     -3.30",
        " 2,721,756     15.00     17.91     45.00",
        "",
    });
    EXPECT_EQ(state->PavementResults.FlexibleACNText, expected);
    EXPECT_EQ(state->FlexibleRunData.OutputDetailsText, expected);
    EXPECT_EQ(host.detailOption, 0);
    // The stored ESWL is that of row 1 in pounds, 20,000 x 2.2046225, unrounded.
    EXPECT_NEAR(state->PavementResults.FlexibleESWL, 44092.45, 1e-9);
}

TEST_F(FlexibleReportTest, OtherUnitsShowCentimetresAndKilopascals) {
    state->ComputationModes.ACNMode = false;
    Write("Metric Units");
    // Lengths are now multiplied by 2.54: -17 in prints as -43.18 and the radius 8.7 as 22.10.
    // Pressures print as stored and fill their seven columns, so the two run together. Mass, tire
    // load and the two tables show both units whatever the label.
    const std::string expected = Lines({
        "Ground Flotation Program Results, Metric Units",
        "Dual Test",
        "Number of wheels = 2",
        "X (lateral) coordinates of wheels:",
        " -43.18  43.18",
        "Y (longitudinal) coordinates of wheels:",
        "   0.00-3135.63",
        "No. of grid points (X, Y) = 10  9",
        "Grid origin (X, Y)        =    0.00  -6.35",
        "Grid increments (X, Y)    =    5.08   8.89",
        "Number of sets of mass and tire pressure = 1",
        "Aircraft Mass (kg, lb) = 50,000,  110,231",
        "Tire Pressures:",
        "1378.951378.95",
        "Percent Mass on Main Gear = 95.00",
        "Number of Main Gears =     2",
        "Load on One Tire (kg, lb) = 11,875,  26,180",
        "Tire Contact Radii:",
        "  22.10  22.10",
        "Coverages for ACN   = 10,000",
        "Alpha Value for Gear = 0.9000",
        "",
        "   ESWL, kg     CBR    DEPTH, cm    ACN",
        "    20,000      3.00    100.00     40.12",
        "",
        "   ESWL, lb     CBR    DEPTH, in    ACN",
        "    44,092      3.00     39.37     40.12",
        "",
    });
    EXPECT_EQ(state->PavementResults.FlexibleACNText, expected);
}

TEST_F(FlexibleReportTest, LabelIsComparedExactly) {
    Write("english units");
    // The lower-case label does not count as English, so the wheels appear at -43.18 and 43.18 cm.
    EXPECT_NE(state->PavementResults.FlexibleACNText.find("\r\n -43.18  43.18\r\n"),
              std::string::npos);
}

TEST_F(FlexibleReportTest, TwentyFourWheelsMakeWideLines) {
    FlexibleRunDataRecord& r = state->FlexibleRunData;
    r.FlexWheelCount = 24;
    for (int i = 1; i <= 24; ++i) {
        r.FlexWheelLateral[i] = r.FlexWheelLongitudinal[i] = 10;
        r.FlexWheelRadius[i] = 8.7;
        r.FlexWheelPressureKPa[i] = 1378.95;
    }
    Write("English Units");
    const std::string& text = state->PavementResults.FlexibleACNText;
    int wide = 0;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        // 24 wheels x 7 characters = 168, counted without the line break.
        if (end - start == 168) ++wide;
    }
    // The four lines with one entry per wheel: lateral and longitudinal coordinates, pressures and
    // radii.
    EXPECT_EQ(wide, 4);
}

TEST_F(FlexibleReportTest, FailureKeepsThePreviousText) {
    state->FlexibleRunData.FlexNMainGears = 0;  // the tire load divides by zero
    EXPECT_THROW(Write("English Units"), RuntimeError);
    EXPECT_EQ(state->PavementResults.FlexibleACNText, "old");
    const std::string& partial = state->FlexibleRunData.OutputDetailsText;
    const std::string lastLine = "Number of Main Gears =     0\r\n";
    ASSERT_GE(partial.size(), lastLine.size());
    // The main gear count is written before the tire load is computed, so it is the last line to
    // arrive.
    EXPECT_EQ(partial.substr(partial.size() - lastLine.size()), lastLine);
    // Still -1, where a completed report leaves 0.
    EXPECT_EQ(host.detailOption, -1);
}

}  // namespace
}  // namespace torvel
