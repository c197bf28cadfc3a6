/*
 * Turns the current gear into a wheel load and contact area, then finds for each subgrade row the
 * slab thickness at which the computed stress meets its limit, or the stress at a given thickness.
 * All steps share state.RigidRun: the set-up fills it, each row reads the thickness the last one
 * left, and the moment search reads the stiffness radius, ellipse and wheel positions from it. The
 * set-up must therefore run before any row, and the report after the last one.
 */
#include "engine/rigid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/gear_geometry.h"
#include "engine/reports.h"
#include "engine/rigid_moment.h"
#include "engine/text_format.h"
#include "support/format.h"
#include "support/runtime_error.h"
#include "support/text_file.h"

namespace torvel {

namespace {

constexpr double kCmPerInch = 2.54;
constexpr double kCm2PerIn2 = 6.4516;
constexpr double kPsiPerMPa = 145.0377438;
constexpr double kLbPerKg = 2.2046225;
constexpr double kGravity = 9.815;
constexpr double kACNWorkingStress = 398.85;   // [psi], 2.75 MPa
constexpr double kStartThickness = 60;         // [in]
constexpr double kNoSlabStiffnessRadius = 20;  // [in] stands in for l = 0

// Derived single wheel load against thickness, rows 1 to 4 (D, C, B, A): c0 .. c5.
constexpr double kDSWL[kSubgradeRows + 1][6] = {
    {0, 0, 0, 0, 0, 0},
    {-3.67886361, -35.8015782, 246.548051, 5.37926926, -0.141694493, 0.0019040826},
    {-0.899203216, -41.4577103, 263.831975, 6.66320153, -0.18048103, 0.00256828585},
    {2.34293179, -52.9601013, 286.217274, 8.03398385, -0.209875377, 0.00305236166},
    {13.9960077, -88.4754059, 319.839693, 8.25962325, -0.150019427, 0.00160530363},
};

// l, the ellipse and the largest moment for the thickness H of the run; returns the stress
// [psi].
double EvaluateConfiguration(ProgramState& state, EngineHost& host, double k) {
    RigidRunState& run = state.RigidRun;
    // H must be final here: L, A and B all follow from it, and MaxMomentSearch reads them from run
    // rather than as arguments.
    run.L = 24.1652 * Pow(Div(Pow(run.H, 3), k), 0.25);
    if (run.L == 0) run.L = kNoSlabStiffnessRadius;
    // A and B are in units of L, so A * B * kRigidPi equals the contact area divided by L squared.
    run.A = Sqrt(run.ContactAreaWheel / 2.0908) / run.L;
    run.B = run.A * 2.0908 / kRigidPi;
    const double m = MaxMomentSearch(state, host);
    // The 1e-20 keeps the division defined when an iterated thickness has been clamped to 0.
    return 6 * run.PressurePsi * m / (run.H * run.H + 1e-20);
}

// The quantity that the thickness iteration drives to the wheel load [lb].
double IterationValue(const ProgramState& state, double stress) {
    const RigidRunState& run = state.RigidRun;
    if (state.ComputationModes.ACNMode) {
        // Equals the wheel load exactly when the stress is at the working stress. A stress of 500
        // psi gives 398.85 / 500 = 0.80 of the load, which is below the target, so the slab has to
        // become thicker.
        return Div(run.RigidWheelLoad * kACNWorkingStress, stress);
    }
    const EvaluationParametersRecord& p = state.EvaluationParameters;
    // The same ratio for thickness design; here the allowed stress is the flexural strength times
    // a factor that falls as coverages grow.
    return Div(run.RigidWheelLoad * p.ConcreteFlexStrength * (0.9725 - 0.03585 * Log(p.Coverages)),
               stress);
}

// The configurations of one row; returns the stress at the last thickness [psi], and
// whether there was none to compute (a zero thickness given to the fixed-thickness run).
double RowStress(ProgramState& state, EngineHost& host, int n, bool& noSlab) {
    RigidRunState& run = state.RigidRun;
    const double k = run.KValue[n];
    // A count of 0 makes NextThicknessEstimate open a new bracket. H is not reset, so a row starts
    // from the thickness the previous row ended with.
    run.IterationCount = 0;
    noSlab = false;
    for (;;) {
        // The interpolation may step to a negative thickness, which has no meaning as a slab.
        if (run.H <= 0) run.H = 0;
        if (run.RunMode == RigidRunMode::Fixed && run.H == 0) {
            // No slab: report no stress rather than one divided by 1e-20.
            noSlab = true;
            run.L = 0;
            run.A = 0;
            run.B = 0;
            // The moment search does not run on this path, so the mark gets the start value
            // MaxMomentSearch would have written.
            run.ClipMark[n] = run.NW;
            return 0;
        }
        const double stress = EvaluateConfiguration(state, host, k);
        if (run.RunMode == RigidRunMode::Fixed) return stress;
        // Must be set before IterationValue, which scales this load; it is also the target of the
        // iteration.
        run.RigidWheelLoad = run.PressurePsi * run.ContactAreaWheel;
        NextThicknessEstimate(run, run.IterationFlag, IterationValue(state, stress),
                              run.RigidWheelLoad, run.H, run.IterationCount);
        // On the closing call the estimate leaves H alone, so the returned stress and run.L belong
        // to the H that is reported.
        if (run.IterationFlag == 0) return stress;
    }
}

void ComputeRow(ProgramState& state, EngineHost& host, int n) {
    RigidRunState& run = state.RigidRun;
    bool noSlab = false;
    // Has to come first: it leaves in run.H and run.L the values stored below.
    const double stress = RowStress(state, host, n, noSlab);
    const double stressMPa = stress / kPsiPerMPa;
    if (state.ComputationModes.IntStressMode) {
        host.SetStressText(noSlab ? std::string() : Format(stress, "0.00"));
    }
    double acn = 0;
    if (run.RunMode == RigidRunMode::Iterate) RigidACNFromThickness(run.H, acn, n);
    if (!state.ComputationModes.ACNMode) acn = 0;

    run.ReportThickness[n] = run.H;
    run.ReportStiffnessRadius[n] = run.L * kCmPerInch;
    run.ReportACN[n] = acn;
    PavementResultsRecord& results = state.PavementResults;
    results.RigidThicknessResult[n] = run.H;
    results.KResult[n] = run.KValue[n];
    results.RigidACNResult[n] = acn;
    results.RigidStressResult[n] = stressMPa;

    const auto field = [](double v) { return RightJustify(6, Format(v, "#,##0.00")); };
    host.SetOutputText(host.OutputText() + field(run.KValue[n]) + field(run.H) + field(acn) +
                       field(stressMPa) + kCrLf);
}

double SquaredDistance(double x1, double y1, double x2, double y2) {
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return dx * dx + dy * dy;
}

// The wheels of the closest pairs (within 10 %) are the candidates; the first one nearest the
// centroid wins.
Integer AutomaticReferenceWheel(ProgramState& state, const Array1<Single, 0, kMaxGearTires>& x,
                                const Array1<Single, 0, kMaxGearTires>& y, Integer n) {
    double cx = 0;
    double cy = 0;
    // Called for the centroid, but it also writes the tire radius and, where the library entry has
    // no grid, the grid of the current gear. That is why it precedes the return for a single
    // wheel.
    ComputeGearGrid(state, x, y, n, cx, cy);
    if (n < 2) return 1;

    const auto pair = [&](int i, int j) { return SquaredDistance(x[i], y[i], x[j], y[j]); };
    double closest = 1e20;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (i != j) closest = std::min(closest, pair(i, j));
        }
    }
    // Distances here are squared, so the 10 % margin applies to the square. With a closest pair at
    // 30 in, m is 9000 and pairs below 9900 pass, which means spacings up to about 31.4 in.
    const double m = std::floor(10 * closest);

    Integer best = 0;
    double bestDistance = 0;
    const auto consider = [&](int c) {
        const double d = SquaredDistance(x[c], y[c], cx, cy);
        // The strict comparison keeps the earlier wheel on a tie: two wheels equally far from the
        // centroid give the one considered first.
        if (best == 0 || d < bestDistance) {
            best = static_cast<Integer>(c);
            bestDistance = d;
        }
    };
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (i == j) continue;
            const double spacing = std::floor(10 * pair(i, j));
            // Wheels closer than about 0.32 in make m 0, which no pair would pass: then the
            // pairs at that smallest spacing are the candidates.
            if (1.1 * m > spacing || (m == 0 && spacing == 0)) {
                consider(i);
                consider(j);
            }
        }
    }
    return best;
}

}  // namespace

void PrepareRigidInput(ProgramState& state, EngineHost& host) {
    RigidRunState& run = state.RigidRun;
    const CurrentGearRecord& gear = state.CurrentGear;
    const ComputationModesRecord& modes = state.ComputationModes;

    run.RunMode = RigidRunMode::Iterate;
    run.H = kStartThickness;
    // Only this combination keeps the thickness fixed; ACN mode therefore always iterates.
    if (modes.IntStressMode && modes.PCAThicknessDesign && !modes.ACNMode && !modes.PCNMode) {
        run.RunMode = RigidRunMode::Fixed;
        run.H = state.EvaluationParameters.EvaluationThickness;
    }

    run.AircraftName = gear.AircraftName;
    run.NW = gear.NTires;
    // Works on copies, since the selection below shifts and renumbers them while the gear keeps
    // its own order.
    for (int i = 1; i <= run.NW; ++i) {
        run.StartX[i] = gear.WheelX[i];
        run.StartY[i] = gear.WheelY[i];
    }
    // A reference wheel of 0 is replaced by the automatic choice, and that number stays in state
    // for the next run.
    SelectReferenceWheel(state, run.StartX, run.StartY, run.NW, state.RigidReferenceWheel);
    state.LastRigidReferenceWheel = state.RigidReferenceWheel;

    host.PlotGear();
    host.ReferenceWheelChosen();

    for (int i = 1; i <= run.NW; ++i) {
        // The round trip through centimetres can change the last bits of a coordinate, so removing
        // it may alter final digits.
        run.RelX[i] = static_cast<double>(run.StartX[i]) * kCmPerInch / kCmPerInch;
        run.RelY[i] = static_cast<double>(run.StartY[i]) * kCmPerInch / kCmPerInch;
    }

    run.GrossWeightKg = gear.GrossWeight / kLbPerKg;
    run.WheelLoadKN =
        Div(Div(run.GrossWeightKg * kGravity / 1000 * gear.PcntOnMainGears / 100, gear.NMainGears),
            run.NW);
    const double pressureKPa = gear.TirePressure / kPsiPerMPa * 1000;
    // kN times 10000 over kPa gives cm2. For 220462 lb, 95 % on 2 gears of 4 tires at 200 psi:
    // 116.55 kN per wheel, 1379 kPa, 845.2 cm2, 131.0 in2.
    run.ContactAreaWheel = Div(run.WheelLoadKN * 10000, pressureKPa) / kCm2PerIn2;
    run.PressurePsi = pressureKPa / 1000 * kPsiPerMPa;
}

