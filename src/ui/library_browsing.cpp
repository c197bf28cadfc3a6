// The group and aircraft lists of the main window: the full loader of an aircraft, the save
// prompt with its reselection of the lists, the close question, the critical aircraft and the
// caption.
#include "ui/library_browsing.h"

#include <QString>

#include "engine/traffic.h"
#include "library/aircraft_library.h"
#include "library/aircraft_list.h"
#include "library/external_file.h"
#include "support/numeric.h"
#include "support/runtime_error.h"
#include "support/text_file.h"
#include "ui/main_window.h"

namespace torvel {

bool CurrentGearMatchesLibrary(const ProgramState& state) {
    const CurrentGearRecord& gear = state.CurrentGear;
    const AircraftLibraryRecord& lib = state.AircraftLibrary;
    const int i = gear.CurrentLibIndex;
    if (i < 1) return true;
    if (gear.NTires != lib.LibNTires[i]) return false;
    // CSng rounds the gear's values to single before the exact comparison. Without it a value such
    // as 0.1 could count as changed, because its double and single forms differ.
    if (CSng(gear.GrossWeight) != lib.LibGrossWeight[i]) return false;
    if (CSng(gear.NMainGears) != lib.LibNMainGears[i]) return false;
    if (CSng(gear.PcntOnMainGears) != lib.LibPcntOnMainGears(i, 1)) return false;
    if (CSng(gear.TirePressure) != lib.LibTirePressure[i]) return false;
    if (!state.ComputationModes.ACNMode &&
        state.EvaluationParameters.AnnualDepartures != lib.LibAnnualDepartures[i]) {
        return false;
    }
    // Equal counts: never more than the 24 tires an entry holds.
    for (int n = 1; n <= gear.NTires; ++n) {
        // The library names the axes the other way round, so WheelX is held against LibTY and
        // WheelY against LibTX. Wheels are matched by number: the same wheels in another order
        // count as a change.
        if (gear.WheelX[n] != lib.LibTY(i, n) || gear.WheelY[n] != lib.LibTX(i, n)) return false;
    }
    return true;
}

std::string MainWindowCaption(const std::string& prefix, const std::string& path,
                              double windowWidthTwips) {
    const QString whole = QString::fromStdString(path);
    // One character is allowed per 120 twips, less the prefix and 5 more. With 6000 twips and a
    // prefix of 10 that is 50 - 10 - 5 = 35, so a path of 40 becomes "..." and its last 35
    // characters. Lengths come from QString because one letter can take several bytes in the
    // std::string.
    const double fit = RoundHalfEven(
        windowWidthTwips / 120 - static_cast<double>(QString::fromStdString(prefix).size()) - 5);
    // A window too narrow for any of the path gives 0, and a path that is not empty then shrinks
    // to the dots.
    const qsizetype n = fit < 0 ? 0 : static_cast<qsizetype>(fit);
    if (n >= whole.size()) return prefix + path;
    return prefix + "..." + whole.right(n).toStdString();
}

int ListRowAt(double y, double rowHeight, int topIndex) {
    const double h = RoundHalfEven(rowHeight);
    // A height that rounds to zero cannot be divided by, so the first row shown is returned.
    // Otherwise Fix drops the fraction: y = 500 with rows of 195 gives 2, and with topIndex 3 the
    // result is row 5. Nothing here limits the result to the rows the list has.
    if (h <= 0) return topIndex;
    return static_cast<int>(Fix(RoundHalfEven(y) / h)) + topIndex;
}

namespace {

// The start of both selection handlers: false when the handler must end here (a reselection
// after Cancel, or a prompt whose reselection has already done the handler's work).
bool PassSavePrompt(frmGear& gear) {
    // This refers to shared state because the prompt's reselection runs the same handlers again,
    // inside AskSaveChangedGear. There they read it: 0 means ask, kMsgCancel means do nothing, and
    // another value means carry on without asking. The outer call then sets it back to 0.
    Integer& answer = gear.State().Ui.SavePromptAnswer;
    if (answer == kMsgCancel) return false;
    if (answer == 0) {
        gear.AskSaveChangedGear();
        if (answer != 0) {
            answer = 0;
            return false;
        }
    }
    return true;
}

// Selects the rows again: the group's handler, then the aircraft's, run either directly or by
// setting the row. boundAircraftRow: a row past the refilled list becomes its last row.
void ReselectLists(frmGear& gear, int rowGroup, int rowLib, bool boundAircraftRow) {
    // The group goes first because its handler refills the aircraft list; only after that can
    // rowLib be compared with the list's row.
    if (gear.lstACGroup.ListIndex() == rowGroup) {
        gear.lstACGroup_Click();
    } else {
        gear.lstACGroup.SetListIndex(rowGroup);
    }
    if (gear.lstLibFile.ListIndex() == rowLib) {
        gear.lstLibFile_Click();
        return;
    }
    if (boundAircraftRow && rowLib >= gear.lstLibFile.ListCount()) {
        rowLib = gear.lstLibFile.ListCount() - 1;
    }
    gear.lstLibFile.SetListIndex(rowLib);
}

std::string SavePromptText() {
    return std::string("Data for the current gear has changed.") + kCrLf + kCrLf +
           "Do you want to save the new data?";
}

}  // namespace

void frmGear::AskSaveChangedGear() {
    UiState& ui = state_.Ui;
    ui.SavePromptAnswer = 0;
    if (CurrentGearMatchesLibrary(state_)) return;
    const Integer i = state_.CurrentGear.CurrentLibIndex;
    state_.TextBuffer = SavePromptText();
    state_.MsgAnswer = dialogs_.MessageBox(
        {state_.TextBuffer, "Save Current Data?", MsgButtons::YesNoCancel, MsgIcon::Question, 1});
    const bool yes = state_.MsgAnswer == kMsgYes;
    // A gear the library cannot hold is not stored: its edits stay, as after Cancel.
    const bool stored = yes && StoreCurrentGearInLibrary(state_, dialogs_, i);
    if (stored || state_.MsgAnswer == kMsgNo) {
        const int rowLib = lstLibFile.ListIndex();
        const int rowGroup = lstACGroup.ListIndex();
        ui.SavePromptAnswer = 6;
        // The group, not the list editor's block, also while the editor is open.
        if (stored) WriteExternalGroupFile(state_, dialogs_);
        LoadCurrentGearFromLibrary(state_, i);
        ReselectLists(*this, rowGroup, rowLib, true);
        return;
    }
    if (state_.ComputationModes.ACNMode) {
        state_.EvaluationParameters.SubgradeK = 0;
        state_.EvaluationParameters.SubgradeCBR = 0;
    }
    ui.SavePromptAnswer = kMsgCancel;
    ReselectLists(*this, ui.ACGroupListIndex, ui.LibFileListIndex, false);
}

void frmGear::Form_QueryUnload(bool& cancel) {
    if (CurrentGearMatchesLibrary(state_)) return;
    state_.MsgAnswer = dialogs_.MessageBox(
        {std::string("Data for the current gear has changed.") + kCrLf + kCrLf +
             "Do you want to save the new data" + kCrLf + "before returning to windows?",
         "Save Current Data?", MsgButtons::YesNoCancel, MsgIcon::Question, 1});
    if (state_.MsgAnswer == kMsgYes) {
        // A gear the library refuses would be lost: the window stays open.
        if (!StoreCurrentGearInLibrary(state_, dialogs_, state_.CurrentGear.CurrentLibIndex)) {
            cancel = true;
            return;
        }
        WriteExternalGroupFile(state_, dialogs_);
        return;
    }
    if (state_.MsgAnswer != kMsgNo) cancel = true;
}

void frmGear::lstACGroup_Click() {
    RunReportingFileFailures(dialogs_, kReadingTail, [this] {
        if (!PassSavePrompt(*this)) return;
        state_.GearModified = false;
        if (state_.EvaluationParameters.SubgradeK != 0) SetUpParmsAndOutputGrids();
        UiState& ui = state_.Ui;
        const AircraftLibraryRecord& lib = state_.AircraftLibrary;
        ui.ACGroupListIndex = static_cast<Integer>(lstACGroup.ListIndex());
        ui.CurrentGroup = static_cast<Integer>(ui.ACGroupListIndex + 1);
        // Rows are removed from the last to the first, since each removal shifts the rows after
        // it.
        for (int r = lstLibFile.ListCount() - 1; r >= 0; --r) lstLibFile.RemoveItem(r);
        if (ui.CurrentGroup >= 1 && ui.CurrentGroup <= lib.GroupCount) {
            const int first = lib.GroupStart[ui.CurrentGroup];
            const int last = lib.GroupEnd(ui.CurrentGroup);
            for (int j = first; j <= last; ++j) lstLibFile.AddItem(lib.LibACName[j]);
        }
        Integer& slot = state_.LibraryFiles.SlotToSelect;
        int row = 0;
        if (slot != 0) {
            // SlotToSelect is a library slot that is turned into a row and used once: with the
            // external group starting at slot 120, slot 123 is row 3. If the removed aircraft was
            // the last, the row lies one past the list and is pulled back below. An empty list
            // gives -1 and selects nothing.
            row = std::max(0, slot - lib.GroupStart[lib.ExternalGroup]);
            slot = 0;
        }
        if (row >= lstLibFile.ListCount()) row = lstLibFile.ListCount() - 1;
        ui.LibFileListIndex = static_cast<Integer>(row);
        if (row >= 0) lstLibFile.SetListIndex(row);
        lblCriticalAircraftText.SetCaption("");
    });
}

void frmGear::lstLibFile_Click() {
    if (lstLibFile.ListIndex() < 0) return;
    if (!PassSavePrompt(*this)) return;
    state_.GearModified = false;
    const bool acn = state_.ComputationModes.ACNMode;
    if (acn) SetUpParmsAndOutputGrids();
    UiState& ui = state_.Ui;
    const AircraftLibraryRecord& lib = state_.AircraftLibrary;
    CurrentGearRecord& gear = state_.CurrentGear;
    EvaluationParametersRecord& ev = state_.EvaluationParameters;
    ui.LibFileListIndex = static_cast<Integer>(lstLibFile.ListIndex());
    const Integer i =
        static_cast<Integer>(lib.GroupStart[ui.ACGroupListIndex + 1] + ui.LibFileListIndex);
    gear.CurrentLibIndex = i;
    state_.LibraryFiles.UnitsLabel = "English Units";

    LoadCurrentGearFromLibrary(state_, i);
    gear.LibraryAlpha = lib.LibAlpha[i];
    ev.AlphaUsed = lib.LibAlpha[i];
    // The user's cutoff and strength stay from aircraft to aircraft.
    if (ev.RigidCutoff == 0) ev.RigidCutoff = 3.0;
    if (ev.ConcreteFlexStrength == 0) ev.ConcreteFlexStrength = 650;
    gear.ContactArea = lib.LibContactArea[i];

    ClearResults();
    PlotGear();
    FillOutputGrid();
    passToCoverage_.Compute(state_, *this);
    state_.PavementResults.FlexibleACNText.clear();
    state_.PavementResults.RigidACNText.clear();
}

void frmGear::lstLibFile_MouseDown(int button, int /*shift*/, double /*x*/, double y) {
    if (button != kRightButton) return;
    // The rows as the list draws them, so the row under the pointer is the one picked.
    const int row = ListRowAt(y, lstLibFile.RowHeight(), lstLibFile.TopIndex());
    if (row < 0 || row >= lstLibFile.ListCount()) return;
    // Setting the row runs lstLibFile_Click, save prompt included, before the row can be marked as
    // critical.
    lstLibFile.SetListIndex(row);
    // A cancelled save prompt moved the list back: that row is not current, so not critical.
    if (lstLibFile.ListIndex() != row) return;
    state_.EvaluationParameters.CriticalAircraftIndex = row;
    lblCriticalAircraftText.SetCaption(lstLibFile.Text());
}

void frmGear::SetMainWindowCaption() {
    window.SetCaption(MainWindowCaption(
        state_.Ui.TitlePrefix, ExternalLibraryFilePath(state_.LibraryFiles), window.Width()));
}

void frmGear::ConnectBrowsingHandlers() {
    window.OnQueryUnload([this](bool& cancel) { Form_QueryUnload(cancel); });
    lstACGroup.OnClick([this] { lstACGroup_Click(); });
    lstLibFile.OnClick([this] { lstLibFile_Click(); });
    lstLibFile.OnMouseDown([this](int button, int shift, double x, double y) {
        lstLibFile_MouseDown(button, shift, x, y);
    });
    cmdLoadACfromLibrary.OnClick([this] { cmdLoadACfromLibrary_Click(); });
    cmdSaveACinLibrary.OnClick([this] { cmdSaveACinLibrary_Click(); });
    cmdAddACtoLibrary.OnClick([this] { cmdAddACtoLibrary_Click(); });
    cmdRemoveACfromLibrary.OnClick([this] { cmdRemoveACfromLibrary_Click(); });
    cmdOpenAircraftWindow.OnClick([this] { cmdOpenAircraftWindow_Click(); });
    optCalcMode.OnClick([this](int index) { optCalcMode_Click(index); });
    btnLESS.OnClick([this] { btnLESS_Click(); });
    btnMORE.OnClick([this] { btnMORE_Click(); });
    grdParms.OnClick([this] { grdParms_Click(); });
    grdOutput.OnClick([this] { grdOutput_Click(); });
    txtEvaluationThickness.OnClick([this] { txtEvaluationThickness_Click(); });
}

}  // namespace torvel
