/*
 * Takes one typed number from prompt to stored value: an editor builds its texts, InputNumber asks
 * and parses, a range test accepts or refuses, and the accepted number goes into the shared
 * ProgramState. EditInRange serves values stored as typed, EditWithOneSidedRefusals serves
 * refusals that name a single limit, and editors with their own conversion or follow-up test the
 * range themselves. grdParms_Click and grdOutput_Click pick the editor, then clear computed
 * results and redraw. The accepted flag joins the two halves: while it is false, the grid handlers
 * leave the results standing.
 */
#include "ui/parameter_editors.h"

#include <cfloat>
#include <cmath>

#include "engine/traffic.h"
#include "support/format.h"
#include "support/parse.h"
#include "support/text_file.h"
#include "ui/main_window.h"

namespace torvel {

// Asks once and does not loop: after the error box the caller sees false, just as on Cancel, and
// the user has to start the edit again. The caller's value is written only after a successful
// parse, so it keeps its content on each false return.
bool InputNumber(Dialogs& dialogs, const std::string& prompt, const std::string& title,
                 Double& value) {
    const std::string answer = dialogs.InputBox(prompt, title, "");
    // InputBox reports Cancel as an empty string, so a cancelled box and an empty answer cannot be
    // told apart here; both end without a message.
    if (answer.empty()) return false;
    const std::optional<double> number = ParseNumber(answer);
    if (!number) {
        dialogs.MessageBox({answer + " was entered." + kCrLf + "It is not a valid number." + kCrLf +
                                kCrLf + "Please retry.",
                            "Incorrect Data Entry", MsgButtons::OK, MsgIcon::None, 1});
        return false;
    }
    value = *number;
    return true;
}

namespace {

const std::string kTwoLines = std::string(kCrLf) + kCrLf;
const std::string kCancelLine = "Click Cancel at any time to retain the old value.";
// Built from kTwoLines, so it has to stay below it: constants of one source file are initialized
// in the order of their definitions.
const std::string kRetained = kTwoLines + "The old value has been retained.";

// Joins finished texts only. The limits arrive already formatted in display units, so "1.00" and
// "80.00" give the line "1.00 to 80.00." between heading and cancel hint. An intro must bring its
// own blank line at the end.
std::string RangePrompt(const std::string& intro, const std::string& heading,
                        const std::string& low, const std::string& high) {
    return intro + heading + kTwoLines + low + " to " + high + "." + kTwoLines + kCancelLine;
}

std::string NewValueRange(const std::string& intro, const std::string& low,
                          const std::string& high) {
    return RangePrompt(intro, "Enter a new value in the range:", low, high);
}

// The limits are texts too and play no part in the test; a caller that changes a numeric bound
// must change the text passed here with it.
std::string BetweenRefusal(const std::string& what, const std::string& low,
                           const std::string& high) {
    return what + " cannot be less than " + low + kCrLf + "or greater than " + high + "." +
           kRetained;
}

// The empty title makes the Qt dialogs show the program's display name. The box has only an OK
// button, so its answer is dropped.
void Refuse(frmGear& gear, const std::string& text) {
    gear.DialogsUsed().MessageBox({text, "", MsgButtons::OK, MsgIcon::None, 1});
}

// lo <= v <= hi with all three in single precision; a value beyond the single range is out.
bool WithinSingle(double v, double lo, double hi) {
    // Written as a negated comparison so that NaN fails as well. It must come before the cast,
    // because converting a double beyond the float range is undefined.
    if (!(std::fabs(v) <= FLT_MAX)) return false;
    const float s = static_cast<float>(v);
    // Rounding to float forgives the error of a unit conversion: a typed limit that comes back
    // from the division as 49.99999999999999 becomes 50 and passes a lower bound of 50.
    return s >= static_cast<float>(lo) && s <= static_cast<float>(hi);
}

// The gear and traffic editors name the selected aircraft's slot. With no row selected (an
// empty group is shown) the current gear keeps the slot it came from.
void SetCurrentLibIndex(frmGear& gear) {
    const int row = gear.lstLibFile.ListIndex();
    if (row < 0) return;
    ProgramState& state = gear.State();
    // The group list index is one lower than the group's index in GroupStart, hence the + 1. If
    // the group starts at slot 12 and row 3 is selected, the slot becomes 15.
    state.CurrentGear.CurrentLibIndex =
        static_cast<Integer>(state.AircraftLibrary.GroupStart[state.Ui.ACGroupListIndex + 1] + row);
}

// A value in a plain range (both ends allowed): stored, or refused with the message.
void EditInRange(frmGear& gear, const std::string& prompt, const std::string& title, double low,
                 double high, const std::string& refusal, Double& target, bool& accepted) {
    // The number goes into a local first, so a refused value never reaches target. The limits must
    // be in the same unit as target, since nothing is converted here.
    Double v = 0;
    accepted = InputNumber(gear.DialogsUsed(), prompt, title, v);
    if (!accepted) return;
    if (v < low || v > high) {
        Refuse(gear, refusal);
        // InputNumber has already set the flag to true for a readable number; a refusal has to
        // take that back, or the click handler would clear results for a value that was not
        // stored.
        accepted = false;
        return;
    }
    target = v;
}

std::string DeparturesRefusal() {
    return BetweenRefusal("Annual Departures", Format(1, "0.000"), Format(1000000, "0.000"));
}

}  // namespace

// The limits come from the weight in the library, not from the current one, so repeated edits
// cannot widen them. A library weight of 100,000 allows 10,000 to 1,000,000 even after the current
// weight was raised to 1,000,000.
void ChangeGrossWeight(frmGear& gear, bool& accepted) {
    // Must run before the library weight is read below, which uses the slot set here.
    SetCurrentLibIndex(gear);
    ProgramState& state = gear.State();
    const UnitSystem& u = state.Units;
    const double library = state.AircraftLibrary.LibGrossWeight[state.CurrentGear.CurrentLibIndex];
    const std::string shown = Format(library * u.WeightFactor, u.WeightFormat);
    const std::string prompt = "The default value of gross load for" + std::string(kCrLf) +
                               "this aircraft is " + shown + " " + u.WeightUnit + "." + kTwoLines +
                               "Enter a new value in the range:" + kTwoLines +
                               Format(0.1 * library * u.WeightFactor, u.WeightFormat) + " to " +
                               Format(10 * library * u.WeightFactor, u.WeightFormat + ".");
    Double v = 0;
    accepted = InputNumber(gear.DialogsUsed(), prompt, "Changing Aircraft Gross Load", v);
    if (!accepted) return;
    // The typed number is in display units, the library weight and the stored weight are not.
    // Dividing first lets the range test and the assignment both work on the stored unit.
    const double held = v / u.WeightFactor;
    if (!WithinSingle(held, 0.1 * library, 10 * library)) {
        Refuse(gear, "Gross load cannot be less than " + Format(0.1, "0.00") + " x " + shown +
                         kCrLf + "or greater than " + Format(10, "0.00") + " x " + shown + "." +
                         kTwoLines + "The old value of gross load has been selected.");
        accepted = false;
        return;
    }
    state.CurrentGear.GrossWeight = held;
}

// A percentage has no display unit, so the typed number can be stored as it is and EditInRange
// writes straight into the current gear. Both 5 and 100 are allowed.
void ChangePcntOnMainGears(frmGear& gear, bool& accepted) {
    SetCurrentLibIndex(gear);
    CurrentGearRecord& g = gear.State().CurrentGear;
    const std::string format = "#,###,##0.00";
    const std::string intro = "The current value of percent gross weight on" + std::string(kCrLf) +
                              "all of the main gears for this aircraft is " +
                              Format(g.PcntOnMainGears, format) + "." + kTwoLines;
    EditInRange(gear, NewValueRange(intro, Format(5, format), Format(100, format)),
                "Changing Percent on Main Gears", 5, 100,
                BetweenRefusal("Percent gross weight", Format(5, "0.00"), Format(100, "0.00")),
                g.PcntOnMainGears, accepted);
}

// The limits 50 and 500 are in the stored unit and are multiplied by PressureFactor for the texts
// only. With a factor of 0.006895, a typed 1.379 is tested and stored as 200.
void ChangeTirePressure(frmGear& gear, bool& accepted) {
    SetCurrentLibIndex(gear);
    ProgramState& state = gear.State();
    const UnitSystem& u = state.Units;
    const std::string low = Format(50 * u.PressureFactor, u.PressureFormat);
    const std::string high = Format(500 * u.PressureFactor, u.PressureFormat);
    const std::string intro =
        "The current value of tire pressure for" + std::string(kCrLf) + "this aircraft is " +
        Format(state.CurrentGear.TirePressure * u.PressureFactor, u.PressureFormat) + " " +
        u.PressureUnit + "." + kTwoLines;
    Double v = 0;
    accepted = InputNumber(gear.DialogsUsed(), NewValueRange(intro, low, high),
                           "Changing Tire Pressure", v);
    if (!accepted) return;
    const double held = v / u.PressureFactor;
    // Tested after the division, in single precision, so that a limit typed in display units is
    // not turned away for a rounding error in its last digits.
    if (!WithinSingle(held, 50, 500)) {
        Refuse(gear, "Tire pressure cannot be less than " + low + kCrLf + "or greater than " +
                         high + "." + kRetained);
        accepted = false;
        return;
    }
    state.CurrentGear.TirePressure = held;
}

// Stores the ratio alone. Scaling the coverages to the new ratio is left to grdParms_Click, which
// has kept the previous one; a caller that used this editor directly would have to do that itself.
void ChangePassToTrafficCycle(frmGear& gear, bool& accepted) {
    SetCurrentLibIndex(gear);
    EvaluationParametersRecord& ev = gear.State().EvaluationParameters;
    const std::string nl = kCrLf;
    const std::string prompt =
        "Enter a value for the Pass to Traffic Cycle" + nl +
        "Ratio (P/TC) in the range: " + Format(0.01, "#,###,##0.0") + " to " +
        Format(10, "#,###,##0.0") + "." + kTwoLines + "P/TC values should be selected according" +
        nl + "to the operational conditions given below" + nl +
        "except when performing a sensitivity analysis" + nl + "based on traffic." + kTwoLines +
        "Parallel taxiway with fuel loaded, P/TC = 1" + nl +
        "Parallel taxiway with no fuel loaded, P/TC = 2" + nl +
        "Central taxiway with fuel loaded, P/TC = 2" + nl +
        "Central taxiway with no fuel loaded, P/TC = 3" + kTwoLines + kCancelLine;
    EditInRange(gear, prompt, "Changing Pass to Traffic Cycle Ratio (P/TC)", 0.01, 10,
                BetweenRefusal("P/TC", Format(0.01, "0.0"), Format(10, "0.0")),
                ev.PassToTrafficCycle, accepted);
}

// The prompt quotes a fixed default, not the departures now in force. Only AnnualDepartures is
// written here; its grid row carries ChangeKind::Gear, so grdParms_Click calls
// ComputePassToCoverage after an accepted value.
void ChangeAnnualDepartures(frmGear& gear, bool& accepted) {
    SetCurrentLibIndex(gear);
    EvaluationParametersRecord& ev = gear.State().EvaluationParameters;
    const std::string intro = "The default value for annual departures is 1,200." + kTwoLines;
    EditInRange(gear, NewValueRange(intro, Format(1, "#,###,##0"), Format(1000000, "#,###,##0")),
                "Changing Annual Departures", 1, 1000000, DeparturesRefusal(), ev.AnnualDepartures,
                accepted);
}

namespace {

// The coverage editors: the typed value, then the departures and the other coverages from
// whichever value stands. A ratio of 0 (a gear without contact radius) leaves them alone.
void EditCoverages(frmGear& gear, bool flexible, bool& accepted) {
    SetCurrentLibIndex(gear);
    EvaluationParametersRecord& ev = gear.State().EvaluationParameters;
    // A reference to the edited field, so the formulas at the end read the new number after
    // acceptance and the old one after a refusal, without a separate case.
    Double& coverages = flexible ? ev.FlexibleCoverages : ev.RigidCoverages;
    const std::string pavement = flexible ? "flexible" : "rigid";
    const std::string intro = "The current value of coverages" + std::string(" on ") + pavement +
                              " pavement is " + Format(coverages, "#,##0") + "." + kTwoLines;
    const std::string heading = std::string("Enter a new value of ") +
                                (flexible ? "Flexible" : "Rigid") + " Coverages in the range:";
    const std::string prompt =
        RangePrompt(intro, heading, Format(1, "#,###,##0"), Format(1000000, "#,###,##0"));
    const std::string title =
        flexible ? "Changing Flexible Annual Departures" : "Changing Rigid Coverages";
    Double v = 0;
    accepted = InputNumber(gear.DialogsUsed(), prompt, title, v);
    if (!accepted) return;
    if (v < 1 || v > 1000000) {
        Refuse(gear, DeparturesRefusal());
        // No return here, unlike in the other editors: the dependent values are worked out again
        // from the coverages that stand, while accepted stays false.
        accepted = false;
    } else {
        coverages = v;
    }
    const double ratio = flexible ? ev.FlexiblePassToCoverage : ev.RigidPassToCoverage;
    const double other = flexible ? ev.RigidPassToCoverage : ev.FlexiblePassToCoverage;
    // Both values are divisors below. The typed coverages are already stored at this point, so
    // leaving here skips the dependent values but not the edit.
    if (ev.PassToTrafficCycle == 0 || other == 0) return;
    // Coverages times their own ratio give a common amount, from which both other values follow.
    // For 1,000 flexible coverages with ratios of 2 flexible and 4 rigid and a P/TC of 1, the
    // departures become 2 * 1000 / 20 / 1 = 100 and the rigid coverages 2 * 1000 / 4 = 500.
    ev.AnnualDepartures = ratio * coverages / 20 / ev.PassToTrafficCycle;
    (flexible ? ev.RigidCoverages : ev.FlexibleCoverages) = ratio * coverages / other;
}

}  // namespace

void ChangeFlexibleCoverages(frmGear& gear, bool& accepted) {
    EditCoverages(gear, true, accepted);
}

void ChangeRigidCoverages(frmGear& gear, bool& accepted) {
    EditCoverages(gear, false, accepted);
}

// The count is held as a Double like the other gear values, which lets it share EditInRange. It
// has no unit, and both 1 and 16 are allowed.
void ChangeNMainGears(frmGear& gear, bool& accepted) {
    SetCurrentLibIndex(gear);
    CurrentGearRecord& g = gear.State().CurrentGear;
    const std::string intro = "The current number of main" + std::string(kCrLf) +
                              "gears for this aircraft is " + Format(g.NMainGears, "#,###,##0") +
                              "." + kTwoLines;
    EditInRange(gear, NewValueRange(intro, Format(1, "#,###,##0"), Format(16, "#,###,##0")),
                "Changing Number of Main Gears", 1, 16,
                BetweenRefusal("The number of main gears", Format(1, "0.00"), Format(16, "0.00")),
                g.NMainGears, accepted);
}

namespace {

// An editor whose refusal names one limit: below low or above high.
void EditWithOneSidedRefusals(frmGear& gear, const std::string& prompt, const std::string& title,
                              double low, double high, const std::string& belowText,
                              const std::string& aboveText, Double& typed, bool& accepted) {
    accepted = InputNumber(gear.DialogsUsed(), prompt, title, typed);
    if (!accepted) return;
    if (typed < low || typed > high) {
        // One of the limits is known to be broken here, so a number that is not below low must be
        // above high. Both texts end with their own full stop before kRetained adds its blank
        // line.
        Refuse(gear, (typed < low ? belowText : aboveText) + kRetained);
        accepted = false;
    }
}

}  // namespace

// Works on the subgrade, which does not depend on the chosen aircraft, so CurrentLibIndex is left
// as it is. CBR has no unit and is stored as typed.
void ChangeCBR(frmGear& gear, bool& accepted) {
    const std::string format = "#,###,##0.00";
    Double v = 0;
    EditWithOneSidedRefusals(
        gear,
        RangePrompt("", "Enter a new value of CBR in the range:", Format(1, format),
                    Format(80, format)),
        "Changing CBR", 1, 80, "CBR cannot be less than " + Format(1, "0.00") + ".",
        "CBR cannot be greater than " + Format(80, "0.00") + ".", v, accepted);
    if (accepted) gear.State().EvaluationParameters.SubgradeCBR = v;
}

void ChangeKValue(frmGear& gear, bool& accepted) {
    ProgramState& state = gear.State();
    const UnitSystem& u = state.Units;
    // The limits are converted to display units once and serve both the texts and the test. The
    // typed number is compared as it stands and divided by the factor only when it is stored.
    const double low = 10 * u.ModulusFactor;
    const double high = 1000 * u.ModulusFactor;
    const std::string lowText = Format(low, u.ModulusFormat);
    const std::string highText = Format(high, u.ModulusFormat);
    Double v = 0;
    EditWithOneSidedRefusals(
        gear, RangePrompt("", "Enter a new k value in the range:", lowText, highText),
        "Changing k Value", low, high, "k value cannot be less than " + lowText + ".",
        "k value cannot be greater than " + highText + ".", v, accepted);
    if (accepted) state.EvaluationParameters.SubgradeK = v / u.ModulusFactor;
}

// Keeps two forms of the number: English units in the state, the typed display units in the text
// box. With a LengthFactor of 2.54 the limits are 0.254 and 660.4, and a typed 25.4 is stored as
// 10 and shown as 25.40.
void ChangeEvaluationThickness(frmGear& gear, bool& accepted) {
    ProgramState& state = gear.State();
    const UnitSystem& u = state.Units;
    const double low = 0.1 * u.LengthFactor;
    const double high = 260 * u.LengthFactor;
    const std::string lowText = Format(low, u.LengthFormat);
    const std::string highText = Format(high, u.LengthFormat);
    Double v = 0;
    EditWithOneSidedRefusals(
        gear,
        RangePrompt("", "Enter a value for evaluation thickness in the range ",
                    lowText + " " + u.LengthUnit, highText + " " + u.LengthUnit),
        "Changing Evaluation Thickness", low, high,
        "Evaluation thickness cannot be less than " + lowText + ".",
        "Evaluation thickness cannot be greater than " + highText + ".", v, accepted);
    if (!accepted) return;
    state.EvaluationParameters.EvaluationThickness = v / u.LengthFactor;
    // Takes v and not the stored field, which would need the factor again. The box is reached only
    // after acceptance, so a refused entry leaves its old text in place.
    gear.txtEvaluationThickness.SetText(Format(v, "0.00"));
}

// Has no unit and does not depend on the selected aircraft, so neither a conversion nor
// SetCurrentLibIndex is needed.
void ChangeRigidCutoff(frmGear& gear, bool& accepted) {
    EvaluationParametersRecord& ev = gear.State().EvaluationParameters;
    const std::string intro = "The default value for rigid cutoff is " + Format(3, "0.00") + kCrLf +
                              "to comply with the ICAO standard." + kTwoLines;
    EditInRange(gear, NewValueRange(intro, Format(0.1, "#,###,##0.0"), Format(100, "#,###,##0")),
                "Changing Rigid Cutoff", 0.1, 100,
                BetweenRefusal("Rigid cutoff", Format(0.1, "0.000"), Format(100, "0.000")),
                ev.RigidCutoff, accepted);
}

void ChangeConcreteStrength(frmGear& gear, bool& accepted) {
    ProgramState& state = gear.State();
    const UnitSystem& u = state.Units;
    // Brings a strength from the stored unit to display text, so that the default, the recommended
    // range and the limits are all shown in the unit in which the user types.
    const auto shown = [&u](double psi) {
        return Format(psi * u.PressureFactor, u.PressureFormat);
    };
    const std::string unit = " " + u.PressureUnit;
    // The recommended 500 to 900 is advice in the text only; the test below accepts 200 to 2000.
    const std::string intro =
        "The default value for concrete strength is " + shown(650) + unit + "." + kTwoLines +
        "The KTA recommends a range of " + shown(500) + unit + " to " + shown(900) + unit +
        " for concrete flexural strength " +
        "when using this software. Concrete flexural strength outside this range " +
        "is not supported by the KTA and may lead to pavement thickness requirements " +
        "inconsistent with KTA design procedures. However, an input range has been " +
        "provided which will accomodate almost any type of structural concrete." + kTwoLines;
    Double v = 0;
    accepted = InputNumber(gear.DialogsUsed(), NewValueRange(intro, shown(200), shown(2000)),
                           "Changing Concrete Strength", v);
    if (!accepted) return;
    // Here the limits are brought to the typed unit, rather than the number to the stored one. The
    // division follows once the number has passed.
    if (v < 200 * u.PressureFactor || v > 2000 * u.PressureFactor) {
        Refuse(gear, BetweenRefusal("Concrete strength", shown(200), shown(2000)));
        accepted = false;
        return;
    }
    state.EvaluationParameters.ConcreteFlexStrength = v / u.PressureFactor;
}

namespace {

// Tells grdParms_Click what must follow an accepted edit: Gear recomputes the pass-to-coverage
// ratios, PassToTraffic rescales the coverages, Cutoff spares the flexible results, and Strength
// clears all results with no further step.
enum class ChangeKind { Gear, PassToTraffic, Cutoff, Strength };

// The editor of a parameter-grid row, when the row has one under the present conditions.
using Editor = void (*)(frmGear&, bool&);
// The default value means that the row cannot be edited; a null editor makes the click handler
// return before it touches anything.
struct RowEditor {
    Editor editor = nullptr;
    ChangeKind kind = ChangeKind::Gear;
};

// Compares with row numbers kept in the UI state, not with constants. A row that matches none of
// them gets the empty RowEditor.
RowEditor EditorForRow(const ProgramState& state, int row) {
    const UiState& ui = state.Ui;
    const bool acn = state.ComputationModes.ACNMode;
    const bool external =
        state.AircraftLibrary.GroupName[state.Ui.CurrentGroup] == "External Library";
    if (row == ui.RowGrossWeight) return {ChangeGrossWeight, ChangeKind::Gear};
    if (row == ui.RowPcntOnMainGears) return {ChangePcntOnMainGears, ChangeKind::Gear};
    if (row == ui.RowNMainGears) return {ChangeNMainGears, ChangeKind::Gear};
    if (row == ui.RowTirePressure) {
        // Tire pressure can be edited only while the current group is the external library; in
        // other groups a click on the row does nothing.
        return {external ? ChangeTirePressure : nullptr, ChangeKind::Gear};
    }
    if (row == ui.RowPassToTrafficCycle) {
        return {acn ? nullptr : ChangePassToTrafficCycle, ChangeKind::PassToTraffic};
    }
    // The traffic rows have no editor in ACN mode. Naming no kind leaves the default Gear, so
    // changed departures or coverages also lead to ComputePassToCoverage.
    if (row == ui.RowAnnualDepartures) return {acn ? nullptr : ChangeAnnualDepartures};
    if (row == ui.RowFlexibleCoverages) return {acn ? nullptr : ChangeFlexibleCoverages};
    if (row == ui.RowRigidCoverages) return {acn ? nullptr : ChangeRigidCoverages};
    if (row == ui.RowRigidCutoff) return {ChangeRigidCutoff, ChangeKind::Cutoff};
    if (row == ui.RowConcreteFlexStrength) return {ChangeConcreteStrength, ChangeKind::Strength};
    return {};
}

}  // namespace

// Ignores clicks while either computation runs, since an edit would change its inputs under way.
// After acceptance the old results are zeroed before the output grid is refilled, so that it does
// not show numbers that belong to the former value.
void frmGear::grdParms_Click() {
    if (state_.RunControl.FlexibleComputing || state_.RunControl.RigidComputing) return;
    const RowEditor chosen = EditorForRow(state_, grdParms.Row());
    if (!chosen.editor) return;
    EvaluationParametersRecord& ev = state_.EvaluationParameters;
    // Has to be read before the editor runs, because the editor overwrites the ratio and the
    // rescaling below needs both.
    const double oldRatio = ev.PassToTrafficCycle;
    bool accepted = false;
    chosen.editor(*this, accepted);
    if (!accepted) return;

    PavementResultsRecord& res = state_.PavementResults;
    // The four result slots are counted from 1; slot 0 is not touched.
    for (int k = 1; k <= 4; ++k) {
        res.KResult[k] = 0;
        res.RigidThicknessResult[k] = 0;
        res.RigidACNResult[k] = 0;
        // The cutoff concerns rigid pavements only.
        if (chosen.kind != ChangeKind::Cutoff) {
            res.CBRResult[k] = 0;
            res.FlexibleThicknessResult[k] = 0;
            res.FlexibleACNResult[k] = 0;
        }
    }
    state_.RigidReferenceWheel = 0;
    FillOutputGrid();
    if (chosen.kind == ChangeKind::Gear) {
        ComputePassToCoverage(state_, *this);
    } else if (chosen.kind == ChangeKind::PassToTraffic && oldRatio != 0) {
        // Coverages grow in proportion to the ratio: 1,000 coverages at a P/TC of 1 become 2,000
        // when it is changed to 2. An old ratio of 0 would be a division by zero, so the coverages
        // then stay as they are.
        ev.FlexibleCoverages = ev.FlexibleCoverages * ev.PassToTrafficCycle / oldRatio;
        ev.RigidCoverages = ev.RigidCoverages * ev.PassToTrafficCycle / oldRatio;
    }
    PlotGear();
}

void frmGear::grdOutput_Click() {
    if (state_.RunControl.FlexibleComputing || state_.RunControl.RigidComputing) return;
    // Only the top row, outside ACN mode, holds inputs: column 1 the CBR and column 4 the k value.
    // Other cells are ignored.
    if (state_.ComputationModes.ACNMode || grdOutput.Row() != 0) return;
    PavementResultsRecord& res = state_.PavementResults;
    bool accepted = false;
    if (grdOutput.Col() == 1) {
        ChangeCBR(*this, accepted);
        if (!accepted) return;
        // CBR enters the flexible side only, so the rigid results stay. The k value branch does
        // the reverse and also resets the rigid reference wheel.
        for (int k = 1; k <= 4; ++k) {
            res.CBRResult[k] = 0;
            res.FlexibleThicknessResult[k] = 0;
            res.FlexibleACNResult[k] = 0;
        }
    } else if (grdOutput.Col() == 4) {
        ChangeKValue(*this, accepted);
        if (!accepted) return;
        SetUpParmsAndOutputGrids();
        for (int k = 1; k <= 4; ++k) {
            res.KResult[k] = 0;
            res.RigidThicknessResult[k] = 0;
            res.RigidACNResult[k] = 0;
        }
        state_.RigidReferenceWheel = 0;
    } else {
        return;
    }
    FillOutputGrid();
    PlotGear();
}

// Not refused during a computation: the box has no such guard.
void frmGear::txtEvaluationThickness_Click() {
    // Only fills the editor's parameter. By the time the editor returns it has already updated
    // both the state and the box.
    bool accepted = false;
    ChangeEvaluationThickness(*this, accepted);
}

}  // namespace torvel
