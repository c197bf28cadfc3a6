// The single-value editors: InputNumber, the prompt, title, limits and refusal of every
// editor in both unit systems, and the click handlers of the two grids and of the
// evaluation-thickness box with the results they clear.
#include <gtest/gtest.h>

#include <functional>

#include "common/program_fixture.h"
#include "gui/gui_helpers.h"
#include "ui/parameter_editors.h"

namespace torvel {
namespace {

using testing::ProgramTest;
using testing::ScriptedDialogs;

using Editor = void (*)(frmGear&, bool&);
using Reader = std::function<double(const ProgramState&)>;

// Closes the prompts of all editors here except the gross load's. This string and the next must
// stay above the tables that use them: objects at namespace scope in one source file are
// initialized in the order of their definition, and a table placed earlier would read a string not
// yet constructed.
const std::string kCancel = "\r\n\r\nClick Cancel at any time to retain the old value.";
// Closes the range refusals, again except the gross load's, which has a last sentence of its own.
const std::string kRetained = "\r\n\r\nThe old value has been retained.";

// Three outcomes are told apart: a number is stored, an empty answer returns false in silence, and
// other text returns false after one message. Grouping commas, surrounding blanks and exponents
// count as part of a number, so " -3.5E2 " gives -350, while the blank inside "12 3" makes it
// invalid.
TEST(InputNumberTest, NumbersAreTakenAndAnythingElseIsRefusedOnce) {
    struct Case {
        const char* answer;
        bool accepted;
        // What the variable holds afterwards. It starts at 7, so 7 in a refused case means that it
        // was not touched.
        double value;
        bool message;
    };
    const Case cases[] = {{"1,200", true, 1200, false}, {" -3.5E2 ", true, -350, false},
                          {"0.25", true, 0.25, false},  {"", false, 7, false},
                          {"abc", false, 7, true},      {"12 3", false, 7, true}};
    for (const Case& c : cases) {
        // A new script for each case, so that the list of shown boxes starts empty and its indices
        // below refer to this case alone.
        ScriptedDialogs dialogs;
        dialogs.AnswerInput(c.answer);
        Double value = 7;
        EXPECT_EQ(InputNumber(dialogs, "Prompt", "Title", value), c.accepted) << c.answer;
        EXPECT_EQ(value, c.value) << c.answer;
        // The input box always counts as one, and the refusal adds the second. This has to be an
        // ASSERT, since the lines below index into the list.
        ASSERT_EQ(dialogs.shown.size(), c.message ? 2u : 1u);
        EXPECT_EQ(dialogs.shown[0].text, "Prompt");
        EXPECT_EQ(dialogs.shown[0].title, "Title");
        EXPECT_EQ(dialogs.shown[0].defaultText, "");
        if (c.message) {
            EXPECT_EQ(dialogs.shown[1].title, "Incorrect Data Entry");
            // The message repeats the answer as it was typed.
            EXPECT_EQ(dialogs.shown[1].text, std::string(c.answer) +
                                                 " was entered.\r\nIt is not a valid number."
                                                 "\r\n\r\nPlease retry.");
            EXPECT_EQ(dialogs.shown[1].buttons, MsgButtons::OK);
        }
    }
}

// The current aircraft is "Test Single": 60,000 lb, 2 main gears, 95 %, one tire of 120 psi.
class EditorTest : public ProgramTest {
protected:
    void SetUp() override {
        StartWithThreeAircraft();
        // Replaces the coverages that came with the aircraft by fixed numbers the tables can
        // quote. The fraction also shows the rounding in the prompt: 12345.6 is displayed as
        // 12,346, while a refused entry must leave 12345.6 itself in place.
        state->EvaluationParameters.FlexibleCoverages = 12345.6;
        state->EvaluationParameters.RigidCoverages = 54321;
    }
    // Changes the units of prompts and typed answers only. The state goes on holding pounds, psi,
    // pci and inches, which is why the expected values in the tables are in English units even for
    // metric cases.
    void UseMetric(bool metric) { gear->chkUnitsConversion.SetValue(metric ? 1 : 0); }
    // Runs the editor with one typed answer; the accepted flag.
    bool Edit(Editor editor, const std::string& answer) {
        // Drops the boxes of earlier calls, so that a test can run several edits and still count
        // from zero after each one.
        dialogs.shown.clear();
        // Queued before the editor starts, because the editor asks for its input before it
        // returns.
        dialogs.AnswerInput(answer);
        // Starts as true so that a false result can only have been written by the editor itself.
        bool accepted = true;
        editor(*gear, accepted);
        return accepted;
    }
};

struct PromptCase {
    // Becomes the last part of the test name, so it must be unique in its table and made of
    // letters, digits or underscores, as GoogleTest requires of parameter names.
    const char* label;
    Editor editor;
    bool metric;
    const char* title;
    // The whole text of the input box, compared character for character, including line breaks and
    // digit grouping.
    std::string prompt;
};

// Shared by the English and metric strength prompts. It starts with a blank because it continues
// the sentence that ends in the recommended range, and it ends with an empty line because the
// input range follows.
const std::string kConcreteNote =
    " for concrete flexural strength when using this software. Concrete flexural strength "
    "outside this range is not supported by the KTA and may lead to pavement thickness "
    "requirements inconsistent with KTA design procedures. However, an input range has been "
    "provided which will accomodate almost any type of structural concrete.\r\n\r\n";

// Limits are held in English units and converted for display. Gross load takes its limits from the
// aircraft: 0.1 and 10 times 60,000 lb give 6,000 and 600,000, and in metric 60,000 / 2204.6225 =
// 27.216 tonnes gives 2.722 and 272.155. The others are fixed: 50 psi x 6.894757 = 344.7 is shown
// as 345 kPa, and 260 in x 25.4 as 6,604.0 mm. A limit can lose digits on the way: the lower limit
// of P/TC is 0.01 but reads 0.0.
const PromptCase kPrompts[] = {
    {"GrossWeight", ChangeGrossWeight, false, "Changing Aircraft Gross Load",
     "The default value of gross load for\r\nthis aircraft is 60,000 lbs.\r\n\r\n"
     "Enter a new value in the range:\r\n\r\n6,000 to 600,000."},
    {"GrossWeightMetric", ChangeGrossWeight, true, "Changing Aircraft Gross Load",
     "The default value of gross load for\r\nthis aircraft is 27.216 tonnes.\r\n\r\n"
     "Enter a new value in the range:\r\n\r\n2.722 to 272.155."},
    {"Percent", ChangePcntOnMainGears, false, "Changing Percent on Main Gears",
     "The current value of percent gross weight on\r\nall of the main gears for this aircraft is "
     "95.00.\r\n\r\nEnter a new value in the range:\r\n\r\n5.00 to 100.00." +
         kCancel},
    {"TirePressure", ChangeTirePressure, false, "Changing Tire Pressure",
     "The current value of tire pressure for\r\nthis aircraft is 120.0 psi.\r\n\r\n"
     "Enter a new value in the range:\r\n\r\n50.0 to 500.0." +
         kCancel},
    {"TirePressureMetric", ChangeTirePressure, true, "Changing Tire Pressure",
     "The current value of tire pressure for\r\nthis aircraft is 827 kPa.\r\n\r\n"
     "Enter a new value in the range:\r\n\r\n345 to 3,447." +
         kCancel},
    {"PassToTraffic", ChangePassToTrafficCycle, false,
     "Changing Pass to Traffic Cycle Ratio (P/TC)",
     "Enter a value for the Pass to Traffic Cycle\r\nRatio (P/TC) in the range: 0.0 to 10.0."
     "\r\n\r\nP/TC values should be selected according\r\nto the operational conditions given "
     "below\r\nexcept when performing a sensitivity analysis\r\nbased on traffic.\r\n\r\n"
     "Parallel taxiway with fuel loaded, P/TC = 1\r\nParallel taxiway with no fuel loaded, "
     "P/TC = 2\r\nCentral taxiway with fuel loaded, P/TC = 2\r\nCentral taxiway with no fuel "
     "loaded, P/TC = 3" +
         kCancel},
    {"Departures", ChangeAnnualDepartures, false, "Changing Annual Departures",
     "The default value for annual departures is 1,200.\r\n\r\n"
     "Enter a new value in the range:\r\n\r\n1 to 1,000,000." +
         kCancel},
    {"FlexibleCoverages", ChangeFlexibleCoverages, false, "Changing Flexible Annual Departures",
     "The current value of coverages on flexible pavement is 12,346.\r\n\r\n"
     "Enter a new value of Flexible Coverages in the range:\r\n\r\n1 to 1,000,000." +
         kCancel},
    {"RigidCoverages", ChangeRigidCoverages, false, "Changing Rigid Coverages",
     "The current value of coverages on rigid pavement is 54,321.\r\n\r\n"
     "Enter a new value of Rigid Coverages in the range:\r\n\r\n1 to 1,000,000." +
         kCancel},
    {"MainGears", ChangeNMainGears, false, "Changing Number of Main Gears",
     "The current number of main\r\ngears for this aircraft is 2.\r\n\r\n"
     "Enter a new value in the range:\r\n\r\n1 to 16." +
         kCancel},
    {"CBR", ChangeCBR, false, "Changing CBR",
     "Enter a new value of CBR in the range:\r\n\r\n1.00 to 80.00." + kCancel},
    {"K", ChangeKValue, false, "Changing k Value",
     "Enter a new k value in the range:\r\n\r\n10.0 to 1,000.0." + kCancel},
    {"KMetric", ChangeKValue, true, "Changing k Value",
     "Enter a new k value in the range:\r\n\r\n2.7 to 271.4." + kCancel},
    {"Thickness", ChangeEvaluationThickness, false, "Changing Evaluation Thickness",
     "Enter a value for evaluation thickness in the range \r\n\r\n0.10 in to 260.00 in." + kCancel},
    {"ThicknessMetric", ChangeEvaluationThickness, true, "Changing Evaluation Thickness",
     "Enter a value for evaluation thickness in the range \r\n\r\n2.5 mm to 6,604.0 mm." + kCancel},
    {"Cutoff", ChangeRigidCutoff, false, "Changing Rigid Cutoff",
     "The default value for rigid cutoff is 3.00\r\nto comply with the ICAO standard.\r\n\r\n"
     "Enter a new value in the range:\r\n\r\n0.1 to 100." +
         kCancel},
    {"Strength", ChangeConcreteStrength, false, "Changing Concrete Strength",
     "The default value for concrete strength is 650.0 psi.\r\n\r\nThe KTA recommends a range "
     "of 500.0 psi to 900.0 psi" +
         kConcreteNote + "Enter a new value in the range:\r\n\r\n200.0 to 2,000.0." + kCancel},
    {"StrengthMetric", ChangeConcreteStrength, true, "Changing Concrete Strength",
     "The default value for concrete strength is 4,482 kPa.\r\n\r\nThe KTA recommends a range "
     "of 3,447 kPa to 6,205 kPa" +
         kConcreteNote + "Enter a new value in the range:\r\n\r\n1,379 to 13,790." + kCancel},
};

class EditorPromptTest : public EditorTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(EditorPromptTest, ShowsTheValueAndTheRangeInDisplayUnits) {
    const PromptCase& c = GetParam();
    // The units must be set before the editor runs, since it builds its prompt from them.
    UseMetric(c.metric);
    // An empty answer cancels the editor, so the prompt is the only box shown and nothing is
    // stored.
    EXPECT_FALSE(Edit(c.editor, ""));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, c.title);
    EXPECT_EQ(dialogs.shown[0].text, c.prompt);
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorPromptTest, ::testing::ValuesIn(kPrompts),
                         [](const auto& info) { return std::string(info.param.label); });

// One typed answer and its outcome. For a refused answer the expected value is the one held before
// the edit, such as 60,000 for the gross load or 0 for a CBR that has not been entered.
struct ValueCase {
    const char* label;
    Editor editor;
    bool metric;
    const char* answer;
    bool accepted;
    // A function and not a member pointer, because the values live in two different records, the
    // current gear and the evaluation parameters.
    Reader read;
    double expected;      // held value afterwards [English units]
    std::string refusal;  // the refusal box, empty when none
};

// This and the next functions return a reader that is given the state when it is called. The table
// is built before any test has a program, so it cannot refer to the state itself.
Reader Gross() {
    return [](const ProgramState& s) { return s.CurrentGear.GrossWeight; };
}
Reader Percent() {
    return [](const ProgramState& s) { return s.CurrentGear.PcntOnMainGears; };
}
Reader Pressure() {
    return [](const ProgramState& s) { return s.CurrentGear.TirePressure; };
}
// Read as a double like the rest, because the number of gears need not be whole: 2.5 is accepted
// and kept.
Reader Gears() {
    return [](const ProgramState& s) { return s.CurrentGear.NMainGears; };
}
// One reader for any Double field of the evaluation parameters. The member pointer is captured by
// value, since the lambda lives on in the table after this call has returned.
Reader Eval(Double EvaluationParametersRecord::*field) {
    return [field](const ProgramState& s) { return s.EvaluationParameters.*field; };
}

// This refusal names the factors and the default load, not the resulting limits as the prompt
// does, so 6,000 and 600,000 do not appear in it.
const std::string kGrossRefusal =
    "Gross load cannot be less than 0.10 x 60,000\r\nor greater than 10.00 x 60,000.\r\n\r\n"
    "The old value of gross load has been selected.";
// Used by the departures editor and by both coverage editors, whose refusals carry the same text.
// Unlike the prompts, it prints the limits without grouping and with three decimals.
const std::string kDeparturesRefusal =
    "Annual Departures cannot be less than 1.000\r\nor greater than 1000000.000." + kRetained;

const ValueCase kValues[] = {
    {"GrossAtTenTimes", ChangeGrossWeight, false, "600000", true, Gross(), 600000, ""},
    {"GrossAtATenth", ChangeGrossWeight, false, "6,000", true, Gross(), 6000, ""},
    {"GrossAbove", ChangeGrossWeight, false, "600600", false, Gross(), 60000, kGrossRefusal},
    {"GrossBelow", ChangeGrossWeight, false, "5999", false, Gross(), 60000, kGrossRefusal},
    {"GrossMetric", ChangeGrossWeight, true, "30", true, Gross(), 30 * 2204.6225, ""},
    {"GrossMetricAbove", ChangeGrossWeight, true, "273", false, Gross(), 60000,
     "Gross load cannot be less than 0.10 x 27.216\r\nor greater than 10.00 x 27.216.\r\n\r\n"
     "The old value of gross load has been selected."},
    {"Percent", ChangePcntOnMainGears, false, "100", true, Percent(), 100, ""},
    {"PercentAbove", ChangePcntOnMainGears, false, "100.01", false, Percent(), 95,
     "Percent gross weight cannot be less than 5.00\r\nor greater than 100.00." + kRetained},
    {"PercentBelow", ChangePcntOnMainGears, false, "4.99", false, Percent(), 95,
     "Percent gross weight cannot be less than 5.00\r\nor greater than 100.00." + kRetained},
    {"Pressure", ChangeTirePressure, false, "500", true, Pressure(), 500, ""},
    {"PressureAbove", ChangeTirePressure, false, "500.01", false, Pressure(), 120,
     "Tire pressure cannot be less than 50.0\r\nor greater than 500.0." + kRetained},
    {"PressureBelow", ChangeTirePressure, false, "49.9", false, Pressure(), 120,
     "Tire pressure cannot be less than 50.0\r\nor greater than 500.0." + kRetained},
    {"PressureMetric", ChangeTirePressure, true, "1000", true, Pressure(), 1000 / 6.894757, ""},
    {"PressureMetricAbove", ChangeTirePressure, true, "3448", false, Pressure(), 120,
     "Tire pressure cannot be less than 345\r\nor greater than 3,447." + kRetained},
    {"PassToTraffic", ChangePassToTrafficCycle, false, "2", true,
     Eval(&EvaluationParametersRecord::PassToTrafficCycle), 2, ""},
    {"PassToTrafficAtLimit", ChangePassToTrafficCycle, false, "0.01", true,
     Eval(&EvaluationParametersRecord::PassToTrafficCycle), 0.01, ""},
    {"PassToTrafficBelow", ChangePassToTrafficCycle, false, "0.005", false,
     Eval(&EvaluationParametersRecord::PassToTrafficCycle), 1,
     "P/TC cannot be less than 0.0\r\nor greater than 10.0." + kRetained},
    {"PassToTrafficAbove", ChangePassToTrafficCycle, false, "10.5", false,
     Eval(&EvaluationParametersRecord::PassToTrafficCycle), 1,
     "P/TC cannot be less than 0.0\r\nor greater than 10.0." + kRetained},
    {"Departures", ChangeAnnualDepartures, false, "1,200", true,
     Eval(&EvaluationParametersRecord::AnnualDepartures), 1200, ""},
    {"DeparturesAbove", ChangeAnnualDepartures, false, "1000001", false,
     Eval(&EvaluationParametersRecord::AnnualDepartures), 1200, kDeparturesRefusal},
    {"DeparturesBelow", ChangeAnnualDepartures, false, "0.5", false,
     Eval(&EvaluationParametersRecord::AnnualDepartures), 1200, kDeparturesRefusal},
    {"FlexibleCoverages", ChangeFlexibleCoverages, false, "20000", true,
     Eval(&EvaluationParametersRecord::FlexibleCoverages), 20000, ""},
    {"FlexibleCoveragesAbove", ChangeFlexibleCoverages, false, "2000000", false,
     Eval(&EvaluationParametersRecord::FlexibleCoverages), 12345.6, kDeparturesRefusal},
    {"RigidCoverages", ChangeRigidCoverages, false, "1000000", true,
     Eval(&EvaluationParametersRecord::RigidCoverages), 1000000, ""},
    {"RigidCoveragesBelow", ChangeRigidCoverages, false, "0", false,
     Eval(&EvaluationParametersRecord::RigidCoverages), 54321, kDeparturesRefusal},
    {"MainGears", ChangeNMainGears, false, "2.5", true, Gears(), 2.5, ""},
    {"MainGearsAbove", ChangeNMainGears, false, "16.5", false, Gears(), 2,
     "The number of main gears cannot be less than 1.00\r\nor greater than 16.00." + kRetained},
    {"MainGearsBelow", ChangeNMainGears, false, "0", false, Gears(), 2,
     "The number of main gears cannot be less than 1.00\r\nor greater than 16.00." + kRetained},
    {"CBR", ChangeCBR, false, "8", true, Eval(&EvaluationParametersRecord::SubgradeCBR), 8, ""},
    {"CBRBelow", ChangeCBR, false, "0.5", false, Eval(&EvaluationParametersRecord::SubgradeCBR), 0,
     "CBR cannot be less than 1.00." + kRetained},
    {"CBRAbove", ChangeCBR, false, "81", false, Eval(&EvaluationParametersRecord::SubgradeCBR), 0,
     "CBR cannot be greater than 80.00." + kRetained},
    {"K", ChangeKValue, false, "200", true, Eval(&EvaluationParametersRecord::SubgradeK), 200, ""},
    {"KBelow", ChangeKValue, false, "9", false, Eval(&EvaluationParametersRecord::SubgradeK), 0,
     "k value cannot be less than 10.0." + kRetained},
    {"KAbove", ChangeKValue, false, "1001", false, Eval(&EvaluationParametersRecord::SubgradeK), 0,
     "k value cannot be greater than 1,000.0." + kRetained},
    // 100 MN/m^3 is about 368.4 pci.
    {"KMetric", ChangeKValue, true, "100", true, Eval(&EvaluationParametersRecord::SubgradeK),
     100 / 0.27144716, ""},
    {"KMetricBelow", ChangeKValue, true, "2.7", false, Eval(&EvaluationParametersRecord::SubgradeK),
     0, "k value cannot be less than 2.7." + kRetained},
    {"KMetricAbove", ChangeKValue, true, "272", false, Eval(&EvaluationParametersRecord::SubgradeK),
     0, "k value cannot be greater than 271.4." + kRetained},
    {"Thickness", ChangeEvaluationThickness, false, "10", true,
     Eval(&EvaluationParametersRecord::EvaluationThickness), 10, ""},
    {"ThicknessBelow", ChangeEvaluationThickness, false, "0.09", false,
     Eval(&EvaluationParametersRecord::EvaluationThickness), 0,
     "Evaluation thickness cannot be less than 0.10." + kRetained},
    {"ThicknessAbove", ChangeEvaluationThickness, false, "261", false,
     Eval(&EvaluationParametersRecord::EvaluationThickness), 0,
     "Evaluation thickness cannot be greater than 260.00." + kRetained},
    {"ThicknessMetric", ChangeEvaluationThickness, true, "254", true,
     Eval(&EvaluationParametersRecord::EvaluationThickness), 10, ""},
    {"ThicknessMetricBelow", ChangeEvaluationThickness, true, "2.5", false,
     Eval(&EvaluationParametersRecord::EvaluationThickness), 0,
     "Evaluation thickness cannot be less than 2.5." + kRetained},
    {"Cutoff", ChangeRigidCutoff, false, "2.5", true,
     Eval(&EvaluationParametersRecord::RigidCutoff), 2.5, ""},
    {"CutoffBelow", ChangeRigidCutoff, false, "0.09", false,
     Eval(&EvaluationParametersRecord::RigidCutoff), 3,
     "Rigid cutoff cannot be less than 0.100\r\nor greater than 100.000." + kRetained},
    {"CutoffAbove", ChangeRigidCutoff, false, "101", false,
     Eval(&EvaluationParametersRecord::RigidCutoff), 3,
     "Rigid cutoff cannot be less than 0.100\r\nor greater than 100.000." + kRetained},
    {"Strength", ChangeConcreteStrength, false, "700", true,
     Eval(&EvaluationParametersRecord::ConcreteFlexStrength), 700, ""},
    {"StrengthBelow", ChangeConcreteStrength, false, "199", false,
     Eval(&EvaluationParametersRecord::ConcreteFlexStrength), 650,
     "Concrete strength cannot be less than 200.0\r\nor greater than 2,000.0." + kRetained},
    {"StrengthMetric", ChangeConcreteStrength, true, "4500", true,
     Eval(&EvaluationParametersRecord::ConcreteFlexStrength), 4500 / 6.894757, ""},
    {"StrengthMetricBelow", ChangeConcreteStrength, true, "1378", false,
     Eval(&EvaluationParametersRecord::ConcreteFlexStrength), 650,
     "Concrete strength cannot be less than 1,379\r\nor greater than 13,790." + kRetained},
};

class EditorValueTest : public EditorTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(EditorValueTest, StoresAValueInRangeAndRefusesOneOutside) {
    const ValueCase& c = GetParam();
    UseMetric(c.metric);
    EXPECT_EQ(Edit(c.editor, c.answer), c.accepted);
    // The tolerance grows with the expected value to allow for the unit conversion: about 0.00007
    // for the 66,138.675 lb of 30 tonnes. The floor of 1.0 keeps it at 1e-9 when the expected
    // value is 0 or small, where a purely relative tolerance would vanish.
    EXPECT_NEAR(c.read(*state), c.expected, 1e-9 * std::max(1.0, c.expected));
    // Holds message boxes only. The input box that every edit opens is not among them, so an
    // accepted value leaves this list empty.
    const auto messages = Messages();
    if (c.refusal.empty()) {
        EXPECT_TRUE(messages.empty());
    } else {
        // Stops the test here when the box is missing, because the next lines read the first
        // element.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "");
        EXPECT_EQ(messages[0].buttons, MsgButtons::OK);
        EXPECT_EQ(messages[0].text, c.refusal);
    }
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorValueTest, ::testing::ValuesIn(kValues),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(EditorTest, EveryEditorIgnoresANonNumericAnswerAndCancel) {
    // A copy, taken before the loop. A reference would follow the edits, and the comparisons at
    // the end would then compare the record with itself.
    const EvaluationParametersRecord before = state->EvaluationParameters;
    const double weight = state->CurrentGear.GrossWeight;
    // The prompt table serves here as the list of editors. Its metric column is not applied, so
    // the editors that appear twice run in English units both times.
    for (const PromptCase& c : kPrompts) {
        SCOPED_TRACE(c.label);
        EXPECT_FALSE(Edit(c.editor, "twelve"));
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].title, "Incorrect Data Entry");
        EXPECT_EQ(Messages()[0].text,
                  "twelve was entered.\r\nIt is not a valid number.\r\n\r\nPlease retry.");
        // The cancel comes after the refusal on purpose: Edit clears the boxes first, so the empty
        // list shows that cancelling adds no message of its own.
        EXPECT_FALSE(Edit(c.editor, ""));
        EXPECT_TRUE(Messages().empty());
    }
    const EvaluationParametersRecord& after = state->EvaluationParameters;
    // A number out of range makes the coverage editors recompute the departures and the other
    // coverages. Text that is not a number, or a cancel, must not even do that, so all three
    // values have to stand.
    EXPECT_EQ(after.AnnualDepartures, before.AnnualDepartures);
    EXPECT_EQ(after.FlexibleCoverages, before.FlexibleCoverages);
    EXPECT_EQ(after.RigidCoverages, before.RigidCoverages);
    EXPECT_EQ(after.SubgradeK, before.SubgradeK);
    EXPECT_EQ(after.EvaluationThickness, before.EvaluationThickness);
    EXPECT_EQ(state->CurrentGear.GrossWeight, weight);
}

