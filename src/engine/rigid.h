// The rigid interior-stress engine: rigid ACN for the four standard subgrades, PCA
// interior-stress thickness design, and the interior stress at the evaluation thickness.
#pragma once

#include "engine/host.h"
#include "model/program_state.h"
#include "support/arrays.h"

namespace torvel {

// Runs the rigid computation of the current gear in the way the modes ask for and writes
// PavementResults, the detail texts and RigidACNText. A stop request taken at a yield ends
// the run with the rows finished so far; run-time errors reach the caller.
void ACNRigComp(ProgramState& state, EngineHost& host);

// Set-up of a run: run mode, wheels in reference-wheel order, load chain.
void PrepareRigidInput(ProgramState& state, EngineHost& host);

// x, y: wheels 1 to n [in]. Chooses the reference wheel when wheel is 0, shifts it to the
// origin and renumbers the wheels cyclically so that it becomes wheel 1.
void SelectReferenceWheel(ProgramState& state, Array1<Single, 0, kMaxGearTires>& x,
                          Array1<Single, 0, kMaxGearTires>& y, Integer n, Integer& wheel);

// False position on the thickness [in]; the bracket lives in run. count is 0 before the first
// call of a row; flag turns 0 when the value is within 0.0001 of target or after 20 more calls.
void NextThicknessEstimate(RigidRunState& run, Integer& flag, double value, double target,
                           double& thickness, Integer& count);

// The rigid ACN of subgrade row 1 to 4 for a slab thickness [in].
void RigidACNFromThickness(double thickness, double& acn, Integer row);

}  // namespace torvel
