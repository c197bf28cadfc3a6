// The selected wheel: "Se&lect" and "Dese&lect", the pick that makes a wheel the rigid
// reference wheel and a rigid ACN that starts from it, and typing the selected wheel's
// coordinates through its labels in English and metric units.
#include <gtest/gtest.h>

#include <sstream>

#include "gui/image_probe.h"
#include "gui/wheel_fixture.h"

namespace torvel {
namespace {

using testing::kDualRow;
using testing::kTandemRow;
using testing::RgbAt;
using testing::WheelEditingTest;

const std::string kCancelLine = "\r\n\r\nClick Cancel at any time to retain the old value.";
const std::string kRetained = "\r\n\r\nThe old value has been retained.";

// The dual's wheel 2, at lateral 13 in and longitudinal 0, picked with "Se&lect".
class SelectedWheelTest : public WheelEditingTest {
protected:
    void SetUp() override {
        WheelEditingTest::SetUp();
        Load(kDualRow);
    }
    void SelectWheel2() {
        Click(gear->cmdSelectWheel);
        Press(11, 2);
        Release(11, 2);
    }
    QRgb PixelAt(double x, double y) {
        const PictureScale& m = gear->picGear.Mapping();
        return RgbAt(gear->picGear.Image(), m.PixelColumn(x), m.PixelRow(y));
    }
    void ExpectDeselected() {
        EXPECT_EQ(gear->cmdSelectWheel.Caption(), "Se&lect");
        EXPECT_EQ(gear->lblXSelected.Caption(), "");
        EXPECT_EQ(gear->lblYSelected.Caption(), "");
        EXPECT_EQ(state->RigidReferenceWheel, 0);
        EXPECT_EQ(state->Ui.WheelEditCommand, 0);
        EXPECT_EQ(state->Ui.LastWheelAction, 0);
    }
};

TEST_F(SelectedWheelTest, SelectArmsDeselectUndoesAndARigidRunOnlySetsTheCaption) {
    Click(gear->cmdMoveWheel);
    Click(gear->cmdSelectWheel);
    EXPECT_EQ(state->Ui.WheelEditCommand, 4);
    EXPECT_EQ(state->Ui.LastWheelAction, 1);  // the command armed before
    EXPECT_EQ(gear->cmdSelectWheel.Caption(), "Dese&lect");
    Press(11, 2);
    Release(11, 2);
    EXPECT_EQ(state->RigidReferenceWheel, 2);
    Click(gear->cmdSelectWheel);
    ExpectDeselected();
    EXPECT_EQ(PixelAt(16, 0), 0x000000u);  // no cross on wheel 2 any more

    state->RunControl.RigidComputing = true;
    for (int press = 0; press < 2; ++press) {
        Click(gear->cmdSelectWheel);
        EXPECT_EQ(gear->cmdSelectWheel.Caption(), "Dese&lect");
        EXPECT_EQ(state->Ui.WheelEditCommand, 0);
        EXPECT_EQ(state->Ui.LastWheelAction, 0);
    }
    state->RunControl.RigidComputing = false;
    EXPECT_TRUE(dialogs.shown.empty());
}

// A rigid run starts from its reference wheel: shifted to the origin and numbered first, so
// the report's second wheel is wheel 1, at lateral -13 - 13 = -26 in from wheel 2. (Left to
// itself the run takes wheel 1 of a dual, and wheel 2 would lie at +26 in.)
TEST_F(SelectedWheelTest, ThePickedWheelIsMarkedAndARigidACNStartsFromIt) {
    Click(gear->btnMORE);
    gear->optCalcMode.Choose(0);  // ACN
    SelectWheel2();
    EXPECT_EQ(gear->lblXSelected.Caption(), "X Sel. = 0.00 in");
    EXPECT_EQ(gear->lblYSelected.Caption(), "Y Sel. = 13.00 in");
    EXPECT_EQ(gear->lblXSelected.ForeColor(), kBlack);
    EXPECT_EQ(state->RigidReferenceWheel, 2);
    EXPECT_EQ(state->Ui.LastWheelAction, 4);
    EXPECT_EQ(state->Ui.WheelEditCommand, 0);
    EXPECT_TRUE(state->GearModified);
    // The white cross, arms of 0.6 r = 4.5 in, on wheel 2 and not on wheel 1.
    EXPECT_EQ(PixelAt(16, 0), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(-10, 0), 0x000000u);

    Click(gear->cmdRigidCompute);
    EXPECT_EQ(state->LastRigidReferenceWheel, 2);
    EXPECT_NE(gear->grdOutput.TextMatrix(1, 6), "");
    EXPECT_EQ(gear->cmdSelectWheel.Caption(), "Dese&lect");
    EXPECT_EQ(gear->lblXSelected.Caption(), "");
    EXPECT_EQ(gear->lblYSelected.Caption(), "");
    // " No.  End X  End Y  Start X  Start Y  Input X  Input Y" in widths 3, 10, 8, 10, 8, 10, 8.
    std::istringstream report(state->PavementResults.RigidACNText);
    std::string line, secondWheel;
    while (std::getline(report, line)) {
        if (line.rfind("  2 ", 0) == 0 && line.size() >= 57) secondWheel = line;
    }
    ASSERT_FALSE(secondWheel.empty());
    EXPECT_EQ(secondWheel.substr(21, 10), "      0.00");
    EXPECT_EQ(secondWheel.substr(31, 8), "  -26.00");
    EXPECT_TRUE(dialogs.shown.empty());
}

struct TypedCase {
    const char* name;
    bool metric;
    bool longitudinal;    // lblXSelected (WheelX), else lblYSelected (WheelY)
    const char* answer;   // typed into the input box
    float stored;         // the coordinate afterwards [in]
    const char* shown;    // the current value as the prompt shows it
    const char* range;    // the prompt's range line
    const char* refusal;  // the refusal box's text, or none
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << c.name;
}

class TypedCoordinateTest : public SelectedWheelTest,
                            public ::testing::WithParamInterface<TypedCase> {};

// Wheel 2 stands at X 0 and Y 13 in (330.2 mm). Typed values are taken as they are, not
// snapped to a tenth; the limits +-1000 in are 25,400 mm.
const TypedCase kTypedCases[] = {
    {"EnglishY", false, false, "20.537", 20.537f, "13.00 in", "-1,000.00 to 1,000.00", nullptr},
    {"EnglishLowLimit", false, true, "-1000", -1000, "0.00 in", "-1,000.00 to 1,000.00", nullptr},
    {"EnglishRefused", false, false, "1000.01", 13, "13.00 in", "-1,000.00 to 1,000.00",
     "Y coordinates cannot be less than -1,000.00\r\nor greater than 1,000.00."},
    {"EnglishCancel", false, true, "", 0, "0.00 in", "-1,000.00 to 1,000.00", nullptr},
    {"MetricHighLimit", true, true, "25,400", 1000, "0.0 mm", "-25,400.0 to 25,400.0", nullptr},
    {"MetricY", true, false, "508", 20, "330.2 mm", "-25,400.0 to 25,400.0", nullptr},
    {"MetricRefused", true, false, "-25400.5", 13, "330.2 mm", "-25,400.0 to 25,400.0",
     "Y coordinates cannot be less than -25,400.0\r\nor greater than 25,400.0."},
};

TEST_P(TypedCoordinateTest, PromptLimitsAndRefusal) {
    const TypedCase& c = GetParam();
    if (c.metric) Click(gear->chkUnitsConversion);
    SelectWheel2();
    EXPECT_EQ(gear->lblYSelected.Caption(), c.metric ? "Y Sel. = 330.20 mm" : "Y Sel. = 13.00 in");
    // What a label edit must leave alone: the results and the pass-to-coverage ratio.
    state->PavementResults.FlexibleACNResult[2] = 35;
    state->EvaluationParameters.FlexiblePassToCoverage = 0.125;
    const Single otherBefore = c.longitudinal ? Gear().WheelY[2] : Gear().WheelX[2];

    dialogs.AnswerInput(c.answer);
    if (c.refusal) dialogs.ExpectMessages(1);
    Click(c.longitudinal ? gear->lblXSelected : gear->lblYSelected);

    ASSERT_EQ(dialogs.shown.size(), c.refusal ? 2u : 1u);
    const std::string first = c.longitudinal ? "The current longitudinal coordinate (X direction)"
                                             : "The current lateral coordinate (Y direction)";
    EXPECT_EQ(dialogs.shown[0].text, first + "\r\nof the selected wheel is " + c.shown +
                                         ".\r\n\r\nEnter a new value in the range:\r\n\r\n" +
                                         c.range + "." + kCancelLine);
    EXPECT_EQ(dialogs.shown[0].title,
              c.longitudinal ? "Changing Selected Wheel X" : "Changing Selected Wheel Y");
    if (c.refusal) {
        EXPECT_EQ(dialogs.shown[1].text, c.refusal + kRetained);
        EXPECT_EQ(dialogs.shown[1].title, "");
        EXPECT_EQ(dialogs.shown[1].buttons, MsgButtons::OK);
    }
    EXPECT_EQ(c.longitudinal ? Gear().WheelX[2] : Gear().WheelY[2], c.stored);
    EXPECT_EQ(c.longitudinal ? Gear().WheelY[2] : Gear().WheelX[2], otherBefore);
    ExpectDeselected();
    EXPECT_EQ(state->PavementResults.FlexibleACNResult[2], 35);
    EXPECT_EQ(state->EvaluationParameters.FlexiblePassToCoverage, 0.125);
}

INSTANTIATE_TEST_SUITE_P(Typed, TypedCoordinateTest, ::testing::ValuesIn(kTypedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// After the selection has ended, or while a computation runs, the labels take no click.
struct IdleCase;

class IdleLabelTest : public SelectedWheelTest, public ::testing::WithParamInterface<IdleCase> {
public:
    using SelectedWheelTest::gear;
    using SelectedWheelTest::Load;
    using SelectedWheelTest::Press;
    using SelectedWheelTest::Release;
    using SelectedWheelTest::state;
};

struct IdleCase {
    const char* name;
    void (*undo)(IdleLabelTest& test);
};

void PrintTo(const IdleCase& c, std::ostream* out) {
    *out << c.name;
}

const IdleCase kIdleCases[] = {
    {"AfterDeselect", [](IdleLabelTest& t) { t.gear->cmdSelectWheel.Press(); }},
    {"AfterAMove",
     [](IdleLabelTest& t) {
         t.gear->cmdMoveWheel.Press();
         t.Press(11.05, 2.05);
         t.Release(11.05, 2.05);
     }},
    {"AfterLoading", [](IdleLabelTest& t) { t.Load(kTandemRow); }},
    {"DuringAFlexibleRun", [](IdleLabelTest& t) { t.state->RunControl.FlexibleComputing = true; }},
    {"DuringARigidRun", [](IdleLabelTest& t) { t.state->RunControl.RigidComputing = true; }},
};

TEST_P(IdleLabelTest, ClicksDoNothing) {
    SelectWheel2();
    GetParam().undo(*this);
    const CurrentGearRecord before = Gear();
    Click(gear->lblXSelected);
    Click(gear->lblYSelected);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(Gear().WheelX == before.WheelX && Gear().WheelY == before.WheelY);
    state->RunControl.FlexibleComputing = false;
    state->RunControl.RigidComputing = false;
}

INSTANTIATE_TEST_SUITE_P(Idle, IdleLabelTest, ::testing::ValuesIn(kIdleCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvel
