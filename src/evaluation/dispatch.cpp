/*
 * Turns a click on a compute command into the procedure for the current mode and pavement type.
 * The two compute handlers differ only in the Pavement value they give Dispatch, which reads the
 * option panel and the mode flags. The two batch handlers set up the window through PCNBatch and
 * then call a compute handler directly.
 */
#include "evaluation/dispatch.h"

#include "evaluation/batch_tables.h"
#include "model/computation_modes.h"
#include "ui/main_window.h"

namespace torvel {

namespace {

enum class Pavement { Flexible, Rigid };

void Dispatch(frmGear& gear, ProgramState& state, Dialogs& dialogs, Pavement pavement) {
    const ComputationModesRecord& modes = state.ComputationModes;
    gear.lblMessage.SetCaption("");
    const bool flexible = pavement == Pavement::Flexible;
    // Tested by option, not by flags: Life has all its flags false in kModeTable, just like
    // Thickness, and would otherwise fall into the thickness branch below.
    if (gear.optCalcMode.Value(kModeLife)) {
        // Life: the PCN and Life procedure of this pavement type.
        return;
    }
    if (modes.ACNMode && !modes.PCNMode) {
        flexible ? TabulateFlexibleACN(gear, state, dialogs)
                 : TabulateRigidACN(gear, state, dialogs);
    } else if (!modes.ACNMode && !modes.PCNMode && !modes.MGWMode) {
        // Both stress modes leave ACNMode, PCNMode and MGWMode false in kModeTable as well, so
        // they arrive here along with Thickness.
        flexible ? TabulateFlexibleThickness(gear, state, dialogs)
                 : TabulateRigidThickness(gear, state, dialogs);
    } else if (modes.PCNMode) {
        // PCN: the PCN and Life procedure of this pavement type.
    } else if (modes.MGWMode) {
        // The allowable gross weight iteration follows MGWFlexible.
        state.Evaluation.MGWFlexible = flexible;
    }
}

using Command = void (*)(frmGear&, ProgramState&, Dialogs&);

// PCN mode, "Batch" ticked for the one run, then the box as the user had it.
void PCNBatch(frmGear& gear, ProgramState& state, Dialogs& dialogs, Command command) {
    gear.optCalcMode.Choose(kModePCN);
    const int batch = gear.chkBatch.Value();
    gear.chkBatch.SetValue(1);
    command(gear, state, dialogs);
    gear.chkBatch.SetValue(batch);
}

}  // namespace

void cmdFlexibleCompute_Click(frmGear& gear, ProgramState& state, Dialogs& dialogs) {
    Dispatch(gear, state, dialogs, Pavement::Flexible);
}

void cmdRigidCompute_Click(frmGear& gear, ProgramState& state, Dialogs& dialogs) {
    Dispatch(gear, state, dialogs, Pavement::Rigid);
}

void btnPCN_flexible_Click(frmGear& gear, ProgramState& state, Dialogs& dialogs) {
    PCNBatch(gear, state, dialogs, &cmdFlexibleCompute_Click);
}

void btnPCN_rigid_Click(frmGear& gear, ProgramState& state, Dialogs& dialogs) {
    PCNBatch(gear, state, dialogs, &cmdRigidCompute_Click);
}

void ConnectEvaluationCommands(frmGear& gear, ProgramState& state, Dialogs& dialogs) {
    const auto wire = [&](CommandButton& button, Command command) {
        // The command is captured by value because it is a parameter of wire, gone by the time of
        // a click; the others are references to objects that live on.
        button.OnClick([&gear, &state, &dialogs, command] { command(gear, state, dialogs); });
    };
    wire(gear.cmdFlexibleCompute, &cmdFlexibleCompute_Click);
    wire(gear.cmdRigidCompute, &cmdRigidCompute_Click);
    wire(gear.btnPCN_flexible, &btnPCN_flexible_Click);
    wire(gear.btnPCN_rigid, &btnPCN_rigid_Click);
}

}  // namespace torvel
