/*
 * Checks the text report of the rigid pavement run line by line, down to column spacing and line
 * ends. Every test starts from the same hand-set four-wheel state, some change a few values in it,
 * and all call WriteRigidReport and read the outcome back from state->PavementResults. No moment
 * or stress is computed here, so the stored figures need not fit each other physically; what is
 * tested is formatting, unit conversion and which rows are written. A change to a value in the
 * shared state moves the expected lines of several tests at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reports.h"
#include "support/text_file.h"

namespace torvel {
namespace {

// Every line gets its own CRLF, the last one too, so a closing empty string in the list stands for
// a blank line at the end of the report.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// A four-wheel run state set by hand: reference wheel 1, nothing cut, nothing clipped.
std::unique_ptr<ProgramState> FourWheelState(bool metric) {
    auto state = std::make_unique<ProgramState>();
    state->Units = metric ? MetricUnits() : EnglishUnits();
    state->ComputationModes.ACNMode = true;
    state->CurrentGear.PcntOnMainGears = 95;
    state->EvaluationParameters.RigidCutoff = 3;
    RigidRunState& run = state->RigidRun;
    run.AircraftName = "Test Gear";
    run.NW = 4;
    // The weight is held in kg whatever the report units: this is about 90,718.5 kg, which prints
    // as 200,000 lb in English and 90,718 kg in metric.
    run.GrossWeightKg = 200000 / 2.2046225;
    // Area and pressure are held in English units: the metric report turns 250 in^2 into 250 x
    // 6.4516 = 1612.90 cm^2 and 200 psi into 1.38 MPa.
    run.ContactAreaWheel = 250;
    run.PressurePsi = 200;
    run.L = 40;
    // The start positions are the input ones moved so that wheel 1 lies at the origin, by adding
    // 29 to x and 17 to y: wheel 4 goes from (29, 17) to (58, 34).
    const float inputX[] = {-29, -29, 29, 29}, inputY[] = {-17, 17, -17, 17};
    const float startX[] = {0, 0, 58, 58}, startY[] = {0, 34, 0, 34};
    for (int i = 1; i <= 4; ++i) {
        state->CurrentGear.WheelX[i] = inputX[i - 1];
        state->CurrentGear.WheelY[i] = inputY[i - 1];
        run.StartX[i] = startX[i - 1];
        run.StartY[i] = startY[i - 1];
        // The end positions are the start ones with a single shift for the whole gear, so wheel 4
        // ends at (56.8, 36.5). The shift keeps the "End ACN" and "Start ACN" columns different,
        // and a swap of the two would show.
        run.RelX[i] = startX[i - 1] - 1.2;
        run.RelY[i] = startY[i - 1] + 2.5;
    }
    // Thickness is held in inches but the radius of stiffness in cm, so each report converts one
    // of them: row 1 shows 10.50 and 39.37 in English, 26.67 and 100.00 in metric.
    const double thickness[] = {10.5, 11.2, 12.1, 12.8}, radius[] = {100, 90, 80, 70};
    const double acn[] = {40.12, 45.3, 50, 55.55};
    const double k[] = {73.679, 147.36, 294.72, 552.58};
    for (int n = 1; n <= 4; ++n) {
        run.KValue[n] = k[n - 1];
        run.ReportThickness[n] = thickness[n - 1];
        run.ReportStiffnessRadius[n] = radius[n - 1];
        run.ReportACN[n] = acn[n - 1];
        // The two marks form the last column as CutMark/ClipMark, here "0/4".
        run.CutMark[n] = 0;
        run.ClipMark[n] = 4;
        // The stress is held in metric units: 2.75 prints as it is in the metric report and as
        // 2.75 x 145.04 = 398.85 in the English one.
        state->PavementResults.RigidStressResult[n] = 2.75;
    }
    return state;
}

TEST(RigidReport, EnglishUnitsLineByLine) {
    auto state = FourWheelState(false);
    NullEngineHost host;
    WriteRigidReport(*state, host);
    EXPECT_EQ(state->PavementResults.RigidACNText,
              Lines({
                  "Test Gear, English Units",
                  "",
                  "  WEIGHT    PCNT ON MAIN    NO. OF WHLS.  CONTACT AREA   CONTACT PRESSURE",
                  "    lb                                        in^2              psi",
                  "  200,000       95.00            4           250.00           200.00",
                  "",
                  "Coordinates of wheels",
                  "           End ACN          Start ACN           Input",
                  " No.      X       Y         X       Y         X       Y",
                  "  1     -1.20    2.50      0.00    0.00    -29.00  -17.00",
                  "  2     -1.20   36.50      0.00   34.00    -29.00   17.00",
                  "  3     56.80    2.50     58.00    0.00     29.00  -17.00",
                  "  4     56.80   36.50     58.00   34.00     29.00   17.00",
                  "",
                  " SUPPORT   PAVEMENT   RAD. REL.                      WHEEL",
                  " K VALUE   THICKNESS  STIFFNESS    ACN     STRESS    FACTOR",
                  "   73.68     10.50      39.37     40.12    398.85      0/4",
                  "  147.36     11.20      35.43     45.30    398.85      0/4",
                  "  294.72     12.10      31.50     50.00    398.85      0/4",
                  "  552.58     12.80      27.56     55.55    398.85      0/4",
                  "",
              }));
    EXPECT_EQ(host.detailOption, 1);
}

// The stored state differs from the English test in Units alone. Lengths are multiplied by 2.54,
// so an end x of -1.2 in becomes -3.05 cm, while the ACN and wheel factor columns must stay the
// same in both reports.
TEST(RigidReport, MetricUnitsLineByLine) {
    auto state = FourWheelState(true);
    NullEngineHost host;
    WriteRigidReport(*state, host);
    EXPECT_EQ(state->PavementResults.RigidACNText,
              Lines({
                  "Test Gear, Metric Units",
                  "",
                  "  WEIGHT    PCNT ON MAIN    NO. OF WHLS.  CONTACT AREA   CONTACT PRESSURE",
                  "    kg                                        cm^2              MPa",
                  "   90,718       95.00            4          1612.90             1.38",
                  "",
                  "Coordinates of wheels",
                  "           End ACN          Start ACN           Input",
                  " No.      X       Y         X       Y         X       Y",
                  "  1     -3.05    6.35      0.00    0.00    -73.66  -43.18",
                  "  2     -3.05   92.71      0.00   86.36    -73.66   43.18",
                  "  3    144.27    6.35    147.32    0.00     73.66  -43.18",
                  "  4    144.27   92.71    147.32   86.36     73.66   43.18",
                  "",
                  " SUPPORT   PAVEMENT   RAD. REL.                      WHEEL",
                  " K VALUE   THICKNESS  STIFFNESS    ACN     STRESS    FACTOR",
                  "   20.02     26.67     100.00     40.12      2.75      0/4",
                  "   40.03     28.45      90.00     45.30      2.75      0/4",
                  "   80.07     30.73      80.00     50.00      2.75      0/4",
                  "  150.12     32.51      70.00     55.55      2.75      0/4",
                  "",
              }));
}

// Outside ACN mode only entry 1 of the report arrays is written, although entries 2 to 4 are still
// filled, and an ACN of 0 prints as 0.00 rather than as a blank.
TEST(RigidReport, OneRowOutsideACNModeAndMarksOfACut) {
    auto state = FourWheelState(false);
    state->ComputationModes.ACNMode = false;
    state->RigidRun.ReportACN[1] = 0;
    state->RigidRun.CutMark[1] = 6;
    state->RigidRun.ClipMark[1] = 8;
    NullEngineHost host;
    WriteRigidReport(*state, host);
    const std::vector<std::string> lines = SplitLines(state->PavementResults.RigidACNText);
    // Sixteen lines come before the first result row, so the row is lines[16] and the blank line
    // after it lines[17]. The assertion ends the test before a shorter report could be indexed
    // past its end.
    ASSERT_GE(lines.size(), 18u);
    EXPECT_EQ(lines[16], "   73.68     10.50      39.37      0.00    398.85      6/8");
    EXPECT_EQ(lines[17], "");
    // The last six characters are the end of the "6/8" mark, the row's CRLF and the blank line's
    // CRLF, which proves that no further row follows.
    EXPECT_EQ(
        state->PavementResults.RigidACNText.substr(state->PavementResults.RigidACNText.size() - 6),
        "/8\r\n\r\n");
}

// The weight field is 9 characters wide, and "123,456,789" needs 11, so everything after it moves
// two places to the right.
TEST(RigidReport, WideValueShiftsTheLineInsteadOfBeingCut) {
    auto state = FourWheelState(false);
    state->RigidRun.GrossWeightKg = 123456789 / 2.2046225;
    NullEngineHost host;
    WriteRigidReport(*state, host);
    EXPECT_EQ(SplitLines(state->PavementResults.RigidACNText)[4],
              "123,456,789       95.00            4           250.00           200.00");
}

TEST(RigidReport, CutoffRadiusOnlyWithPCAThickTicked) {
    auto state = FourWheelState(false);
    NullEngineHost host;
    state->ComputationModes.PCAThicknessDesign = false;
    // The 7 is a marker that differs from the computed 120, so finding it unchanged shows that the
    // first report left the field alone.
    state->PavementResults.CutoffRadius = 7;
    WriteRigidReport(*state, host);
    EXPECT_EQ(state->PavementResults.CutoffRadius, 7);
    state->ComputationModes.PCAThicknessDesign = true;
    WriteRigidReport(*state, host);
    EXPECT_DOUBLE_EQ(state->PavementResults.CutoffRadius, 120);  // 3 radii of 40 in
}

}  // namespace
}  // namespace torvel