void SelectReferenceWheel(ProgramState& state, Array1<Single, 0, kMaxGearTires>& x,
                          Array1<Single, 0, kMaxGearTires>& y, Integer n, Integer& wheel) {
    if (wheel == 0) wheel = AutomaticReferenceWheel(state, x, y, n);
    if (wheel < 1 || wheel > n) RaiseError(kErrSubscript);

    // Saved first, because the loop sets x[wheel] and y[wheel] to 0 on its way. MaxMomentSearch
    // relies on wheel 1 starting at the origin: it reads that wheel's coordinates as the distance
    // moved.
    const Single shiftX = x[wheel];
    const Single shiftY = y[wheel];
    for (int i = 1; i <= n; ++i) {
        x[i] = x[i] - shiftX;
        y[i] = y[i] - shiftY;
    }

    std::array<Single, kMaxGearTires + 1> oldX{}, oldY{};
    for (int i = 1; i <= n; ++i) {
        oldX[i] = x[i];
        oldY[i] = y[i];
    }
    for (int i = 1; i <= n; ++i) {
        // With wheel 3 of 4 the new order is 3, 4, 1, 2. The caller's wheel number still refers to
        // the old order.
        const int old = (i + wheel - 2) % n + 1;
        x[i] = oldX[old];
        y[i] = oldY[old];
    }
}

