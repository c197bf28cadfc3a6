/*
 * Finds by iteration the pavement depth at which the CBR needed under the current gear meets the
 * subgrade's CBR, and from it the ACN. RunFlexible prepares the run record, converts it to inches
 * and psi and works through the rows; DesignRow repeats a deflection pass, the design curve and
 * NextDepthEstimate until the depth settles. The steps share FlexibleRunData, which is converted
 * in place, so SetUpRun must come after the preparation and before the grid is loaded.
 */
#include "engine/flexible.h"

#include <cmath>
#include <string>

#include "engine/alpha.h"
#include "engine/flexible_deflection.h"
#include "engine/reports.h"
#include "support/format.h"
#include "support/runtime_error.h"
#include "support/text_file.h"
#include "support/text_format.h"
#include "support/units.h"

namespace torvel {

namespace {

// The standard wheel of the run, in inches and psi.
struct StandardWheel {
    double area = 0;      // A [in^2]
    double radius2 = 0;   // a^2 [in^2]
    double pressure = 0;  // p [psi]
};

// Derived loads, the per-wheel values, alpha and the conversion back to inches and psi.
StandardWheel SetUpRun(ProgramState& state, EngineHost& host) {
    FlexibleRunDataRecord& run = state.FlexibleRunData;
    const double weight = run.FlexMassKg * kGravity / 1000;  // [kN]
    const double mainGears = run.FlexPcntOnMainGears * weight / 100;
    const double oneGear = Div(mainGears, run.FlexNMainGears);
    const double oneWheel = Div(oneGear, run.FlexWheelCount);
    // A load in kN over a pressure in kPa is an area in m^2, hence the 10000 for cm^2: 200 kN at
    // 1000 kPa gives 2000 cm^2.
    const double area = Div(oneWheel * 10000, run.FlexTirePressureKPa);  // [cm^2]
    const double r = Sqrt(area / kPi13);                                 // [cm]
    const double pressure = run.FlexTirePressureKPa / 1000;              // [MPa]
    StandardWheel wheel;
    wheel.area = r * r * kPi13 / (kCmPerInch * kCmPerInch);
    wheel.radius2 = r * r / (kCmPerInch * kCmPerInch);
    for (int i = 1; i <= run.FlexWheelCount; ++i) {
        run.FlexWheelPressureKPa[i] = run.FlexTirePressureKPa;
        run.FlexWheelPressure[i] = pressure;
        run.FlexWheelRadius[i] = r;
    }

    run.FlexAlpha =
        RevisedAlphaFactor(host, run.FlexWheelCount, state.EvaluationParameters.Coverages);
    if (state.CurrentGear.LibraryAlpha > 0) run.FlexAlpha = state.CurrentGear.LibraryAlpha;
    run.ReportCoverages = 10000;
    for (int n = 1; n <= kSubgradeRows; ++n) run.SubgradeTargetCBR[n] = kStandardCBR[n];

    // These values are overwritten in place, so a second conversion without a fresh
    // PrepareFlexibleInput would divide the coordinates by kCmPerInch again.
    for (int i = 1; i <= run.FlexWheelCount; ++i) {
        run.FlexWheelLateral[i] = run.FlexWheelLateral[i] / kCmPerInch;
        run.FlexWheelLongitudinal[i] = run.FlexWheelLongitudinal[i] / kCmPerInch;
        run.FlexWheelPressure[i] = kPsiPerMPa * run.FlexWheelPressure[i];
        run.FlexWheelRadius[i] = run.FlexWheelRadius[i] / kCmPerInch;
    }
    run.LateralGridOrigin /= kCmPerInch;
    run.LateralGridStep /= kCmPerInch;
    run.LongitudinalGridOrigin /= kCmPerInch;
    run.LongitudinalGridStep /= kCmPerInch;
    wheel.pressure = kPsiPerMPa * pressure;
    return wheel;
}

// Iterates the depth of row n until the CBR needed there meets the row's CBR; false when a
// stop request ended the run.
bool DesignRow(ProgramState& state, EngineHost& host, const DeflectionGrid& grid,
               const StandardWheel& wheel, int n) {
    FlexibleRunDataRecord& run = state.FlexibleRunData;
    const double target = run.SubgradeTargetCBR[n];
    host.SetOutputText("Computing ACN for CBR = " + Format(target, "0"));

    Integer count = 0;
    Integer flag = -1;
    // First guess; with 300 in^2, 200 psi and CBR 6 it is sqrt(1000), about 31.6 in.
    double z = Sqrt(Div(wheel.area * wheel.pressure / 10, target));
    double eswl = 0;
    double cbr = 0;
    for (;;) {
        double dmax = 0;
        if (!grid.Pass(host, state.RunControl, z, dmax)) return false;
        eswl = Checked(Sqrt(wheel.radius2 + z * z) * dmax);
        const double ratio = Div(Div(z, run.FlexAlpha), Sqrt(wheel.area));
        bool lastPass = false;
        const double cbrOverP = DesignCurveCBROverP(run, ratio, lastPass);
        cbr = Checked(Div(eswl, wheel.area) * cbrOverP);
        // lastPass ends the row with z unchanged and without clearing count; count is local, so
        // the next row still opens a new bracket.
        if (lastPass) break;
        NextDepthEstimate(state.DepthBracket, flag, cbr, target, z, count);
        if (flag == 0) break;
    }

    // Uses the depth in cm and the CBR reached, not the target: 20 in is 50.8 cm, and with CBR 10
    // the ACN is 2.581 / 0.0753, about 34.3.
    const double acn = Div((z * kCmPerInch) * (z * kCmPerInch) / 1000, Div(0.878, cbr) - 0.01249);
    run.SubgradeESWLKg[n] = eswl / kLbPerKg;
    run.SubgradeCBRAtDepth[n] = cbr;
    run.SubgradeDepthCm[n] = z * kCmPerInch;
    run.SubgradeACN[n] = acn;
    PavementResultsRecord& results = state.PavementResults;
    results.FlexibleACNResult[n] = acn;
    results.CBRResult[n] = cbr;
    results.FlexibleThicknessResult[n] = run.SubgradeDepthCm[n] / kCmPerInch;
    state.EvaluationParameters.AlphaUsed = run.FlexAlpha;
    if (n == 1) host.FillParmsGrid();
    return true;
}

void RunFlexible(ProgramState& state, EngineHost& host) {
    if (!state.ComputationModes.ACNMode) {
        state.EvaluationParameters.Coverages = state.EvaluationParameters.FlexibleCoverages;
    }
    FlexibleRunDataRecord& run = state.FlexibleRunData;
    run.AlphaOutOfRange = false;
    PrepareFlexibleInput(state);
    // Only the point counts are read here; the coordinates wait for Load, which needs them in
    // inches.
    DeflectionGrid grid(run);
    const StandardWheel wheel = SetUpRun(state, host);
    grid.Load(run);

    int rows = kSubgradeRows;
    if (state.EvaluationParameters.SubgradeCBR != 0) {
        rows = 1;
        // Must follow SetUpRun, which fills the standard CBR values into this table.
        run.SubgradeTargetCBR[1] = state.EvaluationParameters.SubgradeCBR;
    }
    // So few coverages that alpha is 0 or less lie outside the method: a depth divided by
    // such an alpha would come out negative. The rows stay empty, as for a stopped run.
    run.AlphaOutOfRange = !(run.FlexAlpha > 0);
    for (int n = 1; n <= rows && run.AlphaOutOfRange; ++n) {
        run.SubgradeESWLKg[n] = 0;
        run.SubgradeCBRAtDepth[n] = 0;
        run.SubgradeDepthCm[n] = 0;
        run.SubgradeACN[n] = 0;
    }
    for (int n = 1; n <= rows && !run.AlphaOutOfRange; ++n) {
        if (!DesignRow(state, host, grid, wheel, n)) break;
    }
    host.FillOutputGrid();
    WriteFlexibleReport(state, host);
}

std::string UnexpectedErrorText(const RuntimeError& error) {
    const int number = error.Number();
    std::string text = "An unexpected error has occurred in Sub ACNFlexComp:";
    text += kCrLf;
    text += kCrLf;
    // A nonnegative number gets a space in the sign's place: 11 gives "Number = 11", -5 gives
    // "Number =-5".
    text += "Number =" + std::string(number < 0 ? "" : " ") + std::to_string(number) + kCrLf;
    text += "Source = " + error.Source() + kCrLf;
    text += "Description = " + error.Description() + kCrLf;
    text += kCrLf;
    text += "Further calculations following this error may be incorrect.";
    text += kCrLf;
    text += "Please check to see if they are reasonable";
    text += kCrLf;
    return text;
}

}  // namespace

void NextDepthEstimate(DepthBracketRecord& bracket, Integer& flag, double cbrComputed,
                       double cbrTarget, double& depth, Integer& count) {
    if (count == 0) {
        count = 1;
        bracket.ShallowDepth = 0;
        bracket.ShallowCBR = 300;
        bracket.DeepDepth = depth;
        bracket.DeepCBR = cbrComputed;
    } else {
        ++count;
        // The tests come before the bracket changes, so the accepted depth is the one whose CBR
        // was just computed.
        if (count > 100 || Div(std::fabs(cbrComputed - cbrTarget), cbrTarget) < 0.001 ||
            Div(std::fabs(bracket.ShallowDepth - depth), depth) < 0.001) {
            flag = 0;
            count = 0;
            return;
        }
        // A CBR at or above the target means this depth is not enough yet, so it becomes the
        // shallow end.
        if (cbrComputed >= cbrTarget) {
            bracket.ShallowDepth = depth;
            bracket.ShallowCBR = cbrComputed;
        } else {
            bracket.DeepDepth = depth;
            bracket.DeepCBR = cbrComputed;
        }
    }
    const double shallowLog = Log10(bracket.ShallowCBR);
    depth = bracket.ShallowDepth +
            Div((bracket.DeepDepth - bracket.ShallowDepth) * (Log10(cbrTarget) - shallowLog),
                Log10(bracket.DeepCBR) - shallowLog);
    flag = -1;
}

// Only RuntimeError is caught. Rows finished before the error keep their results, but an error in
// a row skips the grid refresh and the report.
void ACNFlexComp(ProgramState& state, EngineHost& host, Dialogs& dialogs) {
    try {
        RunFlexible(state, host);
    } catch (const RuntimeError& error) {
        dialogs.MessageBox(
            {UnexpectedErrorText(error), "Unexpected Error", MsgButtons::OK, MsgIcon::None, 1});
    }
}

}  // namespace torvel
