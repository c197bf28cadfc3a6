/*
 * Builds the rigid pavement result as one fixed-width text and hands it to the program state. The
 * factors for the chosen unit system are picked once, then the gear, wheel and result sections are
 * formatted with them and joined in that order. The sections only read the state; the stored
 * results keep their own units, and conversion happens only while a number is printed.
 */
#include <string>

#include "engine/reports.h"
#include "engine/text_format.h"
#include "support/format.h"
#include "support/text_file.h"

namespace torvel {

namespace {

// Display factors of the report, which keeps its own units (kg, cm, MPa in metric).
struct ReportFactors {
    // Each factor multiplies a stored value on its way into the text; 1 means the value is already
    // held in the printed unit.
    double weight, length, area, pressure, modulus, stiffnessRadius, stress;
};

// The stored units are mixed, so neither system is all ones: weight is held in kg and stress in
// MPa, but lengths in inches and pressure in psi. A contact pressure of 200 psi prints as 200 /
// 145.0377438 = 1.38 MPa in metric and unchanged in English.
ReportFactors FactorsFor(bool metric) {
    if (metric) return {1, 2.54, 2.54 * 2.54, 1 / 145.0377438, 9.815 / 36.12729000334, 1, 1};
    return {2.2046225, 1, 1, 1, 1, 1 / 2.54, 145.0377438};
}

// The widths passed here must add up to the columns of the literal heading lines, so change both
// together.
std::string RJ(int width, double value, const char* pattern) {
    return RightJustify(width, Format(value, pattern));
}

std::string GearLines(const ProgramState& state, const ReportFactors& f) {
    const RigidRunState& run = state.RigidRun;
    const bool metric = state.Units.Metric;
    std::string t;
    t += run.AircraftName + ", " + (metric ? "Metric Units" : "English Units") + kCrLf + kCrLf;
    t += std::string("  WEIGHT    PCNT ON MAIN    NO. OF WHLS.  CONTACT AREA   CONTACT PRESSURE") +
         kCrLf;
    t += std::string(metric
                         ? "    kg                                        cm^2              MPa"
                         : "    lb                                        in^2              psi") +
         kCrLf;
    t += RJ(9, f.weight * run.GrossWeightKg, "#,###,##0") +
         RJ(12, state.CurrentGear.PcntOnMainGears, "0.00") + RJ(13, run.NW, "0") +
         RJ(17, f.area * run.ContactAreaWheel, "0.00") +
         RJ(17, f.pressure * run.PressurePsi, "0.00") + kCrLf + kCrLf;
    return t;
}

std::string WheelLines(const ProgramState& state, const ReportFactors& f) {
    const RigidRunState& run = state.RigidRun;
    const CurrentGearRecord& gear = state.CurrentGear;
    std::string t;
    t += std::string("Coordinates of wheels") + kCrLf;
    t += std::string("           End ACN          Start ACN           Input") + kCrLf;
    t += std::string(" No.      X       Y         X       Y         X       Y") + kCrLf;
    for (int i = 1; i <= run.NW; ++i) {
        t += RJ(3, i, "0") + RJ(10, f.length * run.RelX[i], "0.00") +
             RJ(8, f.length * run.RelY[i], "0.00") + RJ(10, f.length * run.StartX[i], "0.00") +
             RJ(8, f.length * run.StartY[i], "0.00") + RJ(10, f.length * gear.WheelX[i], "0.00") +
             RJ(8, f.length * gear.WheelY[i], "0.00") + kCrLf;
    }
    return t;
}

std::string RowLines(const ProgramState& state, const ReportFactors& f) {
    const RigidRunState& run = state.RigidRun;
    std::string t;
    t += kCrLf;
    t += std::string(" SUPPORT   PAVEMENT   RAD. REL.                      WHEEL") + kCrLf;
    t += std::string(" K VALUE   THICKNESS  STIFFNESS    ACN     STRESS    FACTOR") + kCrLf;
    // Outside ACN mode only row 1 is printed; the result arrays are read from index 1.
    const int rows = state.ComputationModes.ACNMode ? kSubgradeRows : 1;
    for (int n = 1; n <= rows; ++n) {
        t += RJ(8, f.modulus * run.KValue[n], "0.00") +
             RJ(10, f.length * run.ReportThickness[n], "0.00") +
             RJ(11, f.stiffnessRadius * run.ReportStiffnessRadius[n], "0.00") +
             RJ(10, run.ReportACN[n], "0.00") +
             RJ(10, f.stress * state.PavementResults.RigidStressResult[n], "0.00") +
             RJ(7, run.CutMark[n], "0") + "/" + Format(run.ClipMark[n], "0") + kCrLf;
    }
    return t;
}

}  // namespace

// CutoffRadius is refreshed only in PCA thickness design and otherwise keeps its earlier value.
// RigidCutoff counts in units of L, so 3 with an L of 40 gives 120.
void WriteRigidReport(ProgramState& state, EngineHost& host) {
    const ReportFactors f = FactorsFor(state.Units.Metric);
    std::string text = GearLines(state, f) + WheelLines(state, f);
    if (state.ComputationModes.PCAThicknessDesign) {
        state.PavementResults.CutoffRadius =
            state.EvaluationParameters.RigidCutoff * state.RigidRun.L;
    }
    text += RowLines(state, f) + kCrLf;
    // Stored before the host call, so a host that reads the text there gets this report.
    state.PavementResults.RigidACNText = text;
    host.SelectDetailOption(1);
}

}  // namespace torvel