void NextThicknessEstimate(RigidRunState& run, Integer& flag, double value, double target,
                           double& thickness, Integer& count) {
    flag = -1;
    // The first call takes the origin (thickness 0, value 0) as the thin end and does not test for
    // convergence. At 60 in with value 80000 and target 20000, the next thickness is 15 in.
    if (count == 0) {
        count = 1;
        run.ThinT = 0;
        run.ThinValue = 0;
        run.ThickT = thickness;
        run.ThickValue = value;
    } else {
        count = static_cast<Integer>(count + 1);
        if (count > 20 || Div(std::fabs(value - target), target) < 0.0001) {
            flag = 0;
            return;
        }
        // Value is expected to rise with thickness, so a value above target marks the slab as too
        // thick. Continuing the example, 12000 at 15 in becomes the thin end and the next estimate
        // is 15 + 45 * 8000 / 68000 = 20.3 in.
        if (value > target) {
            run.ThickT = thickness;
            run.ThickValue = value;
        } else {
            run.ThinT = thickness;
            run.ThinValue = value;
        }
    }
    thickness = run.ThinT + Div((run.ThickT - run.ThinT) * (target - run.ThinValue),
                                run.ThickValue - run.ThinValue);
}

void RigidACNFromThickness(double thickness, double& acn, Integer row) {
    if (row < 1 || row > kSubgradeRows) RaiseError(kErrSubscript);
    const double* c = kDSWL[row];
    const double h = thickness;
    const double dswl = c[0] + c[1] * h + c[2] * std::pow(h, 2) + c[3] * std::pow(h, 3) +
                        c[4] * std::pow(h, 4) + c[5] * std::pow(h, 5);
    // Twice the single wheel load, converted from lb to thousands of kg. Row 1 at 10 in gives
    // about 28446 lb, hence an ACN of 25.8.
    acn = 2 * dswl / 1000 / 2.20462;
}

void ACNRigComp(ProgramState& state, EngineHost& host) {
    PrepareRigidInput(state, host);
    host.SetOutputText("");
    RigidRunState& run = state.RigidRun;
    if (run.RunMode == RigidRunMode::Iterate) {
        for (int n = 1; n <= kSubgradeRows; ++n) run.KValue[n] = kStandardK[n];
    }
    const bool acnMode = state.ComputationModes.ACNMode;
    const int rows = acnMode ? kSubgradeRows : 1;
    // Outside ACN mode the one row uses the evaluation subgrade, replacing the standard value set
    // above.
    if (!acnMode) run.KValue[1] = state.EvaluationParameters.SubgradeK;

    try {
        for (int n = 1; n <= rows; ++n) {
            // The moment code picks its cut and clip marks by run.Row, so this must precede
            // ComputeRow.
            run.Row = static_cast<Integer>(n);
            ComputeRow(state, host, n);
            host.FillOutputGrid();
            host.Yield();
            if (state.RunControl.StopRequested) {
                // Cleared once taken, or the next run would end after its first row.
                state.RunControl.StopRequested = false;
                break;
            }
            run.OffX = 0;
            run.OffY = 0;
        }
    } catch (const RigidRunStopped&) {
        // The row in progress is dropped; the finished rows and the report stay.
    }
    WriteRigidReport(state, host);
}

}  // namespace torvel
