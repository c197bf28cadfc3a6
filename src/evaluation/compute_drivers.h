// The compute drivers FlexibleACN and RigidACN: around every flexible or rigid computation of
// the current aircraft they mark the run, lock the window, clear the rows the run fills,
// refresh the grids and the plot afterwards and report unexpected errors.
#pragma once

#include "model/program_state.h"
#include "platform/dialogs.h"
#include "ui/unexpected_error.h"

namespace torvel {

class frmGear;

inline constexpr const char* kFlexibleCaption = "&Flexible";
inline constexpr const char* kRigidCaption = "&Rigid";
inline constexpr const char* kStopFlexibleCaption = "Stop Flexible";
inline constexpr const char* kStopRigidCaption = "Stop Rigid";
inline constexpr const char* kTooFewCoveragesTitle = "Too Few Coverages";

// The box after flexible designs that designed nothing because alpha was 0 or less: aircraft
// is how many of a table's aircraft it concerns, 0 for the one design of the current aircraft.
std::string TooFewCoveragesText(int aircraft);

// A click on the driver's button while it runs asks the run to stop instead.
void FlexibleACN(frmGear& gear, ProgramState& state, Dialogs& dialogs);
void RigidACN(frmGear& gear, ProgramState& state, Dialogs& dialogs);

}  // namespace torvel
