/*
 * Classifies the current gear, then steps the slab thickness upward until the edge stress no
 * longer exceeds the allowable one, and hands the last step to the halving search. In Edge Stress
 * mode it computes the stress at the given thickness instead and shows it. EdgeStressOf fills
 * H51Rec before it runs either engine, as both read their input there.
 */
#include "engine/edge_stress.h"
#include "engine/reports.h"
#include "support/format.h"
#include "support/numeric.h"

namespace torvel {

namespace {

constexpr double kFirstStepThickness = 8;   // [in] the stepping starts 4 in above it
constexpr double kThicknessStep = 4;        // [in]
constexpr double kSolveTolerance = 0.0001;  // [in]
constexpr double kPsiPerMPa = 145.0377438;

double EdgeStressOf(ProgramState& state, double thickness) {
    EdgeStressState& d = state.EdgeStress;
    FillH51Input(state, thickness, d.UseH51, state.H51Rec);
    return d.UseH51 ? RunH51(d.Engine, state.H51Rec) : ComputeNonstandardEdgeStress(state);
}

}  // namespace

void DesignEdgeThickness(ProgramState& state, EngineHost& host, int group) {
    ClassifyEdgeGear(state, group);
    EdgeStressState& d = state.EdgeStress;
    const EvaluationParametersRecord& ep = state.EvaluationParameters;
    if (ep.SubgradeK <= 0) return;
    d.AllowableEdgeStress = ep.ConcreteFlexStrength / 1.3 / 0.75;

    if (state.ComputationModes.EdgeStressMode) {
        d.DesignThickness = ep.EvaluationThickness;
        d.EdgeStress = EdgeStressOf(state, d.DesignThickness);
        host.SetStressText(NumberText(RoundHalfEven(d.EdgeStress, 2)));
        return;
    }

    d.DesignThickness = kFirstStepThickness;
    do {
        d.DesignThickness += kThicknessStep;
        d.EdgeStress = EdgeStressOf(state, d.DesignThickness);
    } while (!(d.EdgeStress <= d.AllowableEdgeStress));

    const double first = kFirstStepThickness + kThicknessStep;
    // A design accepted at the first step, 12 in, has no failed step below it, so the search
    // starts at 0; one accepted at 20 starts at 16.
    const double lower = d.DesignThickness > first ? d.DesignThickness - kThicknessStep : 0;
    double stress = 0;
    d.DesignThickness = SolveThicknessForStress(state, lower, d.DesignThickness, kSolveTolerance,
                                                stress, d.UseH51, d.AllowableEdgeStress);
    d.EdgeStress = ComputeEdgeStressAtThickness(state, d.DesignThickness, d.UseH51);
    // A clear RigidComputing makes the nonstandard stress 0, which can also end the stepping, so
    // nothing is published from such a run.
    if (!state.RunControl.RigidComputing) return;

    d.CoverageThicknessFactor = EdgeCoverageFactor(ep.Coverages);
    // EdgeStress keeps the value for the thickness before this factor.
    d.DesignThickness = d.DesignThickness * d.CoverageThicknessFactor;

    PavementResultsRecord& r = state.PavementResults;
    r.KResult[1] = ep.SubgradeK;
    r.RigidThicknessResult[1] = d.DesignThickness;
    r.RigidStressResult[1] = d.AllowableEdgeStress / kPsiPerMPa;

    host.FillOutputGrid();
    WriteRigidReport(state, host);
    WriteEdgeStressReport(state);
}

}  // namespace torvel