TEST_F(EditorTest, MetricThicknessIsStoredInInchesAndShownAsTyped) {
    UseMetric(true);
    EXPECT_TRUE(Edit(ChangeEvaluationThickness, "254"));
    // 254 mm / 25.4 = 10 in. The comparison allows a few units in the last place, since the
    // division need not come out exact, and the box converts the stored inches back to 254.00.
    EXPECT_DOUBLE_EQ(state->EvaluationParameters.EvaluationThickness, 10);
    EXPECT_EQ(gear->txtEvaluationThickness.Text(), "254.00");
}

TEST_F(EditorTest, CoverageEditorsSetTheDeparturesAndTheOtherCoverages) {
    EvaluationParametersRecord& ev = state->EvaluationParameters;
    // The ratios are set by hand to give whole numbers. Both coverages stand for the same passes,
    // so flexible coverages x 4 must equal rigid coverages x 8: 20,000 x 4 = 80,000 = 10,000 x 8.
    // Departures are those passes divided by 20 and by the P/TC of 2.
    ev.FlexiblePassToCoverage = 4;
    ev.RigidPassToCoverage = 8;
    ev.PassToTrafficCycle = 2;
    // F = 20,000: departures 4 x 20000 / 20 / 2 = 2,000; rigid 4 x 20000 / 8 = 10,000.
    EXPECT_TRUE(Edit(ChangeFlexibleCoverages, "20000"));
    EXPECT_DOUBLE_EQ(ev.AnnualDepartures, 2000);
    EXPECT_DOUBLE_EQ(ev.RigidCoverages, 10000);
    // R = 4,000: flexible 8 x 4000 / 4 = 8,000; departures 8 x 4000 / 20 / 2 = 800.
    EXPECT_TRUE(Edit(ChangeRigidCoverages, "4000"));
    EXPECT_DOUBLE_EQ(ev.FlexibleCoverages, 8000);
    EXPECT_DOUBLE_EQ(ev.AnnualDepartures, 800);
    // A refused number still recomputes from the value that stands (F = 8,000).
    ev.AnnualDepartures = 1;
    // 0 is below the lower limit of 1, so it is refused and F stays at 8,000. The departures were
    // set to a wrong 1 just before, which makes the recomputation visible: 4 x 8000 / 20 / 2 =
    // 800, and rigid 4 x 8000 / 8 = 4,000 as before.
    EXPECT_FALSE(Edit(ChangeFlexibleCoverages, "0"));
    EXPECT_DOUBLE_EQ(ev.AnnualDepartures, 800);
    EXPECT_DOUBLE_EQ(ev.RigidCoverages, 4000);
}

