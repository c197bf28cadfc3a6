#include "evaluation/compute_drivers.h"

#include <exception>

#include "engine/edge_stress.h"
#include "engine/flexible.h"
#include "engine/rigid.h"
#include "evaluation/engine_timing.h"
#include "support/text_file.h"
#include "ui/main_window.h"

namespace torvel {

namespace {

constexpr const char* kFlexibleErrorHead = "An unexpected error has occurred in Sub FlexibleACN:";
constexpr const char* kRigidErrorHead = "An unexpected error has occurred:";

// What tells the two drivers apart.
struct DriverKind {
    bool RunControlRecord::*running;
    const char* startText;
    const char* runningCaption;
    const char* endText;
    const char* errorHead;
    CommandButton frmGear::*own;
    CommandButton frmGear::*other;
    // The rigid driver gives its own button back too.
    bool enablesOwnButton;
};

constexpr DriverKind kFlexibleDriver = {&RunControlRecord::FlexibleComputing,
                                        "Computing Flexible",
                                        kStopFlexibleCaption,
                                        "Flexible Computation Finished",
                                        kFlexibleErrorHead,
                                        &frmGear::cmdFlexibleCompute,
                                        &frmGear::cmdRigidCompute,
                                        false};

constexpr DriverKind kRigidDriver = {&RunControlRecord::RigidComputing,
                                     "Computing Rigid",
                                     kStopRigidCaption,
                                     "Rigid Computation Finished",
                                     kRigidErrorHead,
                                     &frmGear::cmdRigidCompute,
                                     &frmGear::cmdFlexibleCompute,
                                     true};

// Runs one step of a driver. An unexpected error is shown in its box and the driver goes on
// with the next step, so that the flags, the controls and the subgrade value come back.
// No file stays open between the program's statements, so there is none to close here.
template <typename Step>
void DriverStep(frmGear& gear, const DriverKind& kind, Step&& step) {
    try {
        step();
    } catch (const RuntimeError& error) {
        gear.DialogsUsed().MessageBox({UnexpectedErrorText(kind.errorHead, error),
                                       kUnexpectedErrorTitle, MsgButtons::OK, MsgIcon::None, 1});
    } catch (const std::exception& error) {
        const RuntimeError internal(51, error.what());
        gear.DialogsUsed().MessageBox({UnexpectedErrorText(kind.errorHead, internal),
                                       kUnexpectedErrorTitle, MsgButtons::OK, MsgIcon::None, 1});
    }
}

void LockWindowForRun(frmGear& gear, const DriverKind& kind) {
    gear.fraCompMode.SetEnabled(false);
    gear.fraEditWheels.SetEnabled(false);
    gear.cmdExit.SetEnabled(false);
    gear.lstACGroup.SetEnabled(false);
    gear.lstLibFile.SetEnabled(false);
    (gear.*kind.other).SetEnabled(false);
}

// A table procedure keeps the mode panel and the compute buttons locked between its aircraft.
void UnlockWindowAfterRun(frmGear& gear, const DriverKind& kind) {
    gear.fraEditWheels.SetEnabled(true);
    gear.cmdExit.SetEnabled(true);
    gear.lstACGroup.SetEnabled(true);
    gear.lstLibFile.SetEnabled(true);
    if (gear.State().Evaluation.TableRunning) return;
    gear.fraCompMode.SetEnabled(true);
    (gear.*kind.other).SetEnabled(true);
    if (kind.enablesOwnButton) (gear.*kind.own).SetEnabled(true);
}

void ClearFlexibleRows(PavementResultsRecord& results) {
    for (int r = 1; r <= kSubgradeRows; ++r) {
        results.CBRResult[r] = 0;
        results.FlexibleThicknessResult[r] = 0;
        results.FlexibleACNResult[r] = 0;
    }
}

void ClearRigidRows(PavementResultsRecord& results) {
    for (int r = 1; r <= kSubgradeRows; ++r) {
        results.KResult[r] = 0;
        results.RigidThicknessResult[r] = 0;
        results.RigidACNResult[r] = 0;
    }
}

// The steps both drivers share around the engine run, from the start text to the running
// flag cleared again.
template <typename Engine>
void RunDriver(frmGear& gear, const DriverKind& kind, void (*clearRows)(PavementResultsRecord&),
               Engine&& engine) {
    ProgramState& state = gear.State();
    CommandButton& own = gear.*kind.own;
    gear.lblMessage.SetCaption(kind.startText);
    own.SetCaption(kind.runningCaption);
    LockWindowForRun(gear, kind);
    clearRows(state.PavementResults);
    DriverStep(gear, kind, [&] { gear.FillOutputGrid(); });
    state.RunControl.*kind.running = true;
    DriverStep(gear, kind, engine);
    DriverStep(gear, kind, [&] { gear.FillParmsGrid(); });
    DriverStep(gear, kind, [&] { gear.FillOutputGrid(); });
    DriverStep(gear, kind, [&] { gear.PlotGear(); });
    state.RunControl.*kind.running = false;
}

void FinishDriver(frmGear& gear, const DriverKind& kind, const std::string& caption) {
    gear.lblMessage.SetCaption(kind.endText);
    (gear.*kind.own).SetCaption(caption);
    UnlockWindowAfterRun(gear, kind);
}

}  // namespace

std::string UnexpectedErrorText(const std::string& head, const RuntimeError& error) {
    const int number = error.Number();
    std::string text = head;
    text += kCrLf;
    text += kCrLf;
    text += "Number =" + std::string(number < 0 ? "" : " ") + std::to_string(number) + kCrLf;
    text += "Source = " + error.Source() + kCrLf;
    text += "Description = " + error.Description();
    return text;
}

void frmGear::FlexibleACN() {
    RunControlRecord& run = state_.RunControl;
    if (run.FlexibleComputing) {
        run.StopRequested = true;
        ++state_.Evaluation.StopRequests;
        return;
    }
    EvaluationParametersRecord& ev = state_.EvaluationParameters;
    const Double subgradeCBR = ev.SubgradeCBR;
    // CBR 0 asks the engine for the four standard subgrades.
    if (state_.ComputationModes.ACNMode) ev.SubgradeCBR = 0;
    const std::string caption = cmdFlexibleCompute.Caption();
    RunDriver(*this, kFlexibleDriver, ClearFlexibleRows, [this] {
        RunEngine(*this, state_, [this](EngineHost& host) { ACNFlexComp(state_, host, dialogs_); });
    });
    ev.SubgradeCBR = subgradeCBR;
    FinishDriver(*this, kFlexibleDriver, caption);
}

void frmGear::RigidACN() {
    RunControlRecord& run = state_.RunControl;
    if (run.RigidComputing) {
        run.StopRequested = true;
        ++state_.Evaluation.StopRequests;
        return;
    }
    EvaluationParametersRecord& ev = state_.EvaluationParameters;
    const std::string caption = cmdRigidCompute.Caption();
    RunDriver(*this, kRigidDriver, ClearRigidRows, [this, &ev] {
        if (state_.ComputationModes.ACNMode) {
            const Double subgradeK = ev.SubgradeK;
            ev.SubgradeK = 0;
            DriverStep(*this, kRigidDriver, [this] {
                RunEngine(*this, state_, [this](EngineHost& host) { ACNRigComp(state_, host); });
            });
            ev.SubgradeK = subgradeK;
            return;
        }
        ev.Coverages = ev.RigidCoverages;
        const bool pca = chkPCAThicknessDesign.Checked();
        RunEngine(*this, state_, [this, pca](EngineHost& host) {
            pca ? ACNRigComp(state_, host) : DesignEdgeThickness(state_, host);
        });
    });
    FinishDriver(*this, kRigidDriver, caption);
}

}  // namespace torvel
