// The compute drivers FlexibleACN and RigidACN: around every flexible or rigid computation of
// the current aircraft they mark the run, lock the window, clear the rows the run fills,
// refresh the grids and the plot afterwards and report unexpected errors.
#pragma once

#include <string>

#include "model/program_state.h"
#include "platform/dialogs.h"
#include "support/runtime_error.h"

namespace torvel {

class frmGear;

inline constexpr const char* kFlexibleCaption = "&Flexible";
inline constexpr const char* kRigidCaption = "&Rigid";
inline constexpr const char* kStopFlexibleCaption = "Stop Flexible";
inline constexpr const char* kStopRigidCaption = "Stop Rigid";
inline constexpr const char* kUnexpectedErrorTitle = "Unexpected Error";

// The text of the "Unexpected Error" box: the head, an empty line, then the error's number,
// source and description, one a line.
std::string UnexpectedErrorText(const std::string& head, const RuntimeError& error);

// A click on the driver's button while it runs asks the run to stop instead.
void FlexibleACN(frmGear& gear, ProgramState& state, Dialogs& dialogs);
void RigidACN(frmGear& gear, ProgramState& state, Dialogs& dialogs);

}  // namespace torvel