// Clicks in the grids and the thickness box, as the user makes them.
class GridClickTest : public EditorTest {
protected:
    // Finds the cell by asking the grid about one pixel after another, row by row from the top
    // left, so the tests need no row heights or column widths. The first hit is the cell's upper
    // left pixel, and the click goes two pixels further in, away from the border. The click passes
    // through the widget and its handler, unlike Edit, which calls the editor directly.
    void ClickCell(Grid& grid, int row, int col) {
        for (int y = 0; y < grid.Widget()->height(); ++y) {
            for (int x = 0; x < grid.Widget()->width(); ++x) {
                // Filled in by CellAt. They start at -1, which matches no cell asked for here.
                int r = -1, c = -1;
                if (grid.CellAt(x, y, r, c) && r == row && c == col) {
                    testing::MouseClick(grid.Widget(), QPoint(x + 2, y + 2));
                    return;
                }
            }
        }
        // Reached when no pixel belongs to the cell. FAIL returns from this helper only, so the
        // calling test is marked as failed but runs on.
        FAIL() << "no cell " << row << ", " << col;
    }
    // Puts values other than zero into all four result rows, so that clearing them can be seen.
    // Queue the answer and click after this call, and call it again before each further check,
    // because an accepted change wipes one half or both.
    void FillResults() {
        PavementResultsRecord& res = state->PavementResults;
        for (int k = 1; k <= 4; ++k) {
            res.CBRResult[k] = 6;
            res.FlexibleThicknessResult[k] = 20;
            res.FlexibleACNResult[k] = 30;
            res.KResult[k] = 150;
            res.RigidThicknessResult[k] = 12;
            res.RigidACNResult[k] = 35;
        }
        // Set with the rigid results because it is cleared with them; 0 afterwards means that it
        // was reset.
        state->RigidReferenceWheel = 1;
    }
    // Row 4 stands for all four rows. The 20 here and the 12 below must match what FillResults
    // stores, or the results would seem to be cleared when they were not.
    bool FlexibleKept() const { return state->PavementResults.FlexibleThicknessResult[4] == 20; }
    bool RigidKept() const { return state->PavementResults.RigidThicknessResult[4] == 12; }
};

