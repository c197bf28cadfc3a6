/*
 * Computes, for each aircraft evaluated, the coverages at which its design thickness would equal
 * the evaluation thickness, then writes a Life report or goes on to PCN values.
 * ComputePCNAndLifeWith checks the input, picks the rows and holds off the window's commands;
 * Evaluation then works through the list by selecting rows and modes in the window, which loads
 * the shared ProgramState. SetUp must size the arrays first, and CoveragesToFailure must have
 * covered the whole list before PCNPhase combines the traffic. Results pass between the phases in
 * PCNLifeRun and state.Evaluation.
 */
#include "evaluation/pcn_life.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/flexible.h"
#include "evaluation/allowable_gross_weight.h"
#include "evaluation/compute_drivers.h"
#include "evaluation/engine_timing.h"
#include "evaluation/held_commands.h"
#include "evaluation/pcn_life_reports.h"
#include "model/computation_modes.h"
#include "support/format.h"
#include "support/text_file.h"
#include "ui/main_window.h"
#include "ui/qt/system_clock.h"

namespace torvel {

namespace {

constexpr double kE = 2.7182818285;
// e^700 is about 1e304, still within a double, whose largest value is about 1.8e308 or e^709.8.
constexpr double kCapExponent = 700;
constexpr const char* kErrorHead = "An unexpected error has occurred in the PCN and Life run:";

void ShowBox(Dialogs& dialogs, const std::string& text, const std::string& title) {
    dialogs.MessageBox({text, title, MsgButtons::OK, MsgIcon::None, 1});
}

// The checks before anything is changed; false ends the run.
bool ChecksPass(frmGear& gear, ProgramState& state, Dialogs& dialogs, const PCNLifeRun& run) {
    if (gear.txtEvaluationThickness.Text().empty()) gear.txtEvaluationThickness_Click();
    const EvaluationParametersRecord& ev = state.EvaluationParameters;
    const UnitSystem& units = state.Units;
    // Compared in the internal unit; only the message is converted. A LengthFactor of 25.4, say,
    // would turn the limit into 2.54 there.
    if (ev.EvaluationThickness < 0.1) {
        ShowBox(dialogs,
                "Evaluation thickness cannot be less than " +
                    Format(0.1 * units.LengthFactor, units.LengthFormat) + " " + units.LengthUnit +
                    "." + kCrLf + "The operation will be aborted.",
                "Thickness Too Small");
        return false;
    }
    // Only a PCN run for one aircraft needs a critical aircraft: a batch takes every row as a
    // candidate, and Life takes none.
    if (!run.Life && !gear.chkBatch.Checked()) {
        const std::string caption = gear.lblCriticalAircraftText.Caption();
        // The stored index must still point at the aircraft named in the caption. PCNPhase empties
        // the caption at its end, so the next single PCN run needs a fresh choice.
        if (gear.lstLibFile.List(ev.CriticalAircraftIndex) != caption || caption.empty()) {
            ShowBox(dialogs,
                    std::string("Right click an entry in the Library Aircraft") + kCrLf +
                        "list box to select the critical aircraft. The" + kCrLf +
                        "PCN operation cannot be completed without" + kCrLf +
                        "a critical aircraft and is being aborted." + kCrLf +
                        "so that a critical aircraft can be selected.",
                    "Critical Airplane not Selected");
            return false;
        }
    }
    // A design needs a real subgrade strength, while a CBR of 0 would ask the engine for the four
    // standard subgrades.
    if (run.Flexible && ev.SubgradeCBR == 0) {
        ShowBox(dialogs,
                std::string("Please click on the CBR title cell in the") + kCrLf +
                    "output grid and enter a CBR value.",
                "Input CBR Value Required");
        return false;
    }
    if (!run.Flexible && ev.SubgradeK == 0) {
        ShowBox(dialogs,
                std::string("Please click on the k Value title cell") + kCrLf +
                    "in the output grid and enter a k value.",
                "Input k Value Required");
        return false;
    }
    return true;
}

class Evaluation {
public:
    Evaluation(frmGear& gear, ProgramState& state, Dialogs& dialogs, PCNLifeRun& run)
        : gear_(gear), state_(state), dialogs_(dialogs), run_(run) {}

