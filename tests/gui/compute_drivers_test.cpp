// The compute drivers FlexibleACN and RigidACN on the real main window: what a run shows while
// it goes and afterwards, the subgrade value given back, a second entry that only asks for a
// stop, the Esc key before and during a run, and an engine error in the "Unexpected Error" box.
#include "evaluation/compute_drivers.h"

#include <cmath>

#include "gui/evaluation_fixture.h"
#include "support/parse.h"

namespace torvel::testing {
namespace {

// The ACN is twice the derived single wheel load in tonnes: a single wheel of 50,000 lb at
// about the standard pressure of 1.25 MPa has an ACN near 2 x 50000 / 2204.6225 on every
// subgrade. (SWL-50 runs at 180 psi, just under 181.3 psi, and the flexible design curve is
// a fit, hence the tolerances.)
constexpr double kSWL50ACN = 2 * 50000 / 2204.6225;

struct DriverCase {
    const char* name;
    void (*driver)(frmGear&, ProgramState&, Dialogs&);
    CommandButton frmGear::*own;
    CommandButton frmGear::*other;
    bool RunControlRecord::*running;
    Double EvaluationParametersRecord::*subgrade;
    double userSubgrade;  // a CBR or a k [pci] the user entered
    int acnColumn;
    const char* caption;
    const char* runningCaption;
    const char* startText;
    const char* endText;
    double relativeTolerance;
};

const DriverCase kDrivers[] = {
    {"Flexible", &FlexibleACN, &frmGear::cmdFlexibleCompute, &frmGear::cmdRigidCompute,
     &RunControlRecord::FlexibleComputing, &EvaluationParametersRecord::SubgradeCBR, 8, 3,
     "&Flexible", "Stop Flexible", "Computing Flexible", "Flexible Computation Finished", 0.025},
    {"Rigid", &RigidACN, &frmGear::cmdRigidCompute, &frmGear::cmdFlexibleCompute,
     &RunControlRecord::RigidComputing, &EvaluationParametersRecord::SubgradeK, 200, 6, "&Rigid",
     "Stop Rigid", "Computing Rigid", "Rigid Computation Finished", 0.01},
};

void PrintTo(const DriverCase& c, std::ostream* out) {
    *out << c.name;
}

class DriverTest : public EvaluationWindowTest, public ::testing::WithParamInterface<DriverCase> {
protected:
    void SetUp() override { ChooseMode(0); }  // ACN
    void Run() { GetParam().driver(*gear, *state, dialogs); }
    CommandButton& Own() { return gear.get()->*GetParam().own; }
    CommandButton& Other() { return gear.get()->*GetParam().other; }
    bool Running() const { return state->RunControl.*GetParam().running; }
    Double& Subgrade() { return state->EvaluationParameters.*GetParam().subgrade; }
    std::string AcnCell(int row) const { return Out(row, GetParam().acnColumn); }
};

TEST_P(DriverTest, ACNRunShowsFourACNsAndGivesBackWhatItChanged) {
    const DriverCase& c = GetParam();
    SelectAircraft("Generic", "SWL-50");
    Subgrade() = c.userSubgrade;

    // What the window shows while the engine yields.
    struct {
        std::string caption, message;
        bool locked = false, otherUsable = true, running = false;
        Double subgrade = -1;
    } during;
    YieldProbe probe;
    probe.Arm([&] {
        if (!Running()) return false;
        during = {Own().Caption(), gear->lblMessage.Caption(),
                  DriverLocked(),  Other().Enabled(),
                  Running(),       Subgrade()};
        return true;
    });
    for (int run = 0; run < 2; ++run) Run();

    ASSERT_TRUE(probe.Done());
    EXPECT_EQ(during.caption, c.runningCaption);
    EXPECT_EQ(during.message, c.startText);
    EXPECT_TRUE(during.locked);
    EXPECT_FALSE(during.otherUsable);
    EXPECT_EQ(during.subgrade, 0);  // the four standard subgrades

    for (int row = 1; row <= 4; ++row) {
        const std::optional<double> acn = ParseNumber(AcnCell(row));
        ASSERT_TRUE(acn) << "row " << row << ": '" << AcnCell(row) << "'";
        EXPECT_NEAR(*acn, kSWL50ACN, c.relativeTolerance * kSWL50ACN) << "row " << row;
    }
    EXPECT_EQ(gear->lblMessage.Caption(), c.endText);
    EXPECT_EQ(Own().Caption(), c.caption);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Subgrade(), c.userSubgrade);
    EXPECT_TRUE(AllUsable());
    EXPECT_TRUE(dialogs.Messages().empty());
    const PavementResultsRecord& r = state->PavementResults;
    EXPECT_FALSE((c.acnColumn == 3 ? r.FlexibleACNText : r.RigidACNText).empty());
}

TEST_P(DriverTest, SecondEntryOnlyRequestsAStop) {
    SelectAircraft("Generic", "SWL-50");
    for (int row = 1; row <= 4; ++row) {
        state->PavementResults.FlexibleACNResult[row] = 10 * row;
        state->PavementResults.RigidACNResult[row] = 10 * row;
    }
    gear->FillOutputGrid();
    gear->lblMessage.SetCaption("as it was");
    state->RunControl.*GetParam().running = true;

    Run();

    EXPECT_TRUE(state->RunControl.StopRequested);
    EXPECT_TRUE(Running());
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(AcnCell(row), std::to_string(10 * row) + ".0");
    EXPECT_EQ(gear->lblMessage.Caption(), "as it was");
    EXPECT_EQ(Own().Caption(), GetParam().caption);
    EXPECT_TRUE(AllUsable());
}

TEST_P(DriverTest, EscWhileNothingRunsStopsTheNextRunAtItsFirstTest) {
    SelectAircraft("Generic", "SWL-50");
    PressEsc();
    ASSERT_TRUE(state->RunControl.StopRequested);

    Run();

    EXPECT_FALSE(state->RunControl.StopRequested);
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(AcnCell(row), "") << "row " << row;
    EXPECT_EQ(gear->lblMessage.Caption(), GetParam().endText);
    EXPECT_EQ(Own().Caption(), GetParam().caption);
    EXPECT_TRUE(AllUsable());
}

TEST_P(DriverTest, EscDuringARunKeepsTheFinishedRows) {
    SelectAircraft("Generic", "2D-400");
    Run();
    const std::string completeRow1 = AcnCell(1);
    ASSERT_NE(completeRow1, "");

    const Array1<Double, 0, 4>& acn = GetParam().acnColumn == 3
                                          ? state->PavementResults.FlexibleACNResult
                                          : state->PavementResults.RigidACNResult;
    YieldProbe probe;
    probe.Arm([&] {
        if (acn[1] == 0) return false;
        PressEsc();
        return true;
    });
    Run();

    ASSERT_TRUE(probe.Done());
    EXPECT_FALSE(state->RunControl.StopRequested);
    EXPECT_EQ(AcnCell(1), completeRow1);
    for (int row = 2; row <= 4; ++row) EXPECT_EQ(AcnCell(row), "") << "row " << row;
    EXPECT_EQ(gear->lblMessage.Caption(), GetParam().endText);
    EXPECT_EQ(Own().Caption(), GetParam().caption);
    EXPECT_TRUE(AllUsable());
}

TEST_P(DriverTest, EngineErrorIsShownAndTheRunEndsAsUsual) {
    const DriverCase& c = GetParam();
    SelectAircraft("Generic", "SWL-50");
    Subgrade() = c.userSubgrade;
    state->CurrentGear.NMainGears = 0;  // the load of one gear divides by it

    Run();

    const std::vector<ScriptedDialogs::Shown> boxes = dialogs.Messages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Unexpected Error");
    EXPECT_EQ(boxes[0].buttons, MsgButtons::OK);
    // The flexible engine reports its own errors; the rigid ones reach the driver.
    const std::string head = c.acnColumn == 3
                                 ? "An unexpected error has occurred in Sub ACNFlexComp:"
                                 : "An unexpected error has occurred:";
    EXPECT_EQ(boxes[0].text.rfind(head + "\r\n\r\nNumber = 11\r\nSource = TORVEL\r\n"
                                         "Description = Division by zero",
                                  0),
              0u)
        << boxes[0].text;
    EXPECT_EQ(Subgrade(), c.userSubgrade);
    EXPECT_FALSE(Running());
    EXPECT_EQ(gear->lblMessage.Caption(), c.endText);
    EXPECT_EQ(Own().Caption(), c.caption);
    EXPECT_TRUE(AllUsable());
}

INSTANTIATE_TEST_SUITE_P(Drivers, DriverTest, ::testing::ValuesIn(kDrivers),
                         [](const auto& info) { return std::string(info.param.name); });

// The rigid driver outside ACN mode designs for the user's k at the 20-year coverages, by
// interior stress with "PCA Thick" ticked and by edge stress without; the allowable stress
// each method designs to tells which one ran.
TEST_F(EvaluationWindowTest, RigidDesignFollowsPCAThick) {
    SelectAircraft("Generic", "D-100");
    EvaluationParametersRecord& ev = state->EvaluationParameters;
    ev.SubgradeK = 200;
    ASSERT_GT(ev.RigidCoverages, 0);
    const double pcaStressMPa =
        650 * (0.9725 - 0.03585 * std::log(ev.RigidCoverages)) / 145.0377438;
    const struct {
        int pcaThick;
        double stressMPa;
        double tolerance;
    } cases[] = {{1, pcaStressMPa, 1e-3 * pcaStressMPa}, {0, 650 / 1.3 / 0.75 / 145.0377438, 1e-9}};
    for (const auto& c : cases) {
        gear->chkPCAThicknessDesign.SetValue(c.pcaThick);
        ev.Coverages = 0;
        RigidACN(*gear, *state, dialogs);
        EXPECT_EQ(ev.Coverages, ev.RigidCoverages);
        EXPECT_EQ(ev.SubgradeK, 200);
        EXPECT_NEAR(state->PavementResults.RigidStressResult[1], c.stressMPa, c.tolerance)
            << "PCA Thick " << c.pcaThick;
        EXPECT_GT(state->PavementResults.RigidThicknessResult[1], 0);
        EXPECT_NE(Out(4, 5), "");
        EXPECT_EQ(Out(4, 4), "200.0");
    }
}

// The edge-stress design never looks at the stop request, and the driver does not clear it:
// an Esc made before it is still there for the next interior-stress design, which stops at
// its first test with nothing designed.
TEST_F(EvaluationWindowTest, StopRequestOutlivesAnEdgeStressDesign) {
    SelectAircraft("Generic", "D-100");
    state->EvaluationParameters.SubgradeK = 200;
    const Array1<Double, 0, 4>& thickness = state->PavementResults.RigidThicknessResult;
    PressEsc();

    gear->chkPCAThicknessDesign.SetValue(0);
    RigidACN(*gear, *state, dialogs);
    EXPECT_GT(thickness[1], 0);
    EXPECT_TRUE(state->RunControl.StopRequested);

    gear->chkPCAThicknessDesign.SetValue(1);
    RigidACN(*gear, *state, dialogs);
    EXPECT_FALSE(state->RunControl.StopRequested);
    EXPECT_EQ(thickness[1], 0);
    EXPECT_EQ(Out(4, 5), "");
    EXPECT_EQ(gear->lblMessage.Caption(), "Rigid Computation Finished");
    EXPECT_EQ(gear->cmdRigidCompute.Caption(), "&Rigid");
}

// Outside ACN mode the flexible driver designs for the CBR as entered and keeps it.
TEST_F(EvaluationWindowTest, FlexibleDesignUsesTheEnteredCBR) {
    SelectAircraft("Generic", "D-100");
    state->EvaluationParameters.SubgradeCBR = 8;
    FlexibleACN(*gear, *state, dialogs);
    EXPECT_EQ(state->EvaluationParameters.SubgradeCBR, 8);
    EXPECT_NEAR(state->PavementResults.CBRResult[1], 8, 8 * 1e-3);
    EXPECT_GT(state->PavementResults.FlexibleThicknessResult[1], 0);
    EXPECT_EQ(Out(4, 1), "8.00");
    EXPECT_NE(Out(4, 2), "");
    EXPECT_EQ(gear->lblMessage.Caption(), "Flexible Computation Finished");
}

TEST(UnexpectedErrorTextTest, HeadEmptyLineThenNumberSourceDescription) {
    const struct {
        const char* head;
        RuntimeError error;
        const char* expected;
    } cases[] = {
        {"An unexpected error has occurred in Sub FlexibleACN:",
         RuntimeError(9, "Subscript out of range"),
         "An unexpected error has occurred in Sub FlexibleACN:\r\n\r\nNumber = 9\r\n"
         "Source = TORVEL\r\nDescription = Subscript out of range"},
        {"An unexpected error has occurred:", RuntimeError(-2147024809, "Bad value", "Engine"),
         "An unexpected error has occurred:\r\n\r\nNumber =-2147024809\r\nSource = Engine\r\n"
         "Description = Bad value"},
    };
    for (const auto& c : cases) EXPECT_EQ(UnexpectedErrorText(c.head, c.error), c.expected);
}

}  // namespace
}  // namespace torvel::testing
