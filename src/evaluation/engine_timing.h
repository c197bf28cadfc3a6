// Runs an engine on the main window and counts the time it takes, without the time of what it
// asks of the windows (events let run at its yields, grid and plot refreshes): the share of a
// run that the windows take is measured by it.
#pragma once

#include <functional>

#include "engine/host.h"
#include "model/program_state.h"

namespace torvel {

class frmGear;

// run gets the host to hand the engine; the time goes to EvaluationState::EngineSeconds.
void RunEngine(frmGear& gear, ProgramState& state, const std::function<void(EngineHost&)>& run);

}  // namespace torvel