TEST_F(GridClickTest, ACutoffChangeKeepsTheFlexibleResults) {
    FillResults();
    // Must be queued before the click, because the handler opens the input box and finishes the
    // edit before ClickCell returns.
    dialogs.AnswerInput("2.5");
    ClickCell(gear->grdParms, state->Ui.RowRigidCutoff, 1);
    EXPECT_EQ(state->EvaluationParameters.RigidCutoff, 2.5);
    EXPECT_TRUE(FlexibleKept());
    // The cutoff enters only the rigid side, so the rigid results and the reference wheel go while
    // the flexible results remain valid.
    EXPECT_FALSE(RigidKept());
    EXPECT_EQ(state->RigidReferenceWheel, 0);
    EXPECT_EQ(gear->grdParms.TextMatrix(state->Ui.RowRigidCutoff, 1), "2.50");
}

TEST_F(GridClickTest, OtherAcceptedChangesClearBothResults) {
    struct Case {
        int row;
        const char* answer;
    };
    const UiState& ui = state->Ui;
    // The rows come from the UI state at run time, so the list is built here and not as a constant
    // table. Each answer lies inside its editor's range, since only an accepted change clears
    // results.
    for (const Case c : {Case{ui.RowGrossWeight, "70000"}, Case{ui.RowConcreteFlexStrength, "700"},
                         Case{ui.RowPassToTrafficCycle, "2"}, Case{ui.RowNMainGears, "3"}}) {
        SCOPED_TRACE(c.row);
        // Filled anew in each pass, because the pass before has cleared both halves.
        FillResults();
        dialogs.AnswerInput(c.answer);
        ClickCell(gear->grdParms, c.row, 1);
        EXPECT_FALSE(FlexibleKept());
        EXPECT_FALSE(RigidKept());
        // The grid must be redrawn too: clearing the stored results alone would leave old figures
        // on the screen.
        EXPECT_EQ(gear->grdOutput.TextMatrix(4, 2), "");
    }
    // A refused value clears nothing.
    FillResults();
    // 1 lb is far below a tenth of the aircraft's load, so the editor refuses it and the handler
    // must leave the results alone.
    dialogs.AnswerInput("1");
    ClickCell(gear->grdParms, ui.RowGrossWeight, 1);
    EXPECT_TRUE(FlexibleKept());
    EXPECT_TRUE(RigidKept());
}

