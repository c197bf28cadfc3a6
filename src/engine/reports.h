// The flexible and rigid detail reports that the engines leave for the detail window.
#pragma once

#include "engine/host.h"
#include "model/program_state.h"

namespace torvel {

// Builds FlexibleACNText from FlexibleRunData as the last flexible run left it; sets
// FlexibleESWL and preselects the detail window's "Flexible" option.
void WriteFlexibleReport(ProgramState& state, EngineHost& host);

// Builds RigidACNText from the rigid run state; sets CutoffRadius when "PCA Thick" is ticked
// and preselects the detail window's "Rigid" option.
void WriteRigidReport(ProgramState& state, EngineHost& host);

}  // namespace torvel