    void Run(const Clock& clock);

private:
    Double& Coverages() {
        EvaluationParametersRecord& ev = state_.EvaluationParameters;
        return run_.Flexible ? ev.FlexibleCoverages : ev.RigidCoverages;
    }
    Double& ThicknessResult() {
        PavementResultsRecord& results = state_.PavementResults;
        return run_.Flexible ? results.FlexibleThicknessResult[1] : results.RigidThicknessResult[1];
    }
    // The design at the coverages the pavement type's variable holds.
    Double EvaluateHere() {
        // The flexible engine is called directly, because FlexibleComputing is already true here
        // and FlexibleACN would take the call for a stop request. A RuntimeError from it ends the
        // whole run, whereas RigidACN shows the error itself and returns, having zeroed the result
        // rows before the engine started.
        if (run_.Flexible) {
            RunEngine(gear_, state_,
                      [this](EngineHost& host) { ACNFlexComp(state_, host, dialogs_); });
        } else {
            RigidACN(gear_, state_, dialogs_);
        }
        return ThicknessResult();
    }
    Double EvaluateAt(Double x) {
        Coverages() = Pow(kE, x);
        return EvaluateHere();
    }
    void SetUp();
    void CoveragesToFailure(int i);
    void NewtonOnLogCoverages(int i, Double x, Double t, Double f);
    void PCNPhase();
    void Candidate(int i);
    void EndLifeRun();
    void ReportTrouble();

