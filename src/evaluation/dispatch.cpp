// The compute commands "&Flexible" and "&Rigid" start what the computational mode calls for;
// "PCN Flexible Batch" and "PCN Rigid Batch" run a PCN batch in one click.
#include "evaluation/allowable_gross_weight.h"
#include "evaluation/pcn_life.h"
#include "ui/main_window.h"

namespace torvel {

namespace {

constexpr int kPCNOption = 2;
constexpr int kLifeOption = 6;

enum class Pavement { Flexible, Rigid };

void Dispatch(frmGear& gear, Pavement pavement) {
    ProgramState& state = gear.State();
    const ComputationModesRecord& modes = state.ComputationModes;
    gear.lblMessage.SetCaption("");
    const bool flexible = pavement == Pavement::Flexible;
    const char* pavementType = flexible ? "Flexible" : "Rigid";
    if (gear.optCalcMode.Value(kLifeOption)) {
        ComputePCNAndLife(gear, state, gear.DialogsUsed(), pavementType);
        return;
    }
    if (modes.ACNMode && !modes.PCNMode) {
        flexible ? gear.TabulateFlexibleACN() : gear.TabulateRigidACN();
    } else if (!modes.ACNMode && !modes.PCNMode && !modes.MGWMode) {
        flexible ? gear.TabulateFlexibleThickness() : gear.TabulateRigidThickness();
    } else if (modes.PCNMode) {
        ComputePCNAndLife(gear, state, gear.DialogsUsed(), pavementType);
    } else if (modes.MGWMode) {
        // The allowable gross weight iteration follows MGWFlexible.
        state.Evaluation.MGWFlexible = flexible;
        RunAllowableGrossWeight(gear, state, gear.DialogsUsed());
    }
}

// PCN mode, "Batch" ticked for the one run, then the box as the user had it.
void PCNBatch(frmGear& gear, void (frmGear::*command)()) {
    gear.optCalcMode.Choose(kPCNOption);
    const int batch = gear.chkBatch.Value();
    gear.chkBatch.SetValue(1);
    (gear.*command)();
    gear.chkBatch.SetValue(batch);
}

}  // namespace

void frmGear::cmdFlexibleCompute_Click() {
    Dispatch(*this, Pavement::Flexible);
}

void frmGear::cmdRigidCompute_Click() {
    Dispatch(*this, Pavement::Rigid);
}

void frmGear::btnPCN_flexible_Click() {
    PCNBatch(*this, &frmGear::cmdFlexibleCompute_Click);
}

void frmGear::btnPCN_rigid_Click() {
    PCNBatch(*this, &frmGear::cmdRigidCompute_Click);
}

void frmGear::ConnectComputeCommands() {
    cmdFlexibleCompute.OnClick([this] { cmdFlexibleCompute_Click(); });
    cmdRigidCompute.OnClick([this] { cmdRigidCompute_Click(); });
    btnPCN_flexible.OnClick([this] { btnPCN_flexible_Click(); });
    btnPCN_rigid.OnClick([this] { btnPCN_rigid_Click(); });
}

}  // namespace torvel
