/*
 * Runs `ACNFlexComp` from a filled gear record to the stored results, then drives its depth
 * iteration `NextDepthEstimate` on its own. The fixture holds program state, host and dialogs; a
 * test changes the state, calls `Run()` and reads back results, the texts sent to the host and any
 * message box. One-wheel cases are compared with closed forms, multi-wheel gears with figures
 * calculated separately. Further cases stop a run midway or make it fail, and use sentinel values
 * to show which result rows were left untouched. The depth tests depend on call order, because the
 * bracket, flag and count carry over from one call to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "common/scripted_dialogs.h"
#include "common/test_gear.h"
#include "counting_host.h"
#include "engine/flexible.h"
#include "support/runtime_error.h"

namespace torvel {
namespace {

// One wheel at the origin: 100,000 lb, 95 % on two main gears, 200 psi.
constexpr double kGrossWeight = 100000;
constexpr double kPressure = 200;
// Its load in lb through kN (g = 9.815), contact area and pressure: p A = P [kN] x 1450.377 /
// 6.4516, the tire pressure cancelling.
const double kWheelLoad = kGrossWeight / 2.2046225 * 9.815 / 1000 * 0.95 / 2 * 1450.377438 / 6.4516;

// With the grid point at the wheel centre the ESWL is the wheel load at every depth, so the
// CBR method gives t = alpha sqrt(A) R, where the design curve has CBR/p = CBR / p at R.
double ClosedFormThickness(double alpha, double depthRatio) {
    // The load works out at about 47,540 lb, so A is about 237.7 sq in and sqrt(A) about 15.42 in.
    // For CBR 3 this gives 0.995 x 15.42 x 2.813, or about 43.2 in.
    return alpha * std::sqrt(kWheelLoad / kPressure) * depthRatio;
}
// Thickness comes in inches and is squared in centimetres: 43.15 in is 109.6 cm, and at CBR 3 the
// divisor is 0.2802, which gives an ACN near 42.9. The divisor stays positive only for CBR below
// about 70.
double ClosedFormACN(double thicknessIn, double cbr) {
    const double cm = thicknessIn * 2.54;
    return cm * cm / 1000 / (0.878 / cbr - 0.01249);
}

// CBR/p of 3, 6 and 10 over 200 psi are knots of the curve; 15 / 200 lies between 0.076 and
// 0.074.
const double kDepthRatio[5] = {0, 2.813, 1.95, 1.46,
                               1.15 + 0.028 * std::log(0.076 / 0.075) / std::log(0.076 / 0.074)};

class FlexibleEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitCBRCurveTables(*state);
        CurrentGearRecord& g = state->CurrentGear;
        g.AircraftName = "Single";
        g.GrossWeight = kGrossWeight;
        g.PcntOnMainGears = 95;
        g.NMainGears = 2;
        g.NTires = 1;
        g.TirePressure = kPressure;
        // Three points from 0 to 10 in on both axes: one sits on the wheel centre.
        g.XGridPoints = g.YGridPoints = 3;
        // Both origins stay at 0, so the points fall at 0, 5 and 10 in. Most closed forms below
        // rely on the point at 0, because the largest deflection is then the one under the wheel
        // centre.
        g.XGridMax = g.YGridMax = 10;
        state->ComputationModes.ACNMode = true;
        state->EvaluationParameters.Coverages = 10000;
    }
    // Gives each row its own recognisable value, such as 203 for the thickness of row 3, so an
    // exact comparison after the run proves that the row was never written. It must be called
    // before `Run()`.
    void SetSentinels() {
        for (int n = 1; n <= 4; ++n) {
            state->PavementResults.FlexibleACNResult[n] = 100 + n;
            state->PavementResults.FlexibleThicknessResult[n] = 200 + n;
            state->PavementResults.CBRResult[n] = 300 + n;
        }
        state->PavementResults.FlexibleACNText = "old";
    }
    void Run() { ACNFlexComp(*state, host, dialogs); }
    const PavementResultsRecord& Results() const { return state->PavementResults; }
    // The number is passed with its leading blank, as in " 9", which is why no blank follows the
    // equals sign in the text here.
    std::string ErrorBox(const std::string& number, const std::string& description) const {
        return "An unexpected error has occurred in Sub ACNFlexComp:\r\n\r\nNumber =" + number +
               "\r\nSource = TORVEL\r\nDescription = " + description +
               "\r\n\r\nFurther calculations following this error may be incorrect.\r\n"
               "Please check to see if they are reasonable\r\n";
    }
    void ExpectErrorBox(const std::string& number, const std::string& description) const {
        // The size is asserted first because the next line indexes the list. A failed assertion
        // leaves only this helper; the calling test carries on with its own checks.
        ASSERT_EQ(dialogs.Messages().size(), 1U);
        const auto box = dialogs.Messages()[0];
        EXPECT_EQ(box.title, "Unexpected Error");
        EXPECT_EQ(box.buttons, MsgButtons::OK);
        EXPECT_EQ(box.text, ErrorBox(number, description));
    }

    // GoogleTest builds a new fixture for each test, so changes to the state, recorded host calls
    // and dialogs do not leak from one test into another. Within a test they do accumulate over
    // several runs.
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    testing::CountingHost host;
    testing::ScriptedDialogs dialogs;
};

TEST_F(FlexibleEngineTest, FourStandardSubgradesInOrder) {
    Run();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(host.outputTexts, (std::vector<std::string>{
                                    "Computing ACN for CBR = 3", "Computing ACN for CBR = 6",
                                    "Computing ACN for CBR = 10", "Computing ACN for CBR = 15"}));
    const double targets[5] = {0, 3, 6, 10, 15};
    for (int n = 1; n <= 4; ++n) {
        // The tolerances follow from the iteration, which stops once the CBR is within 0.1 % of
        // its target and so leaves the thickness slightly off. ACN depends on the square of the
        // thickness, so 0.2 % there becomes about 0.4 %, hence the wider 5e-3 below.
        const double t = ClosedFormThickness(0.995, kDepthRatio[n]);
        EXPECT_NEAR(Results().FlexibleThicknessResult[n] / t, 1, 2e-3) << "row " << n;
        EXPECT_NEAR(Results().CBRResult[n] / targets[n], 1, 1e-3) << "row " << n;
        EXPECT_NEAR(Results().FlexibleACNResult[n] / ClosedFormACN(t, targets[n]), 1, 5e-3)
            << "row " << n;
        EXPECT_EQ(state->FlexibleRunData.SubgradeTargetCBR[n], targets[n]);
    }
    EXPECT_NEAR(state->EvaluationParameters.AlphaUsed, 0.995, 1e-9);
    EXPECT_EQ(state->EvaluationParameters.Coverages, 10000);
    // The parameter grid is refreshed once per run and not once per subgrade;
    // `ErrorAfterTheFirstRowKeepsIt` shows that this happens between storing row 1 and storing row
    // 2.
    EXPECT_EQ(host.parmsGridFills, 1);
    EXPECT_EQ(host.outputGridFills, 1);
    EXPECT_EQ(Results().FlexibleACNText, state->FlexibleRunData.OutputDetailsText);
}

TEST_F(FlexibleEngineTest, EswlOfOneWheelOverAGridPointIsTheWheelLoad) {
    Run();
    // The tolerance can be this tight because the load does not depend on the depth at which the
    // iteration stopped. The subgrade values are in kilograms and are turned back into pounds
    // before the comparison.
    EXPECT_NEAR(Results().FlexibleESWL / kWheelLoad, 1, 1e-12);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_NEAR(state->FlexibleRunData.SubgradeESWLKg[n] * 2.2046225 / kWheelLoad, 1, 1e-12);
    }
}

TEST_F(FlexibleEngineTest, OneSubgradeLeavesTheOtherRows) {
    SetSentinels();
    // With ACN mode off, only the given subgrade CBR is computed, and its results go to row 1.
    state->ComputationModes.ACNMode = false;
    state->EvaluationParameters.SubgradeCBR = 8;
    state->EvaluationParameters.FlexibleCoverages = 10000;
    // Zeroed so that the 10,000 found after the run can only have come from `FlexibleCoverages`.
    state->EvaluationParameters.Coverages = 0;
    Run();
    EXPECT_EQ(host.outputTexts, std::vector<std::string>{"Computing ACN for CBR = 8"});
    EXPECT_EQ(state->EvaluationParameters.Coverages, 10000);
    // 8 / 200 = 0.04 is the knot at t / sqrt(A) = 1.65.
    EXPECT_NEAR(Results().FlexibleThicknessResult[1] / ClosedFormThickness(0.995, 1.65), 1, 2e-3);
    for (int n = 2; n <= 4; ++n) {
        EXPECT_EQ(Results().FlexibleACNResult[n], 100 + n);
        EXPECT_EQ(Results().FlexibleThicknessResult[n], 200 + n);
        EXPECT_EQ(Results().CBRResult[n], 300 + n);
    }
}

TEST_F(FlexibleEngineTest, ThicknessRunUsesTheFlexibleCoveragesForAlpha) {
    state->ComputationModes.ACNMode = false;
    state->EvaluationParameters.SubgradeCBR = 8;
    // Differs from the 10,000 that `SetUp` puts into `Coverages`, so an alpha of 0.995 here would
    // mean that the wrong coverages were used.
    state->EvaluationParameters.FlexibleCoverages = 1000;
    Run();
    // One wheel at 1,000 coverages: the curve through 0.38 at 10 and 0.995 at 10,000
    // coverages, its parameter found by bisection.
    EXPECT_NEAR(state->EvaluationParameters.AlphaUsed, 0.821822, 1e-6);
    EXPECT_EQ(state->EvaluationParameters.Coverages, 1000);
}

TEST_F(FlexibleEngineTest, LibraryAlphaReplacesTheComputedOne) {
    state->CurrentGear.LibraryAlpha = 0.8;
    Run();
    // Compared exactly, since the library value is taken over as it stands. Thickness is
    // proportional to alpha, so each row shrinks by 0.8 / 0.995 against the standard run.
    EXPECT_EQ(state->EvaluationParameters.AlphaUsed, 0.8);
    EXPECT_EQ(state->FlexibleRunData.FlexAlpha, 0.8);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_NEAR(Results().FlexibleThicknessResult[n] / ClosedFormThickness(0.8, kDepthRatio[n]),
                    1, 2e-3);
    }
}

TEST_F(FlexibleEngineTest, StopDuringRowThreeKeepsRowsOneAndTwo) {
    SetSentinels();
    // The engine yields to the host while it sums deflections, and this hook uses that moment to
    // raise the request. Each row announces itself before its calculation, so three texts mean
    // that row 3 is in progress.
    host.onYield = [this](long) {
        if (host.outputTexts.size() == 3) state->RunControl.StopRequested = true;
    };
    Run();
    EXPECT_TRUE(dialogs.shown.empty());
    // The engine clears the request once it has acted on it; otherwise the next run would stop as
    // well.
    EXPECT_FALSE(state->RunControl.StopRequested);
    EXPECT_EQ(host.outputTexts.size(), 3U);
    EXPECT_NEAR(Results().FlexibleThicknessResult[2] / ClosedFormThickness(0.995, 1.95), 1, 2e-3);
    EXPECT_EQ(Results().FlexibleThicknessResult[3], 203);
    EXPECT_EQ(Results().FlexibleACNResult[4], 104);
    // A stopped run still fills the output grid and stores the details text for the finished rows,
    // unlike a run that ends in an error.
    EXPECT_EQ(host.outputGridFills, 1);
    EXPECT_EQ(Results().FlexibleACNText, state->FlexibleRunData.OutputDetailsText);
    EXPECT_NE(Results().FlexibleACNText, "old");
}

TEST_F(FlexibleEngineTest, StopIsTakenOnlyInsideAContactCircle) {
    // The contact circle has a radius of about 8.7 in, so the grid point at the wheel centre lies
    // inside it and the request is noticed during row 1.
    state->RunControl.StopRequested = true;
    Run();
    EXPECT_FALSE(state->RunControl.StopRequested);
    EXPECT_EQ(host.outputTexts.size(), 1U);

    // A grid well away from the wheel never looks at the request.
    state->CurrentGear.XGridOrigin = 100;
    // The grid now runs from 100 to 110 in along the gear, far outside the 8.7 in circle. No point
    // triggers the check, so all four rows are computed and the request is still set at the end.
    state->CurrentGear.XGridMax = 110;
    state->RunControl.StopRequested = true;
    // The host keeps its texts across runs, so the count for the second run needs an empty list.
    host.outputTexts.clear();
    Run();
    EXPECT_TRUE(state->RunControl.StopRequested);
    EXPECT_EQ(host.outputTexts.size(), 4U);
}

// Multi-wheel gears through the whole method: the expected figures come from a separate
// step-by-step calculation in double precision (deflection sums over the grid, design curve,
// depth bracket, ACN formula), tools/flexible_check.py, which prints them.
struct GearCase {
    const char* name = "";
    double grossWeight = 0, pcnt = 0, mainGears = 0, pressure = 0;
    std::vector<std::pair<Single, Single>> wheels;        // (lateral, longitudinal) [in]
    double xPoints = 0, xMax = 0, yPoints = 0, yMax = 0;  // origins 0; 0 points: default grid
    double subgradeCBR = 0, flexibleCoverages = 0;        // CBR 0: the four standard subgrades
    double alpha = 0;
    // Entry 0 belongs to result row 1. The length of `acn` decides how many rows are compared, so
    // `cbr` and `thickness` need at least as many entries.
    std::vector<double> acn, cbr, thickness;

    // GoogleTest finds this function by argument-dependent lookup and prints the case name in
    // failure messages instead of the raw bytes of the struct.
    friend void PrintTo(const GearCase& c, std::ostream* os) { *os << c.name; }
};

class FlexibleGearTest : public FlexibleEngineTest,
                         public ::testing::WithParamInterface<GearCase> {};

TEST_P(FlexibleGearTest, MatchesTheSeparateCalculation) {
    const GearCase& c = GetParam();
    CurrentGearRecord& g = state->CurrentGear;
    g.GrossWeight = c.grossWeight;
    g.PcntOnMainGears = c.pcnt;
    g.NMainGears = c.mainGears;
    g.TirePressure = c.pressure;
    testing::TestWheels wheels;
    // The order is swapped on purpose: a gear case lists (lateral, longitudinal), while
    // `TestWheels` takes the longitudinal coordinate first.
    for (const auto& [lateral, longitudinal] : c.wheels) wheels.push_back({longitudinal, lateral});
    testing::SetWheels(g, wheels);
    g.XGridPoints = c.xPoints;
    g.XGridMax = c.xMax;
    g.YGridPoints = c.yPoints;
    g.YGridMax = c.yMax;
    state->ComputationModes.ACNMode = c.subgradeCBR == 0;
    state->EvaluationParameters.SubgradeCBR = c.subgradeCBR;
    state->EvaluationParameters.FlexibleCoverages = c.flexibleCoverages;
    Run();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_NEAR(state->EvaluationParameters.AlphaUsed, c.alpha, 1e-12);
    for (std::size_t k = 0; k < c.acn.size(); ++k) {
        const int n = static_cast<int>(k) + 1;
        // Far tighter than the closed-form checks, because the expected figures include the point
        // where the iteration stopped. The dual tandem, for instance, expects a CBR of 3.0018 and
        // not 3, which is 0.06 % off the target. A change to the stopping rule or the bracket
        // therefore shows up here.
        EXPECT_NEAR(Results().FlexibleACNResult[n] / c.acn[k], 1, 1e-10) << "row " << n;
        EXPECT_NEAR(Results().CBRResult[n] / c.cbr[k], 1, 1e-10) << "row " << n;
        EXPECT_NEAR(Results().FlexibleThicknessResult[n] / c.thickness[k], 1, 1e-10) << "row " << n;
    }
}

GearCase Gear(const char* name, double grossWeight, double pcnt, double mainGears, double pressure,
              std::vector<std::pair<Single, Single>> wheels) {
    // Whatever is not passed in stays zero or empty, which selects the default grid and the four
    // standard subgrades. The caller still has to fill in alpha and the expected rows.
    GearCase c{};
    c.name = name;
    c.grossWeight = grossWeight;
    c.pcnt = pcnt;
    c.mainGears = mainGears;
    c.pressure = pressure;
    c.wheels = std::move(wheels);
    return c;
}

// Dual tandem, 44 in by 58 in, on the default grid.
GearCase DualTandem() {
    GearCase c =
        Gear("DualTandem", 775000, 93.32, 4, 200, {{-22, 0}, {22, 0}, {-22, 58}, {22, 58}});
    c.alpha = 0.8;
    c.acn = {80.097962234028, 60.020042894314, 48.318113823074, 39.937508350534};
    c.cbr = {3.0018121067716, 6.0022955413947, 10.000552605906, 14.986301475305};
    c.thickness = {58.959803407870, 35.279465014441, 23.748358918429, 16.892437832812};
    return c;
}

// Triple tandem on a given grid, thickness for CBR 7.3 at 25,000 coverages.
GearCase TripleTandemThickness() {
    GearCase c = Gear("TripleTandemThickness", 660000, 95, 2, 218,
                      {{-27.5, 0}, {27.5, 0}, {-27.5, 57}, {27.5, 57}, {-27.5, 114}, {27.5, 114}});
    // The X axis runs along the gear, here from the first axle at 0 to the middle one at 57 in,
    // and Y runs from the centre line out to the wheels at 27.5 in. By symmetry this quarter of
    // the wheel rectangle stands for the whole.
    c.xPoints = 15;
    c.xMax = 57;
    c.yPoints = 12;
    c.yMax = 27.5;
    c.subgradeCBR = 7.3;
    c.flexibleCoverages = 25000;
    c.alpha = 0.737920024896;
    c.acn = {71.076676011425};
    c.cbr = {7.3028855961201};
    c.thickness = {34.451740380420};
    return c;
}

INSTANTIATE_TEST_SUITE_P(Gears, FlexibleGearTest,
                         ::testing::Values(DualTandem(), TripleTandemThickness()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlexibleEngineTest, ThirtyTwoWheelsRun) {
    CurrentGearRecord& g = state->CurrentGear;
    testing::TestWheels wheels;
    for (int i = 1; i <= 32; ++i) {
        // Integer division and remainder lay out eight axles of four wheels. Wheel 6, for example,
        // has 5 / 4 = 1 and 5 % 4 = 1, so it sits at 60 in along the gear and -20 in across it.
        wheels.push_back({static_cast<Single>(60 * ((i - 1) / 4)),
                          static_cast<Single>(40 * ((i - 1) % 4) - 60)});
    }
    testing::SetWheels(g, wheels);
    // Undoes the three-point grid from `SetUp`, so the default grid is used.
    g.XGridPoints = g.YGridPoints = 0;
    Run();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_NEAR(state->EvaluationParameters.AlphaUsed, 0.63, 1e-9);
    for (int n = 1; n <= 4; ++n) EXPECT_GT(Results().FlexibleThicknessResult[n], 0);
    // Deeper for the weaker subgrade.
    EXPECT_GT(Results().FlexibleThicknessResult[1], Results().FlexibleThicknessResult[4]);
}

struct FailureCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing; each
    // one spoils a single input of the otherwise valid one-wheel state.
    void (*setUp)(ProgramState&);
    const char* number;
    const char* description;
};

class FlexibleFailureTest : public FlexibleEngineTest,
                            public ::testing::WithParamInterface<FailureCase> {};

// Every case fails before row 1 is stored, so its sentinel 201 survives and the output is not
// refreshed. In the `NoGridPoint` case, 0.4 points is not the 0 that asks for the default grid,
// yet it rounds to an axis without points.
TEST_P(FlexibleFailureTest, EndsInTheErrorBox) {
    SetSentinels();
    GetParam().setUp(*state);
    Run();
    ExpectErrorBox(GetParam().number, GetParam().description);
    EXPECT_EQ(host.outputGridFills, 0);
    EXPECT_EQ(Results().FlexibleACNText, "old");
    EXPECT_EQ(Results().FlexibleThicknessResult[1], 201);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, FlexibleFailureTest,
    ::testing::Values(
        FailureCase{"ThirtyThreeWheels", [](ProgramState& s) { s.CurrentGear.NTires = 33; }, " 9",
                    "Subscript out of range"},
        FailureCase{"OnePointAlongTheGear", [](ProgramState& s) { s.CurrentGear.XGridPoints = 1; },
                    " 11", "Division by zero"},
        FailureCase{"NoGridPoint", [](ProgramState& s) { s.CurrentGear.YGridPoints = 0.4; }, " 9",
                    "Subscript out of range"},
        FailureCase{"ZeroCoveragesInAThicknessRun",
                    [](ProgramState& s) {
                        // ACN mode has to be off, because `FlexibleCoverages` is what a thickness
                        // run uses. The CBR of 8 is valid, which leaves the zero coverages as the
                        // only cause of the error.
                        s.ComputationModes.ACNMode = false;
                        s.EvaluationParameters.SubgradeCBR = 8;
                        s.EvaluationParameters.FlexibleCoverages = 0;
                    },
                    " 5", "Invalid procedure call or argument"},
        FailureCase{"NoTirePressure", [](ProgramState& s) { s.CurrentGear.TirePressure = 0; },
                    " 11", "Division by zero"}),
    [](const auto& info) { return std::string(info.param.name); });

// A grid refresh that fails after row 1: that row keeps its results, nothing else is redone.
class FailingGridHost : public testing::CountingHost {
public:
    void FillParmsGrid() override { throw RuntimeError(6, "Overflow"); }
};

TEST_F(FlexibleEngineTest, ErrorAfterTheFirstRowKeepsIt) {
    SetSentinels();
    FailingGridHost failing;
    // Called directly because `Run()` would pass the fixture's own host. The exception leaves the
    // host callback and is turned into the message box by `ACNFlexComp`, so it does not reach the
    // test.
    ACNFlexComp(*state, failing, dialogs);
    ExpectErrorBox(" 6", "Overflow");
    EXPECT_NEAR(Results().FlexibleThicknessResult[1] / ClosedFormThickness(0.995, 2.813), 1, 2e-3);
    EXPECT_EQ(Results().FlexibleThicknessResult[2], 202);
    EXPECT_EQ(failing.outputGridFills, 0);
    EXPECT_EQ(Results().FlexibleACNText, "old");
}

class NextDepthTest : public ::testing::Test {
protected:
    DepthBracketRecord bracket;
    // Starts at a value that is neither -1 (go on) nor 0 (finished), so either result must have
    // been written by the call.
    Integer flag = 5;
    Integer count = 0;
};

TEST_F(NextDepthTest, FirstCallBracketsFromTheSurface) {
    double depth = 10;
    // The arguments after the flag are the computed CBR and the target. At 10 in the CBR is still
    // 30, above the target of 10, so the estimate goes beyond the deep end, to about 14.77 in.
    NextDepthEstimate(bracket, flag, 30, 10, depth, count);
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(bracket.ShallowDepth, 0);
    EXPECT_EQ(bracket.ShallowCBR, 300);
    EXPECT_EQ(bracket.DeepDepth, 10);
    EXPECT_EQ(bracket.DeepCBR, 30);
    // log10(10/300) / log10(30/300) of the way to 10 in.
    EXPECT_NEAR(depth, 10 * std::log10(30.0), 1e-12);

    // Within 0.1 % of the target on the second call: stop, depth kept.
    depth = 14.5;
    NextDepthEstimate(bracket, flag, 10.009, 10, depth, count);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(depth, 14.5);
}

TEST_F(NextDepthTest, MovesTheEndOnTheSideOfTheComputedCBR) {
    double depth = 10;
    NextDepthEstimate(bracket, flag, 5, 10, depth, count);
    depth = 8;
    // The new depth is 8 + 2 x log(20/10) / log(20/5) = 9 in. The third call uses that returned
    // depth unchanged, which is why the deep end becomes 9 below.
    NextDepthEstimate(bracket, flag, 20, 10, depth, count);  // too shallow
    EXPECT_EQ(bracket.ShallowDepth, 8);
    EXPECT_EQ(bracket.ShallowCBR, 20);
    EXPECT_EQ(bracket.DeepDepth, 10);
    // Halfway in log CBR between 20 and 5 is 10.
    EXPECT_NEAR(depth, 9, 1e-12);
    NextDepthEstimate(bracket, flag, 7, 10, depth, count);  // too deep
    EXPECT_EQ(bracket.DeepDepth, 9);
    EXPECT_EQ(bracket.DeepCBR, 7);
}

TEST_F(NextDepthTest, StopsWhenTheDepthStandsStill) {
    double depth = 10;
    NextDepthEstimate(bracket, flag, 5, 10, depth, count);
    depth = 8;
    NextDepthEstimate(bracket, flag, 20, 10, depth, count);
    depth = 8.004;  // within 0.1 % of the shallow end
    // A CBR of 15 is far from the target of 10, so only the small change in depth, 0.004 in on 8
    // in, can end the iteration here.
    NextDepthEstimate(bracket, flag, 15, 10, depth, count);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(depth, 8.004);
}

TEST_F(NextDepthTest, GoesOnJustOutsideBothTolerances) {
    double depth = 10;
    NextDepthEstimate(bracket, flag, 5, 10, depth, count);
    depth = 8;
    NextDepthEstimate(bracket, flag, 10.011, 10, depth, count);  // 0.11 % off the target
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(bracket.ShallowDepth, 8);
    depth = 8.01;  // 0.125 % from the shallow end
    NextDepthEstimate(bracket, flag, 9.5, 10, depth, count);
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(count, 3);
}

TEST_F(NextDepthTest, GivesUpAfterOneHundredFurtherEstimates) {
    // A CBR that stays at half the target keeps the shallow end at the surface, and each
    // estimate shrinks the depth by the same factor.
    const double factor = std::log10(10.0 / 300) / std::log10(5.0 / 300);
    // The factor is about 0.83, so each step moves the depth by some 17 %, well outside the 0.1 %
    // standstill rule. Only the limit on the count can end this sequence, by which time the depth
    // is below 1e-7 in.
    double depth = 10;
    for (int call = 1; call <= 100; ++call) {
        NextDepthEstimate(bracket, flag, 5, 10, depth, count);
        ASSERT_EQ(flag, -1) << "call " << call;
        ASSERT_NEAR(depth / (10 * std::pow(factor, call)), 1, 1e-9) << "call " << call;
    }
    const double last = depth;
    NextDepthEstimate(bracket, flag, 5, 10, depth, count);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(depth, last);
}

TEST_F(NextDepthTest, EqualBracketCBRsDivideByZero) {
    double depth = 10;
    try {
        // A computed CBR of 300 equals the value assumed at the surface, so the logarithm of their
        // ratio, the divisor of the interpolation, is zero.
        NextDepthEstimate(bracket, flag, 300, 10, depth, count);
        FAIL() << "no error raised";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kErrDivisionByZero);
    }
}

}  // namespace
}  // namespace torvel
