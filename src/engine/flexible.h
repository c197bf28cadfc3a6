// The flexible engine: the CBR design curve, the preparation of the run record from the
// current gear, the flexible ACN for the four standard subgrades or the CBR-method thickness
// for one subgrade, and the depth iteration.
#pragma once

#include "engine/host.h"
#include "model/program_state.h"
#include "platform/dialogs.h"
#include "support/numeric.h"

namespace torvel {

// Fills rows 1 to 180 of both columns of the design curve. Called once at start-up.
void InitCBRCurveTables(ProgramState& state);

// Copies the current gear into FlexibleRunData: wheel coordinates [cm], mass [kg], tire
// pressure [kPa] and the evaluation grid [cm], with a default grid on an axis without a point
// count. Raises 9 beyond 32 wheels and 11 for a given point count of 1.
void PrepareFlexibleInput(ProgramState& state);

// CBR/p of the design curve at the depth ratio t / sqrt(A): log10 interpolated linearly
// between rows. At ratio 0 and at or beyond the last row the curve's end value is taken and
// lastPass is set, since the depth can no longer be improved.
double DesignCurveCBROverP(const FlexibleRunDataRecord& run, double ratio, bool& lastPass);

// One step of the thickness iteration on the bracket kept in DepthBracket. count is 0 on the
// first call of a row. flag becomes -1 with a new depth, or 0 (count back to 0, depth kept)
// once the CBR is within 0.1 %, the depth stands still, or after 100 further estimates.
void NextDepthEstimate(DepthBracketRecord& bracket, Integer& flag, double cbrComputed,
                       double cbrTarget, double& depth, Integer& count);

// The flexible ACN of the current gear for CBR 3, 6, 10 and 15 (SubgradeCBR = 0), or the
// thickness for SubgradeCBR in row 1. Writes PavementResults, AlphaUsed and FlexibleRunData,
// refreshes the grids and rebuilds the flexible report. A stop request ends the run with the
// rows done so far; a run-time error ends it with the "Unexpected Error" box.
void ACNFlexComp(ProgramState& state, EngineHost& host, Dialogs& dialogs);

}  // namespace torvel
