// The mode handler of the main window and the switch between the full mode panel and the
// short PCN batch panel.
#include "library/aircraft_library.h"
#include "model/computation_modes.h"
#include "ui/main_window.h"

namespace torvel {

void frmGear::optCalcMode_Click(int index) {
    AskSaveChangedGear();
    state_.Ui.SavePromptAnswer = 0;

    // Int. Stress ticks "PCA Thick" before its flag is set; Edge Stress unticks it.
    if (index == kModeIntStress) chkPCAThicknessDesign.SetValue(1);
    if (index == kModeEdgeStress) chkPCAThicknessDesign.SetValue(0);
    SetModeFlags(state_.ComputationModes, index);
    if (index == kModeIntStress) {
        lblStress.SetVisible(true);
        txtStress.SetVisible(true);
    }

    // The load sets what depends on the mode (the coverages of an ACN run, the departures).
    const Integer i = state_.CurrentGear.CurrentLibIndex;
    if (i >= 1) LoadCurrentGearFromLibrary(state_, i);
    lstLibFile_Click();
    SetUpParmsAndOutputGrids();
    FillParmsGrid();
}

void frmGear::btnLESS_Click() {
    if (!optCalcMode.Value(kModePCN)) optCalcMode.Choose(kModePCN);
    fraPCNBatchMode.SetVisible(true);
    fraCompMode.SetVisible(false);
}

void frmGear::btnMORE_Click() {
    fraPCNBatchMode.SetVisible(false);
    fraCompMode.SetVisible(true);
}

}  // namespace torvel