TEST_F(GridClickTest, AGearChangeRecomputesTheCoveragesFromTheDepartures) {
    EvaluationParametersRecord& ev = state->EvaluationParameters;
    dialogs.AnswerInput("2,400");
    ClickCell(gear->grdParms, state->Ui.RowAnnualDepartures, 1);
    EXPECT_EQ(ev.AnnualDepartures, 2400);
    // Here the departures lead and both coverages follow, the reverse of the coverage editors.
    // With P/TC at 1, 2,400 departures make 2400 x 20 = 48,000 passes, and each coverage is that
    // number divided by its own pass-to-coverage ratio. The ratios are read after the click, so
    // the formula is checked with the values then in force.
    EXPECT_NEAR(ev.FlexibleCoverages, 2400 * 20 * ev.PassToTrafficCycle / ev.FlexiblePassToCoverage,
                1e-6);
    EXPECT_NEAR(ev.RigidCoverages, 2400 * 20 * ev.PassToTrafficCycle / ev.RigidPassToCoverage,
                1e-6);
    EXPECT_EQ(gear->grdParms.TextMatrix(state->Ui.RowAnnualDepartures, 1), "2,400");
}

TEST_F(GridClickTest, APassToTrafficChangeFrom1To2DoublesBothCoverages) {
    EvaluationParametersRecord& ev = state->EvaluationParameters;
    // The factor of 2 expected below is new P/TC over old, so it holds only if the ratio starts at
    // 1.
    ASSERT_EQ(ev.PassToTrafficCycle, 1);
    // Two values set by hand, so that the result can be stated exactly: 3,000 x 2 / 1 = 6,000 and
    // 1,500 x 2 / 1 = 3,000. The departures are the fixed quantity and stay at 1,200.
    ev.FlexibleCoverages = 3000;
    ev.RigidCoverages = 1500;
    dialogs.AnswerInput("2");
    ClickCell(gear->grdParms, state->Ui.RowPassToTrafficCycle, 1);
    EXPECT_EQ(ev.PassToTrafficCycle, 2);
    EXPECT_DOUBLE_EQ(ev.FlexibleCoverages, 6000);
    EXPECT_DOUBLE_EQ(ev.RigidCoverages, 3000);
    EXPECT_EQ(ev.AnnualDepartures, 1200);
    EXPECT_EQ(gear->grdParms.TextMatrix(state->Ui.RowFlexibleCoverages, 1), "6,000");
}

