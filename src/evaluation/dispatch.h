// The compute commands of the main window and their wiring: "&Flexible" and "&Rigid" start
// what the computational mode calls for; "PCN Flexible Batch" and "PCN Rigid Batch" run a PCN
// batch in one click.
#pragma once

#include "model/program_state.h"
#include "platform/dialogs.h"

namespace torvel {

class frmGear;

void cmdFlexibleCompute_Click(frmGear& gear, ProgramState& state, Dialogs& dialogs);
void cmdRigidCompute_Click(frmGear& gear, ProgramState& state, Dialogs& dialogs);
void btnPCN_flexible_Click(frmGear& gear, ProgramState& state, Dialogs& dialogs);
void btnPCN_rigid_Click(frmGear& gear, ProgramState& state, Dialogs& dialogs);

// Gives the window's compute commands their handlers; once, before the program starts. The
// window, the state and the dialogs must outlive the window's controls.
void ConnectEvaluationCommands(frmGear& gear, ProgramState& state, Dialogs& dialogs);

}  // namespace torvel
