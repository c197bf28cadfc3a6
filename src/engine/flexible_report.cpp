// The flexible detail report, built from the run record as the last flexible run left it.
#include <string>

#include "engine/reports.h"
#include "support/format.h"
#include "support/runtime_error.h"
#include "support/text_file.h"
#include "support/text_format.h"
#include "support/units.h"

namespace torvel {

namespace {

// A number right-justified to a width.
std::string Field(int width, double value, const char* pattern) {
    return RightJustify(width, Format(value, pattern));
}

// Factors for lengths and pressures only; masses and the result rows are written in both unit
// systems whatever the label says.
struct ReportScale {
    double length;    // inches to the shown unit
    double pressure;  // kPa to the shown unit
};

// Only the exact text "English Units" selects inches and psi, where 1000 kPa shows as about 145.
// Any other label, an empty one included, gives cm and kPa.
ReportScale ScaleFor(const std::string& unitsLabel) {
    if (unitsLabel == "English Units") return {1, kPsiPerMPa / 1000};
    return {kCmPerInch, 1};
}

// Appends straight to the caller's string, which must outlive this object. Construction discards
// the old contents, so creating a second one on the same buffer would lose the report so far.
class ReportText {
public:
    explicit ReportText(std::string& buffer) : buffer_(buffer) { buffer_.clear(); }
    void Line(const std::string& text) { buffer_ += text + kCrLf; }

private:
    std::string& buffer_;
};

// One field of seven for every wheel, all on one line.
std::string WheelLine(const Array1<Double, 0, kMaxFlexibleWheels>& values, int wheels,
                      double factor) {
    // Wheels are numbered from 1, so element 0 is never printed; a count of zero gives an empty
    // line.
    std::string line;
    for (int i = 1; i <= wheels; ++i) line += Field(7, factor * values[i], "0.00");
    return line;
}

void WriteGearPart(const FlexibleRunDataRecord& run, ReportText& out, const ReportScale& scale,
                   const std::string& unitsLabel) {
    const int wheels = run.FlexWheelCount;
    out.Line("Ground Flotation Program Results, " + unitsLabel);
    out.Line(run.FlexAircraftName);
    out.Line("Number of wheels = " + Format(run.FlexWheelCount, "0"));
    // The report calls the lateral axis X, whereas the gear record calls it Y.
    out.Line("X (lateral) coordinates of wheels:");
    out.Line(WheelLine(run.FlexWheelLateral, wheels, scale.length));
    out.Line("Y (longitudinal) coordinates of wheels:");
    out.Line(WheelLine(run.FlexWheelLongitudinal, wheels, scale.length));
    out.Line("No. of grid points (X, Y) = " + Format(run.LateralGridPoints, "0") + "  " +
             Format(run.LongitudinalGridPoints, "0"));
    out.Line(
        "Grid origin (X, Y)        = " + Field(7, scale.length * run.LateralGridOrigin, "0.00") +
        Field(7, scale.length * run.LongitudinalGridOrigin, "0.00"));
    out.Line("Grid increments (X, Y)    = " + Field(7, scale.length * run.LateralGridStep, "0.00") +
             Field(7, scale.length * run.LongitudinalGridStep, "0.00"));
    out.Line("Number of sets of mass and tire pressure = " + Format(run.LoadSetCount, "0"));
    out.Line("Aircraft Mass (kg, lb) = " + Format(run.FlexMassKg, "#,###,##0") + ",  " +
             Format(run.FlexMassKg * kLbPerKg, "#,###,##0"));
    out.Line("Tire Pressures:");
    // Uses the pressure held for each wheel, not the single tire pressure that the input
    // preparation stores.
    out.Line(WheelLine(run.FlexWheelPressureKPa, wheels, scale.pressure));
    out.Line("Percent Mass on Main Gear = " + Field(5, run.FlexPcntOnMainGears, "0.00"));
    out.Line("Number of Main Gears = " + Field(5, run.FlexNMainGears, "0"));
    // The main gears' share of the mass, spread over all their wheels; the final 100 removes the
    // percent. With 95 % of 100,000 kg on 2 gears of 4 wheels, 9,500,000 / 8 / 100 gives 11,875
    // kg.
    const double tireLoad =
        Div(run.FlexPcntOnMainGears * run.FlexMassKg, run.FlexWheelCount * run.FlexNMainGears) /
        100;  // [kg]
    out.Line("Load on One Tire (kg, lb) = " + Format(tireLoad, "#,###,##0") + ",  " +
             Format(kLbPerKg * tireLoad, "#,###,##0"));
    out.Line("Tire Contact Radii:");
    out.Line(WheelLine(run.FlexWheelRadius, wheels, scale.length));
    out.Line("Coverages for ACN   = " + Format(run.ReportCoverages, "#,###,##0"));
    out.Line("Alpha Value for Gear = " + Format(run.FlexAlpha, "0.0000"));
    out.Line("");
}

// Writes the same rows twice, first in kg and cm as stored, then in lb and inches. CBR and ACN
// have no unit to convert and repeat unchanged.
void WriteRowsPart(const FlexibleRunDataRecord& run, ReportText& out, int rows) {
    out.Line("   ESWL, kg     CBR    DEPTH, cm    ACN");
    for (int n = 1; n <= rows; ++n) {
        out.Line(Field(10, run.SubgradeESWLKg[n], "#,###,##0") +
                 Field(10, run.SubgradeTargetCBR[n], "#,##0.00") +
                 Field(10, run.SubgradeDepthCm[n], "#,##0.00") +
                 Field(10, run.SubgradeACN[n], "0.00"));
    }
    out.Line("");
    out.Line("   ESWL, lb     CBR    DEPTH, in    ACN");
    for (int n = 1; n <= rows; ++n) {
        out.Line(Field(10, kLbPerKg * run.SubgradeESWLKg[n], "#,###,##0") +
                 Field(10, run.SubgradeTargetCBR[n], "#,##0.00") +
                 Field(10, run.SubgradeDepthCm[n] / kCmPerInch, "#,##0.00") +
                 Field(10, run.SubgradeACN[n], "0.00"));
    }
    out.Line("");
}

}  // namespace

void WriteFlexibleReport(ProgramState& state, EngineHost& host) {
    FlexibleRunDataRecord& run = state.FlexibleRunData;
    const std::string& unitsLabel = state.LibraryFiles.UnitsLabel;
    // The buffer is a field of the same run record the two parts read from, so the previous report
    // text is gone from here on.
    ReportText out(run.OutputDetailsText);
    WriteGearPart(run, out, ScaleFor(unitsLabel), unitsLabel);
    // ACN mode fills one row per subgrade; in other modes only row 1 is reported.
    WriteRowsPart(run, out, state.ComputationModes.ACNMode ? kSubgradeRows : 1);

    // Copied only once both parts are written, since the text grows in place and an earlier copy
    // would be incomplete.
    state.PavementResults.FlexibleACNText = run.OutputDetailsText;
    host.SelectDetailOption(0);
    // Takes row 1 in every mode, converted to pounds; in ACN mode the other rows appear only in
    // the text.
    state.PavementResults.FlexibleESWL = kLbPerKg * run.SubgradeESWLKg[1];
}

}  // namespace torvel