TEST_F(GridClickTest, RowsWithoutAnEditorOrOutsideTheirConditionOpenNothing) {
    const UiState& ui = state->Ui;
    // The tire pressure of the external aircraft is editable.
    dialogs.AnswerInput("130");
    ClickCell(gear->grdParms, ui.RowTirePressure, 1);
    EXPECT_EQ(state->CurrentGear.TirePressure, 130);

    dialogs.shown.clear();
    ClickCell(gear->grdParms, ui.RowNTires, 1);
    ClickCell(gear->grdParms, ui.RowAlphaUsed, 1);
    // The pressure of 130 is an unsaved edit, so leaving the aircraft for another group raises the
    // save prompt. The answer must be waiting before SelectGroup runs.
    dialogs.AnswerMessage(kMsgNo);
    SelectGroup("Generic");
    // Removes the record of the save prompt, which would otherwise be taken for an editor opened
    // by the click below.
    dialogs.shown.clear();
    // The same row opened an editor for the external aircraft above. In this group the tire
    // pressure is not open to editing, so the row alone does not decide.
    ClickCell(gear->grdParms, ui.RowTirePressure, 1);
    EXPECT_TRUE(dialogs.shown.empty());

    // ACN mode: no traffic editors, no result-grid titles.
    gear->optCalcMode.Choose(0);
    dialogs.shown.clear();
    // The row numbers are read through a reference to the live UI state, so they are the ones held
    // after the switch to ACN mode, in which the grid has one row less.
    for (int row : {ui.RowPassToTrafficCycle, ui.RowAnnualDepartures, ui.RowFlexibleCoverages,
                    ui.RowRigidCoverages}) {
        ClickCell(gear->grdParms, row, 1);
    }
    // The titles of columns 1 and 4 open the CBR and k editors in other modes, but not in this
    // one.
    ClickCell(gear->grdOutput, 0, 1);
    ClickCell(gear->grdOutput, 0, 4);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GridClickTest, ClicksAreRefusedWhileAComputationRuns) {
    // Only the flag is set and no computation runs. Both cells clicked next would open an editor
    // if it were false.
    state->RunControl.FlexibleComputing = true;
    ClickCell(gear->grdParms, state->Ui.RowGrossWeight, 1);
    ClickCell(gear->grdOutput, 0, 1);
    EXPECT_TRUE(dialogs.shown.empty());
    // The thickness box has no such guard.
    testing::MouseClick(gear->txtEvaluationThickness.Widget());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Changing Evaluation Thickness");
}