    frmGear& gear_;
    ProgramState& state_;
    Dialogs& dialogs_;
    PCNLifeRun& run_;
};

void Evaluation::SetUp() {
    gear_.lstLibFile.SetListIndex(run_.Life ? run_.EvaluatedFirst : run_.CandidateFirst);
    gear_.optCalcMode.Choose(kModeThickness);
    // These belong to the row just selected, not to the one the user had; PCNPhase puts them back
    // after selecting the same row again.
    run_.StartGrossWeight = state_.CurrentGear.GrossWeight;
    run_.StartCoverages = Coverages();
    gear_.FillParmsGrid();
    // Rows run from 0 to n - 1; the arrays get one element more, which stays unused.
    const int n = gear_.lstLibFile.ListCount();
    for (DynArray1<Double>* a :
         {&run_.LoadedGrossWeight, &run_.LoadedDepartures, &run_.TwentyYearCoverages,
          &run_.TwentyYearThickness, &run_.CoveragesToFailure, &run_.LifeThickness,
          &run_.CDFThickness}) {
        a->Resize(0, n);
    }
    run_.AircraftNames.Resize(0, n);
    run_.CoverageSumOverflow.Resize(0, n);
    run_.NoAllowableGrossWeight.Resize(0, n);
    run_.Unsettled.Resize(0, n);
    run_.MaxWheelsPerGear = 0;
    run_.MaxGearsPerAircraft = 0;
}

void Evaluation::CoveragesToFailure(int i) {
    gear_.lstLibFile.SetListIndex(i);
    const CurrentGearRecord& current = state_.CurrentGear;
    run_.MaxWheelsPerGear = std::max<Long>(run_.MaxWheelsPerGear, current.NTires);
    run_.MaxGearsPerAircraft = std::max<Long>(run_.MaxGearsPerAircraft, CLng(current.NMainGears));
    run_.LoadedGrossWeight[i] = current.GrossWeight;
    run_.LoadedDepartures[i] = state_.EvaluationParameters.AnnualDepartures;
    // Kept aside because the iteration overwrites the coverages with its trial values.
    const Double c20 = Coverages();
    const Double x = Log(c20);
    const Double t = EvaluateHere();
    run_.TwentyYearThickness[i] = t;
    const Double f = t - state_.EvaluationParameters.EvaluationThickness;
    NewtonOnLogCoverages(i, x, t, f);
    // The iteration leaves its answer in the state: the last thickness and the last coverages.
    // Both are read before the aircraft's own coverages return.
    run_.LifeThickness[i] = ThicknessResult();
    run_.CoveragesToFailure[i] = Coverages();
    Coverages() = c20;
    run_.TwentyYearCoverages[i] = c20;
    gear_.FillParmsGrid();
}

// Newton steps on x = ln C with a probe at x + 0.001, up to the cap x = 700.
void Evaluation::NewtonOnLogCoverages(int i, Double x, Double t, Double f) {
    const Double target = state_.EvaluationParameters.EvaluationThickness;
    Double history[4] = {t, t, t, t};  // newest first
    int k = 0;
    for (;;) {
        ++k;
        history[3] = history[2];
        history[2] = history[1];
        history[1] = history[0];
        history[0] = t;
        const Double xp = x + 0.001;
        const Double tProbe = EvaluateAt(xp);
        const Double d = tProbe - t;
        t = tProbe;
        // A rigid thickness of 0 means that the design found none, so there is no slope to follow;
        // the coverages to failure are set to the cap.
        if (!run_.Flexible && t == 0) {
            Coverages() = Pow(kE, kCapExponent);
            return;
        }
        // Without a change in thickness there is no slope to divide by; the coverages stay at the
        // probe.
        if (d == 0) return;
        // d / 0.001 is the slope. With f = 2 and d = 0.004 it is 4, so x falls by 2 * 0.001 /
        // 0.004 = 0.5 and the coverages shrink by the factor e^0.5, about 1.65.
        x = x - f * 0.001 / d;
        // Keeps e^x in range; the capped point is still evaluated, so that thickness and coverages
        // belong together.
        if (x > kCapExponent) x = kCapExponent;
        t = EvaluateAt(x);
        if (x >= kCapExponent) return;
        if (!run_.Flexible && t == 0) {
            Coverages() = Pow(kE, kCapExponent);
            return;
        }
        f = t - target;
        gear_.Yield();
        // First true at step 31. The average leaves out the thickness just computed, since history
        // was last filled at the start of this step; the coverages remain those of the last x.
        if (run_.Flexible && k > 30) {
            ThicknessResult() = (history[0] + history[1] + history[2] + history[3]) / 4;
            return;
        }
        if (std::abs(f) < 0.0001) return;
        if (!run_.Flexible && k >= kRigidLifeStepLimit) {
            run_.Unsettled[i] = 1;
            return;
        }
    }
}

void Evaluation::PCNPhase() {
    const int n = gear_.lstLibFile.ListCount();
    run_.EquivalentCoverages.Resize(0, n, 0, n);
    EvaluationState& ev = state_.Evaluation;
    ev.TotalEquivalentCoverages.Resize(0, n);
    for (int i = run_.CandidateFirst; i <= run_.CandidateLast; ++i) {
        try {
            for (int j = 0; j <= n - 1; ++j) {
                // Converts the traffic of aircraft j into coverages of candidate i in the ratio of
                // their coverages to failure: 20000 * 1000 / 50000 = 400. For j equal to i it
                // gives back the candidate's own coverages. With CoveragesToFailure at the cap,
                // 1e304 times 100000 would pass the range of a double.
                const Double term =
                    Div(Checked(run_.CoveragesToFailure[i] * run_.TwentyYearCoverages[j]),
                        run_.CoveragesToFailure[j]);
                run_.EquivalentCoverages(i, j) = term;
                ev.TotalEquivalentCoverages[i] = Checked(ev.TotalEquivalentCoverages[i] + term);
            }
        } catch (const RuntimeError&) {
            // Beyond the range of numbers: nothing of this candidate can be computed.
            run_.CoverageSumOverflow[i] = 1;
            ev.TotalEquivalentCoverages[i] = 0;
        }
    }
    // Candidate calls the drivers, and FlexibleACN would return at once if its flag were still set
    // from the first phase.
    state_.RunControl.FlexibleComputing = false;
    state_.RunControl.RigidComputing = false;
    ev.MaxAllowableGrossWeight.Resize(0, n);
    ev.PCNValues.Resize(0, n, 0, 4);
    for (int i = run_.CandidateFirst; i <= run_.CandidateLast; ++i) {
        if (!run_.CoverageSumOverflow[i]) Candidate(i);
    }
    gear_.lblCriticalAircraftText.SetCaption("");
    gear_.optCalcMode.Choose(kModePCN);
    gear_.lstLibFile.SetListIndex(run_.CandidateFirst);
    // Set after the row is selected, because selecting loads the aircraft's own weight.
    state_.CurrentGear.GrossWeight = run_.StartGrossWeight;
    Coverages() = run_.StartCoverages;
}

void Evaluation::Candidate(int i) {
    EvaluationState& ev = state_.Evaluation;
    gear_.optCalcMode.Choose(kModeThickness);
    gear_.lstLibFile.SetListIndex(i);
    gear_.lblCriticalAircraftText.SetCaption(gear_.lstLibFile.List(i));
    const Double g0 = state_.CurrentGear.GrossWeight;
    gear_.optCalcMode.Choose(kModeMGW);
    const Double saved = Coverages();
    // The gross weight is sought for the traffic of the whole list, expressed as coverages of this
    // one aircraft.
    Coverages() = ev.TotalEquivalentCoverages[i];
    ev.MGWFlexible = run_.Flexible;
    Double allowable = 0;
    Double thicknessAtStart = 0;
    const AllowableGrossWeightEnd end =
        ComputeAllowableGrossWeight(gear_, state_, dialogs_, allowable, thicknessAtStart);
    // A stopped search is treated like a finished one: its weight goes on to the ACN run.
    const bool found =
        end == AllowableGrossWeightEnd::Found || end == AllowableGrossWeightEnd::Stopped;
    ev.MaxAllowableGrossWeight[i] = found ? allowable : 0;
    run_.CDFThickness[i] = thicknessAtStart;
    if (!found) run_.NoAllowableGrossWeight[i] = 1;
    // The PCN is the ACN at the allowable gross weight, so the driver runs in ACN mode with that
    // weight in place and its result rows become the PCN values.
    gear_.optCalcMode.Choose(kModeACN);
    if (found) {
        state_.CurrentGear.GrossWeight = ev.MaxAllowableGrossWeight[i];
        if (run_.Flexible) {
            FlexibleACN(gear_, state_, dialogs_);
        } else {
            RigidACN(gear_, state_, dialogs_);
        }
        const PavementResultsRecord& results = state_.PavementResults;
        for (int r = 1; r <= kSubgradeRows; ++r) {
            ev.PCNValues(i, r) =
                run_.Flexible ? results.FlexibleACNResult[r] : results.RigidACNResult[r];
        }
    }
    Coverages() = saved;
    state_.CurrentGear.GrossWeight = g0;
}

void Evaluation::EndLifeRun() {
    gear_.lstLibFile.SetListIndex(run_.StartRow);
    gear_.cmdRigidCompute.SetEnabled(true);
    state_.RunControl.FlexibleComputing = false;
    state_.RunControl.RigidComputing = false;
    gear_.optCalcMode.Choose(kModeLife);
}

// Each name starts with a line break, so the list can follow a heading directly, and an empty
// result means that no row is flagged.
std::string RowNames(frmGear& gear, const DynArray1<Integer>& flags) {
    std::string names;
    for (int i = flags.Lower(); i <= flags.Upper(); ++i) {
        if (flags[i]) names += kCrLf + gear.lstLibFile.List(i);
    }
    return names;
}

// One box for each kind of result that could not be computed, naming the aircraft.
void Evaluation::ReportTrouble() {
    // In a Life run only the third box can appear, as the first two flags are set in the PCN
    // phase.
    const std::string overflow = RowNames(gear_, run_.CoverageSumOverflow);
    if (!overflow.empty()) {
        ShowBox(dialogs_,
                "The total equivalent coverages of these aircraft exceed the range of numbers:" +
                    overflow + kCrLf + kCrLf +
                    "Their coverages to failure reach the limit of e^700 coverages: the "
                    "pavement is far stronger than their traffic needs. Their thickness, "
                    "allowable gross weight and PCN were not computed; the PCN report shows "
                    "\"-\" for them and Results Table 4 leaves them empty.",
                "Coverage Overflow");
    }
    const std::string none = RowNames(gear_, run_.NoAllowableGrossWeight);
    if (!none.empty()) {
        ShowBox(dialogs_,
                "No allowable gross weight was found for these aircraft:" + none + kCrLf + kCrLf +
                    "The rigid thickness design found no thickness at their total equivalent "
                    "coverages. Their allowable gross weight and PCN were not computed; the "
                    "PCN report shows \"-\" for them and Results Table 4 leaves them empty.",
                kNoAllowableGrossWeightTitle);
    }
    const std::string unsettled = RowNames(gear_, run_.Unsettled);
    if (!unsettled.empty()) {
        ShowBox(dialogs_,
                "The coverages to failure of these aircraft did not settle within " +
                    std::to_string(kRigidLifeStepLimit) + " steps:" + unsettled + kCrLf + kCrLf +
                    "Their coverages to failure and life thickness are those of the last step.",
                "Coverages to Failure");
    }
}

void Evaluation::Run(const Clock& clock) {
    SetUp();
    for (int i = run_.EvaluatedFirst; i <= run_.EvaluatedLast; ++i) CoveragesToFailure(i);
    if (run_.Life) {
        WriteLifeReport(gear_, state_, dialogs_, run_, clock);
        EndLifeRun();
    } else {
        PCNPhase();
        WritePCNReport(gear_, state_, dialogs_, run_, clock);
    }
    ReportTrouble();
}

void ComputePCNAndLifeWith(frmGear& gear, ProgramState& state, Dialogs& dialogs,
                           const std::string& pavementType, const Clock& clock) {
    PCNLifeRun run;
    // Any text other than "Flexible" selects the rigid procedure.
    run.Flexible = pavementType == "Flexible";
    run.Life = gear.optCalcMode.Value(kModeLife);
    if (!ChecksPass(gear, state, dialogs, run)) return;

    const Long n = gear.lstLibFile.ListCount();
    run.StartRow = gear.lstLibFile.ListIndex();
    const bool batch = gear.chkBatch.Checked();
    if (run.Life && !batch) {
        run.EvaluatedFirst = run.EvaluatedLast = run.StartRow;
    } else {
        // A PCN run evaluates the whole list even for a single candidate, because each aircraft's
        // traffic enters that candidate's total.
        run.EvaluatedFirst = 0;
        run.EvaluatedLast = n - 1;
    }
    if (!run.Life) {
        if (batch) {
            run.CandidateFirst = 0;
            run.CandidateLast = n - 1;
        } else {
            run.CandidateFirst = run.CandidateLast =
                state.EvaluationParameters.CriticalAircraftIndex;
        }
    }
    // No aircraft to evaluate: an empty list, or a single Life run with no row selected.
    if (n == 0 || run.EvaluatedFirst < 0) return;

    if (run.Flexible) {
        state.RunControl.FlexibleComputing = true;
    } else {
        // EvaluateHere goes through RigidACN, which would only request a stop if it found this
        // flag set.
        state.RunControl.RigidComputing = false;
    }
    // Taken after the checks, so a run they refuse never holds the window, and released on every
    // way out, including an exception.
    const HeldCommands held(gear);
    state.Evaluation.PCNLifeRunning = true;
    Evaluation evaluation(gear, state, dialogs, run);
    try {
        evaluation.Run(clock);
    } catch (const RuntimeError& error) {
        ShowBox(dialogs, UnexpectedErrorText(kErrorHead, error), kUnexpectedErrorTitle);
    }
    state.RunControl.FlexibleComputing = false;
    state.Evaluation.PCNLifeRunning = false;
}

}  // namespace

void ComputePCNAndLife(frmGear& gear, ProgramState& state, Dialogs& dialogs,
                       const std::string& pavementType) {
    const SystemClock clock;
    ComputePCNAndLifeWith(gear, state, dialogs, pavementType, clock);
}

void ComputePCNAndLife(frmGear& gear, ProgramState& state, Dialogs& dialogs,
                       const std::string& pavementType, const Clock& clock) {
    ComputePCNAndLifeWith(gear, state, dialogs, pavementType, clock);
}

}  // namespace torvel
