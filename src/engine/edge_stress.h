// The edge-stress method: the edge influence chart and its lookup, the H-51 edge-stress
// engine for regular wheel groups, the single-wheel superposition for other gears, and the
// edge-stress thickness design of the current gear.
#pragma once

#include "engine/host.h"
#include "model/edge_state.h"
#include "model/program_state.h"

namespace torvel {

// --- Influence chart -------------------------------------------------------------------------

// Fills the chart: axes, zero row and column, the measured grid, the repeated last row and
// column. Filling it again gives the same table.
void LoadInfluenceTable(InfluenceTableData& table);

// Value of the chart at x along the edge and y into the slab (units of l), interpolated
// bilinearly and continued linearly outside. flag: 1 inside, 2 x < 0, 3 x >= 8, 4 y < 0,
// 5 y >= 8; a column flag replaces a row flag.
void LookupInfluenceTable(double x, double y, const InfluenceTableData& table, double& value,
                          Long& flag);

// True when table is the chart as LoadInfluenceTable fills it.
bool IsStandardInfluenceTable(const InfluenceTableData& table);

// The lookups of one contour: for every step m, at the middle of the step along the edge
// (x[m] = |s|), once at the step's end t[m + 1] and once at its start t[m].
struct ContourLookups {
    int count = 0;  // steps, at most kH51MaxContourPoints
    alignas(32) double x[kH51MaxContourPoints];
    alignas(32) double t[kH51MaxContourPoints + 4];
    alignas(32) double atEnd[kH51MaxContourPoints];    // at (x[m], t[m + 1])
    alignas(32) double atStart[kH51MaxContourPoints];  // at (x[m], t[m])
};

// Each value is that of LookupInfluenceTable where the flag is 1, and off the chart 0, or the
// continued value for a point within lineTolerance of t = 0: the same bits as the single
// lookups. table must be the standard one.
void ContourChartValues(const InfluenceTableData& table, double lineTolerance,
                        ContourLookups& lookups);

// The sum in m order of the steps f1 - f0, f1 and f0 the values of ContourChartValues at the
// step's end and start, both negated where flip[m] has its sign bit set. atEnd and atStart are
// left undefined.
double ContourChartSum(const InfluenceTableData& table, double lineTolerance,
                       ContourLookups& lookups, const double* flip);

// --- H-51 engine -----------------------------------------------------------------------------

// Edge stress [psi] of the layout in rec: the larger of the stresses at the angles computed.
double RunH51(H51EngineState& engine, const H51Input& rec);

// The steps of a run, in calling order, on the engine's working values.
void InitH51Problem(H51EngineState& engine);
void ComputeSlabLayout(H51EngineState& engine);
void IntegrateEdgeInfluence(H51EngineState& engine);

// --- Gears that are not regular groups -------------------------------------------------------

// Edge stress [psi] of the current gear by superposition of single wheels, the larger of the
// maxima at 0 and 90 degrees; 0 when RigidComputing is clear. Uses H, K, P and NGAMMA of
// H51Rec as the caller left them.
double ComputeNonstandardEdgeStress(ProgramState& state);

// Largest SumWheelEdgeStresses over the position of the stress point, by golden section.
double FindMaxEdgeStressPosition(ProgramState& state, double start, double extent, bool angleZero);

// Sum of the single-wheel contributions with the stress point at offset [in] along the edge.
double SumWheelEdgeStresses(ProgramState& state, double offset, bool angleZero);

// Contribution [psi] of one wheel dy laterally and dx longitudinally from the reference wheel.
double ComputeWheelEdgeStress(ProgramState& state, double dy, double dx);

// --- Thickness design ------------------------------------------------------------------------

// Edge-stress thickness design of the current gear (or, in Edge Stress mode, the edge stress
// at the evaluation thickness shown in txtStress). group: the library group the gear was
// chosen from (1-based). Never yields; run-time errors propagate.
void DesignEdgeThickness(ProgramState& state, EngineHost& host, int group);

// The classification of the gear: sets UseH51 and the design's Layout, a copy of the current
// library entry's letter and spacings that the classification may rewrite from the gear's
// coordinates. The entry stays as it is. group is the aircraft list's group number.
void ClassifyEdgeGear(ProgramState& state, int group);

// The gear letter, spacings and tires 1 to 5 of library entry e.
EdgeGearLayout EdgeLayoutOfEntry(const AircraftLibraryRecord& lib, int e);

// True when the current gear differs from its library entry.
bool GearDiffersFromLibrary(const ProgramState& state);

// Fills rec for the current gear at thickness [in], with the spacings of EdgeStress.Layout.
void FillH51Input(const ProgramState& state, double thickness, bool useH51, H51Input& rec);

// Halving search for the thickness [in] whose edge stress equals allowableStress [psi].
double SolveThicknessForStress(ProgramState& state, double lower, double upper, double tol,
                               double& stressOut, bool useH51, double allowableStress);

// Edge stress [psi] of the current gear at thickness [in]; sets H51Rec.H.
double ComputeEdgeStressAtThickness(ProgramState& state, double thickness, bool useH51);

// 1 + a log10(coverages / 5000), a = 0.15603 from 5000 coverages up, else 0.07058.
double EdgeCoverageFactor(double coverages);

// Builds the edge-stress report of the last design in OutputDetailsText, in display units,
// and makes it RigidACNText; leaves the unit text in TextBuffer.
void WriteEdgeStressReport(ProgramState& state);

}  // namespace torvel