// Each title clears just its own side: the CBR in column 1 belongs to the flexible results, and k
// in column 4 to the rigid results and their reference wheel.
TEST_F(GridClickTest, ResultTitlesOpenTheSubgradeEditors) {
    FillResults();
    dialogs.AnswerInput("8");
    ClickCell(gear->grdOutput, 0, 1);
    EXPECT_EQ(state->EvaluationParameters.SubgradeCBR, 8);
    EXPECT_FALSE(FlexibleKept());
    EXPECT_TRUE(RigidKept());
    // The subgrade column is refilled with the typed value after the clearing, with two decimals
    // for CBR and one for k below.
    EXPECT_EQ(gear->grdOutput.TextMatrix(4, 1), "8.00");

    // Restores the flexible results that the CBR change has just cleared; without this the check
    // that a k change keeps them would fail.
    FillResults();
    dialogs.AnswerInput("200");
    ClickCell(gear->grdOutput, 0, 4);
    EXPECT_EQ(state->EvaluationParameters.SubgradeK, 200);
    EXPECT_TRUE(FlexibleKept());
    EXPECT_FALSE(RigidKept());
    EXPECT_EQ(state->RigidReferenceWheel, 0);
    EXPECT_EQ(gear->grdOutput.TextMatrix(4, 4), "200.0");

    // Another title, or a cell below the titles, opens nothing.
    dialogs.shown.clear();
    ClickCell(gear->grdOutput, 0, 2);
    ClickCell(gear->grdOutput, 4, 1);
    EXPECT_TRUE(dialogs.shown.empty());
}

// Covers the way from a click on the box to the stored value and back to the box's text. In
// English units no conversion takes part, so 12.5 is stored as typed and shown with two decimals.
TEST_F(GridClickTest, TheThicknessBoxOpensItsEditor) {
    dialogs.AnswerInput("12.5");
    testing::MouseClick(gear->txtEvaluationThickness.Widget());
    EXPECT_EQ(state->EvaluationParameters.EvaluationThickness, 12.5);
    EXPECT_EQ(gear->txtEvaluationThickness.Text(), "12.50");
}

}  // namespace
}  // namespace torvel
