/*
 * Finds the gross weight whose required thickness equals the evaluation thickness, by Newton steps
 * on the gear's weight with a slope taken from a second design run. ComputeAllowableGrossWeight
 * checks the target, runs the design at the entry weight and hands thickness and error to Iterate.
 * Design writes the trial weights straight into CurrentGear.GrossWeight, so the answer is whatever
 * weight the iteration leaves there. The caller must therefore copy that weight out before it puts
 * the entry weight back, and refresh the grid after that.
 */
#include "evaluation/allowable_gross_weight.h"

#include <cmath>

#include "engine/flexible.h"
#include "evaluation/compute_drivers.h"
#include "evaluation/engine_timing.h"
#include "support/format.h"
#include "support/text_file.h"
#include "ui/main_window.h"

namespace torvel {

namespace {

// Steps 1 to 49 cost two designs apiece and step 50 runs just its probe, so with the entry design
// a run makes at most 100 designs.
constexpr int kStepLimit = 50;

// One design at the current GrossWeight; the thickness of row 1 [in]. A rigid design that
// ends with 0 tells by the stop count whether it was stopped.
struct Design {
    frmGear& gear;
    ProgramState& state;
    Dialogs& dialogs;
    bool flexible;
    bool stopped = false;

    Double Run(Double grossWeight) {
        state.CurrentGear.GrossWeight = grossWeight;
        return RunHere();
    }
    Double RunHere() {
        // Both stop readings are taken before the run, because afterwards a request made during
        // the design shows only as a changed count.
        const Long requests = state.Evaluation.StopRequests;
        const bool pending = state.RunControl.StopRequested;
        if (flexible) {
            RunEngine(gear, state, [this](EngineHost& host) { ACNFlexComp(state, host, dialogs); });
            return state.PavementResults.FlexibleThicknessResult[1];
        }
        RigidACN(gear, state, dialogs);
        const Double t = state.PavementResults.RigidThicknessResult[1];
        if (t == 0) stopped = pending || state.Evaluation.StopRequests != requests;
        return t;
    }
};

std::string DisplayLength(const UnitSystem& units, Double inches) {
    return Format(inches * units.LengthFactor, units.LengthFormat);
}

void ShowCannotConverge(Dialogs& dialogs, const UnitSystem& units, Double tp, Double probe) {
    const std::string text = std::string("The gross weight iteration cannot converge.") + kCrLf +
                             kCrLf + "The last two thickness values were:" + kCrLf + kCrLf +
                             DisplayLength(units, tp) + " and " + DisplayLength(units, probe) +
                             " " + units.LengthUnit;
    dialogs.MessageBox({text, "Cannot Converge", MsgButtons::OK, MsgIcon::None, 1});
}

void ShowThicknessTooLarge(Dialogs& dialogs) {
    const std::string text = std::string(
                                 "Two successive thickness evaluations gave the same "
                                 "thickness.") +
                             kCrLf + "The calculation of allowable gross weight cannot converge." +
                             kCrLf + "The evaluation thickness may be too large.";
    dialogs.MessageBox({text, "Thickness May Be Too Large", MsgButtons::OK, MsgIcon::None, 1});
}

// The damped Newton steps from the design at the entry weight (thickness t, error e) on.
// Returns false when a rigid design found no thickness.
bool Iterate(Design& design, ProgramState& state, Dialogs& dialogs, Double T, Double h, Double t,
             Double e) {
    CurrentGearRecord& gear = state.CurrentGear;
    Double w = 1;
    Integer i = 0;
    Double G0 = 0, G1 = 0;
    Double T1 = 0, T2 = 0, T3 = 0, T4 = 0;
    for (;;) {
        // At the top of the loop t is the thickness at gear.GrossWeight and e is t - T, since the
        // last design ran at that weight. One more design at Gp + h is therefore enough for the
        // slope.
        const Double Gp = gear.GrossWeight;
        const Double tp = t;
        i = static_cast<Integer>(i + 1);
        const Double probe = design.Run(Gp + h);
        if (!design.flexible && probe == 0) return false;
        // Run has already set the weight to Gp + h, so this end and the equal-thickness end below
        // leave the probe weight as the result. Both count as found.
        if (i >= kStepLimit) {
            ShowCannotConverge(dialogs, state.Units, tp, probe);
            return true;
        }
        const Double dt = probe - tp;
        if (dt == 0) {
            ShowThicknessTooLarge(dialogs);
            return true;
        }
        while (0.1 * Gp > Gp - w * e * h / dt) w = w / 2;
        // The slope is dt / h. With Gp 100000, h 1000, tp 20, probe 20.1 and T 18, e is 2 and G
        // becomes 100000 - 2 * 1000 / 0.1 = 80000. With T 10 the full step would reach 0, below a
        // tenth of Gp, so w is halved once and G is 50000. Steps upward are not damped.
        const Double G = Gp - w * e * h / dt;
        t = design.Run(G);
        if (!design.flexible) {
            if (t == 0) return false;
            G0 = G1;
            G1 = G;
            T4 = T3;
            T3 = T2;
            T2 = T1;
            T1 = t;
            // A rigid run ends within 0.1 in of the target, from the second step on because the
            // interpolation needs two points. It also ends when the thickness alternates between
            // two values, which no further step would resolve. T1 is the newest thickness and
            // belongs to G1; T2 belongs to G0.
            if ((std::abs(T - T1) < 0.1 && i > 1) || (T3 == T1 && T4 == T2)) {
                if (std::abs(T1 - T2) > 1e-20) {
                    // The line through the last two points can run below zero weight on a
                    // very thin slab; such a weight is no answer, and the steps go on.
                    const Double interpolated = G0 + (G1 - G0) * (T - T2) / (T1 - T2);
                    // From 90000 at 11.8 in and 96000 at 12.05 in, a target of 12 in gives 90000 +
                    // 6000 * 0.2 / 0.25 = 94800. No design is run at that weight, so row 1 is set
                    // to T by hand.
                    if (interpolated > 0) {
                        gear.GrossWeight = interpolated;
                        state.PavementResults.RigidThicknessResult[1] = T;
                        return true;
                    }
                }
            }
        }
        e = t - T;
        design.gear.Yield();
        w = 1;
        if (std::abs(e) < 0.0001) return true;
    }
}

// Puts "PCA Thick" back as it was on every way out of a rigid run.
class PCAThickRestore {
public:
    PCAThickRestore(frmGear& gear, bool rigid)
        : gear_(gear), rigid_(rigid), value_(gear.chkPCAThicknessDesign.Value()) {}
    ~PCAThickRestore() { Restore(); }
    PCAThickRestore(const PCAThickRestore&) = delete;
    PCAThickRestore& operator=(const PCAThickRestore&) = delete;
    // Clearing rigid_ makes a second call do nothing, so the destructor cannot overwrite the box
    // after an explicit restore. In a flexible run the box is never touched.
    void Restore() {
        if (!rigid_) return;
        rigid_ = false;
        gear_.chkPCAThicknessDesign.SetValue(value_);
    }

private:
    frmGear& gear_;
    bool rigid_;
    int value_;
};

}  // namespace

AllowableGrossWeightEnd ComputeAllowableGrossWeight(frmGear& gear, ProgramState& state,
                                                    Dialogs& dialogs, Double& allowableGrossWeight,
                                                    Double& thicknessAtStart) {
    const Double T = state.EvaluationParameters.EvaluationThickness;
    if (T < 0.1 || T > 260) {
        dialogs.MessageBox({"Please enter a valid evaluation thickness.",
                            "Enter Evaluation Thickness", MsgButtons::OK, MsgIcon::None, 1});
        return AllowableGrossWeightEnd::Refused;
    }
    state.EvaluationParameters.CriticalAircraftIndex = gear.lstLibFile.ListIndex();
    CurrentGearRecord& current = state.CurrentGear;
    // The probe distance is 1% of the entry weight and stays fixed for all steps: 4000 lb for a
    // gear of 400000 lb.
    const Double h = current.GrossWeight / 100;
    const Double W0 = current.GrossWeight;
    const Double D0 = state.EvaluationParameters.AnnualDepartures;

    const bool flexible = state.Evaluation.MGWFlexible;
    PCAThickRestore restore(gear, !flexible);
    // The rigid designs below follow the gross weight option for the PCA method, not the user's
    // thickness design option.
    if (!flexible) gear.chkPCAThicknessDesign.SetValue(gear.chkPCAforGrossWeight.Value());

    Design design{gear, state, dialogs, flexible};
    const Double t = design.RunHere();
    thicknessAtStart = t;
    const Double e = t - T;
    const bool found = Iterate(design, state, dialogs, T, h, t, e);

    restore.Restore();
    const UnitSystem& units = state.Units;
    if (found || design.stopped) {
        gear.lblMessage.SetCaption(
            "MGW = " + Format(current.GrossWeight * units.WeightFactor, units.WeightFormat) + " " +
            units.WeightUnit);
    } else {
        gear.lblMessage.SetCaption("No MGW found");
    }
    // The order matters here: the result is read before W0 replaces it, and the grid is filled
    // last so that it shows the entry weight and departures again.
    allowableGrossWeight = current.GrossWeight;
    current.GrossWeight = W0;
    state.EvaluationParameters.AnnualDepartures = D0;
    gear.FillParmsGrid();
    if (found) return AllowableGrossWeightEnd::Found;
    return design.stopped ? AllowableGrossWeightEnd::Stopped : AllowableGrossWeightEnd::NoThickness;
}

void RunAllowableGrossWeight(frmGear& gear, ProgramState& state, Dialogs& dialogs) {
    Double allowable = 0;
    Double thicknessAtStart = 0;
    const std::string name = state.CurrentGear.AircraftName;
    if (ComputeAllowableGrossWeight(gear, state, dialogs, allowable, thicknessAtStart) !=
        AllowableGrossWeightEnd::NoThickness) {
        return;
    }
    const std::string text = "No allowable gross weight was found for " + name + "." + kCrLf +
                             kCrLf +
                             "The rigid thickness design found no thickness at its coverages.";
    dialogs.MessageBox({text, kNoAllowableGrossWeightTitle, MsgButtons::OK, MsgIcon::None, 1});
}

}  // namespace torvel
