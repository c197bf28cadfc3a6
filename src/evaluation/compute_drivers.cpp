/*
 * Wraps a flexible or rigid engine call in one fixed sequence of window changes. FlexibleACN and
 * RigidACN hand a DriverKind to RunDriver and FinishDriver, which reach the right flag and buttons
 * through its member pointers. The running flag in RunControl doubles as a reentry guard: a second
 * call during a run sets StopRequested and returns. Engine and refresh calls go through
 * DriverStep, so an error in one does not skip the steps that put the window and the state back.
 */
#include "evaluation/compute_drivers.h"

#include <exception>

#include "engine/edge_stress.h"
#include "engine/flexible.h"
#include "engine/rigid.h"
#include "support/text_file.h"
#include "ui/main_window.h"

namespace torvel {

namespace {

constexpr const char* kFlexibleErrorHead = "An unexpected error has occurred in Sub FlexibleACN:";
constexpr const char* kRigidErrorHead = "An unexpected error has occurred:";

// What tells the two drivers apart.
struct DriverKind {
    // Member pointers, so that one constant serves whichever state and window a driver is given.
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
void DriverStep(Dialogs& dialogs, const DriverKind& kind, Step&& step) {
    try {
        step();
    } catch (const RuntimeError& error) {
        dialogs.MessageBox({UnexpectedErrorText(kind.errorHead, error), kUnexpectedErrorTitle,
                            MsgButtons::OK, MsgIcon::None, 1});
    } catch (const std::exception& error) {
        // Wrapped as a RuntimeError so that both kinds of exception give a box of the same form;
        // what() supplies the text.
        const RuntimeError internal(51, error.what());
        dialogs.MessageBox({UnexpectedErrorText(kind.errorHead, internal), kUnexpectedErrorTitle,
                            MsgButtons::OK, MsgIcon::None, 1});
    }
}

// The driver's own button is left alone, since clicking it is how the user stops the run.
void LockWindowForRun(frmGear& gear, const DriverKind& kind) {
    gear.fraCompMode.SetEnabled(false);
    gear.fraEditWheels.SetEnabled(false);
    gear.cmdExit.SetEnabled(false);
    gear.lstACGroup.SetEnabled(false);
    gear.lstLibFile.SetEnabled(false);
    (gear.*kind.other).SetEnabled(false);
}

// A table procedure keeps the mode panel and the compute buttons locked between its aircraft.
void UnlockWindowAfterRun(frmGear& gear, const ProgramState& state, const DriverKind& kind) {
    gear.fraEditWheels.SetEnabled(true);
    gear.cmdExit.SetEnabled(true);
    gear.lstACGroup.SetEnabled(true);
    gear.lstLibFile.SetEnabled(true);
    // The four controls above come back even between the runs of a table; the rest waits until
    // TableRunning is false.
    if (state.Evaluation.TableRunning) return;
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
void RunDriver(frmGear& gear, ProgramState& state, Dialogs& dialogs, const DriverKind& kind,
               void (*clearRows)(PavementResultsRecord&), Engine&& engine) {
    CommandButton& own = gear.*kind.own;
    gear.lblMessage.SetCaption(kind.startText);
    own.SetCaption(kind.runningCaption);
    LockWindowForRun(gear, kind);
    // Zeroed before the first refresh, so that the output grid is not filled from an earlier run's
    // rows while this one computes.
    clearRows(state.PavementResults);
    DriverStep(dialogs, kind, [&] { gear.FillOutputGrid(); });
    // From here until the flag is cleared after the last refresh, another call of the same driver
    // only asks for a stop.
    state.RunControl.*kind.running = true;
    DriverStep(dialogs, kind, engine);
    DriverStep(dialogs, kind, [&] { gear.FillParmsGrid(); });
    DriverStep(dialogs, kind, [&] { gear.FillOutputGrid(); });
    DriverStep(dialogs, kind, [&] { gear.PlotGear(); });
    // Reached after a failed step too, because DriverStep catches the error; a flag left set would
    // turn the next call into a stop request instead of a run.
    state.RunControl.*kind.running = false;
}

// The caption is the one the button had before RunDriver replaced it with the stop text, so
// callers read it first.
void FinishDriver(frmGear& gear, const ProgramState& state, const DriverKind& kind,
                  const std::string& caption) {
    gear.lblMessage.SetCaption(kind.endText);
    (gear.*kind.own).SetCaption(caption);
    UnlockWindowAfterRun(gear, state, kind);
}

}  // namespace

std::string UnexpectedErrorText(const std::string& head, const RuntimeError& error) {
    const int number = error.Number();
    std::string text = head;
    text += kCrLf;
    text += kCrLf;
    // Numbers from 0 up get a space where a minus sign would stand: 51 gives "Number = 51", -5
    // gives "Number =-5".
    text += "Number =" + std::string(number < 0 ? "" : " ") + std::to_string(number) + kCrLf;
    text += "Source = " + error.Source() + kCrLf;
    text += "Description = " + error.Description();
    return text;
}

void FlexibleACN(frmGear& gear, ProgramState& state, Dialogs& dialogs) {
    RunControlRecord& run = state.RunControl;
    if (run.FlexibleComputing) {
        run.StopRequested = true;
        return;
    }
    EvaluationParametersRecord& ev = state.EvaluationParameters;
    // Copied before ACN mode overwrites it and put back after RunDriver, which returns normally
    // even if the engine throws a RuntimeError.
    const Double subgradeCBR = ev.SubgradeCBR;
    // CBR 0 asks the engine for the four standard subgrades.
    if (state.ComputationModes.ACNMode) ev.SubgradeCBR = 0;
    const std::string caption = gear.cmdFlexibleCompute.Caption();
    RunDriver(gear, state, dialogs, kFlexibleDriver, ClearFlexibleRows,
              [&] { ACNFlexComp(state, gear, dialogs); });
    ev.SubgradeCBR = subgradeCBR;
    FinishDriver(gear, state, kFlexibleDriver, caption);
}

void RigidACN(frmGear& gear, ProgramState& state, Dialogs& dialogs) {
    RunControlRecord& run = state.RunControl;
    if (run.RigidComputing) {
        run.StopRequested = true;
        return;
    }
    EvaluationParametersRecord& ev = state.EvaluationParameters;
    const std::string caption = gear.cmdRigidCompute.Caption();
    RunDriver(gear, state, dialogs, kRigidDriver, ClearRigidRows, [&] {
        if (state.ComputationModes.ACNMode) {
            const Double subgradeK = ev.SubgradeK;
            ev.SubgradeK = 0;
            // The inner step catches an engine error here, so the line that restores SubgradeK
            // still runs; with the outer step alone, the error would skip it and leave k at 0.
            DriverStep(dialogs, kRigidDriver, [&] { ACNRigComp(state, gear); });
            // Restored before RunDriver refreshes the grids, whereas FlexibleACN restores its CBR
            // only after them.
            ev.SubgradeK = subgradeK;
            return;
        }
        // Outside ACN mode the design works at the rigid coverages, so they are copied to the
        // common field before either engine call.
        ev.Coverages = ev.RigidCoverages;
        if (state.ComputationModes.PCAThicknessDesign) {
            ACNRigComp(state, gear);
        } else {
            DesignEdgeThickness(state, gear, state.Ui.CurrentGroup);
        }
    });
    FinishDriver(gear, state, kRigidDriver, caption);
}

}  // namespace torvel
