/*
 * Runs the rigid pavement computation on gears built in memory and checks its results, its calls
 * to the host and its report text, then tests the ACN polynomial, the thickness iteration and the
 * reference wheel choice directly. The builders fill a ProgramState that carries inputs, mode
 * flags and results alike, and a run writes its answers back into it. RigidHost takes the place of
 * the user interface, and its hooks fire in the middle of a run, so a test can watch or change the
 * state between rows. Wheel numbers and result rows count from 1, the vectors of expected values
 * from 0.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/test_gear.h"
#include "counting_host.h"
#include "engine/rigid.h"
#include "support/format.h"
#include "support/text_file.h"

namespace torvel {
namespace {

// Stresses are stored in MPa while tire pressure and concrete strength are in psi, so tests
// convert with this factor; 1.25 MPa is 181.30 psi.
constexpr double kPsiPerMPa = 145.0377438;

using Wheel = testing::TestWheel;

class RigidHost : public testing::CountingHost {
public:
    void PlotGear() override { ++plots; }
    void ReferenceWheelChosen() override { ++referenceWheelNotices; }
    // The base version runs first, so the fill is already on record when the hook acts; a stop
    // requested in the hook therefore falls after the row has been shown.
    void FillOutputGrid() override {
        CountingHost::FillOutputGrid();
        // An empty std::function throws when called, and most tests leave the hook unset.
        if (onFill) onFill();
    }
    int plots = 0, referenceWheelNotices = 0;
    std::function<void()> onFill;
};

// A gear of one main gear carrying the whole weight; the wheel load in tonnes at the
// pressure given.
std::unique_ptr<ProgramState> GearState(const std::vector<Wheel>& wheels, double wheelTonnes,
                                        double pressurePsi) {
    auto state = std::make_unique<ProgramState>();
    CurrentGearRecord& g = state->CurrentGear;
    g.AircraftName = "Rig";
    testing::SetWheels(g, wheels);
    g.NMainGears = 1;
    g.PcntOnMainGears = 100;
    // With one main gear carrying 100 % of the weight, the gross weight divided by the tires is
    // the wheel load: 20 t on one tire gives 20 x 1000 x 2.2046225 = 44,092 lb. NTires is read
    // here, so the wheels have to be set before this line.
    g.GrossWeight = wheelTonnes * 1000 * 2.2046225 * g.NTires;
    g.TirePressure = pressurePsi;
    EvaluationParametersRecord& p = state->EvaluationParameters;
    // The cutoff is a multiple of the stiffness radius l, not a length. The strength and coverages
    // below enter the allowable stress of a thickness design.
    p.RigidCutoff = 3;
    p.ConcreteFlexStrength = 650;
    p.Coverages = 10000;
    return state;
}

const double kStandardPressure = 1.25 * kPsiPerMPa;  // 1.25 MPa

std::unique_ptr<ProgramState> AcnState(double wheelTonnes) {
    auto state = GearState({{0, 0}}, wheelTonnes, kStandardPressure);
    state->ComputationModes.ACNMode = true;
    return state;
}

// The ACN is twice the derived single wheel load in tonnes at 1.25 MPa: a single wheel at that
// pressure has an ACN of twice its load on every subgrade.
TEST(ACNRigComp, SingleStandardWheelHasAnACNOfTwiceItsLoad) {
    for (double tonnes : {10.0, 30.0}) {
        auto state = AcnState(tonnes);
        RigidHost host;
        ACNRigComp(*state, host);
        const PavementResultsRecord& r = state->PavementResults;
        for (int n = 1; n <= 4; ++n) {
            // The tolerance is 0.3 % of the expected ACN: 20 +- 0.06 for 10 t and 60 +- 0.18 for
            // 30 t.
            EXPECT_NEAR(r.RigidACNResult[n], 2 * tonnes, 0.003 * 2 * tonnes) << tonnes << " t";
            EXPECT_EQ(r.KResult[n], kStandardK[n]);
            EXPECT_GT(r.RigidThicknessResult[n], 0);
            // The stress at the thickness found is the ACN working stress, 2.75 MPa.
            EXPECT_NEAR(r.RigidStressResult[n], 2.75, 0.002);
        }
        // Thickness falls with stronger subgrades.
        EXPECT_GT(r.RigidThicknessResult[1], r.RigidThicknessResult[4]);
        EXPECT_EQ(host.outputGridFills, 4);
    }
}

TEST(ACNRigComp, DetailLinesAndCallOuts) {
    auto state = AcnState(20);
    RigidHost host;
    state->RunControl.RigidComputing = true;
    ACNRigComp(*state, host);
    const PavementResultsRecord& r = state->PavementResults;
    std::string expected;
    for (int n = 1; n <= 4; ++n) {
        for (double v : {r.KResult[n], r.RigidThicknessResult[n], r.RigidACNResult[n],
                         r.RigidStressResult[n]}) {
            // Each figure is right-aligned in six characters, so 73.68 gets one leading space. The
            // size test matters because the subtraction is unsigned: a text longer than six
            // characters, such as 1,234.00, would otherwise ask for a huge number of spaces.
            const std::string text = Format(v, "#,##0.00");
            expected += std::string(text.size() < 6 ? 6 - text.size() : 0, ' ') + text;
        }
        expected += "\r\n";
    }
    EXPECT_EQ(host.outputText, expected);
    // The expected text above goes through the same Format call as the results, so this literal
    // ties the first column down independently.
    EXPECT_EQ(host.outputText.substr(0, 6), " 73.68");
    EXPECT_EQ(host.outputTexts.front(), "");  // emptied at the start
    EXPECT_EQ(host.plots, 1);
    EXPECT_EQ(host.referenceWheelNotices, 1);
    EXPECT_EQ(host.detailOption, 1);
    EXPECT_EQ(state->RigidReferenceWheel, 1);
    EXPECT_EQ(state->LastRigidReferenceWheel, 1);
    EXPECT_EQ(SplitLines(r.RigidACNText)[0], "Rig, English Units");
    EXPECT_TRUE(state->RunControl.RigidComputing);  // the driver's to clear
    // Nothing cut or clipped on a single wheel: the earlier removal mark and the wheel count.
    EXPECT_EQ(SplitLines(r.RigidACNText)[13].substr(49), "      0/1");
}

// Each row's iteration is started from the thickness of the row before, so the rows depend on the
// order in which they are computed.
TEST(ACNRigComp, ThicknessOfARowStartsFromTheRowBefore) {
    auto state = AcnState(20);
    RigidHost host;
    std::vector<double> firstThickness;
    Integer row = 0;
    host.onYield = [&](long) {
        // The hook fires at many yields in a row; comparing with the last row seen records H just
        // once, at the first yield, before the iteration has changed it. Starting from 0 makes row
        // 1 count as new.
        if (state->RigidRun.Row != row) {
            row = state->RigidRun.Row;
            firstThickness.push_back(state->RigidRun.H);
        }
    };
    ACNRigComp(*state, host);
    const PavementResultsRecord& r = state->PavementResults;
    ASSERT_EQ(firstThickness.size(), 4u);
    EXPECT_EQ(firstThickness[0], 60);
    // Element n - 1 of the vector belongs to row n, but element n - 1 of the result array to row n
    // - 1. With n = 2, the start of row 2 is compared with the result of row 1, and exactly, since
    // the value is handed on unrounded.
    for (int n = 2; n <= 4; ++n) EXPECT_EQ(firstThickness[n - 1], r.RigidThicknessResult[n - 1]);
}

TEST(ACNRigComp, PCAThicknessDesignMeetsTheAllowableStressInRowOne) {
    auto state = AcnState(20);
    state->ComputationModes.ACNMode = false;
    state->EvaluationParameters.SubgradeK = 150;
    PavementResultsRecord& r = state->PavementResults;
    // The 7s are markers: a design fills row 1 alone, and rows 2 to 4 must come through with their
    // earlier contents.
    for (int n = 2; n <= 4; ++n) r.KResult[n] = r.RigidThicknessResult[n] = r.RigidACNResult[n] = 7;
    RigidHost host;
    ACNRigComp(*state, host);
    // R (0.9725 - 0.03585 ln C) = 650 (0.9725 - 0.03585 ln 10000) = 417.50 psi
    EXPECT_NEAR(r.RigidStressResult[1] * kPsiPerMPa, 417.50, 0.05);
    EXPECT_EQ(r.KResult[1], 150);
    // The ACN has no meaning for a design at a chosen k, so the row shows 0.
    EXPECT_EQ(r.RigidACNResult[1], 0);
    EXPECT_GT(r.RigidThicknessResult[1], 0);
    for (int n = 2; n <= 4; ++n) {
        EXPECT_EQ(r.KResult[n], 7);
        EXPECT_EQ(r.RigidThicknessResult[n], 7);
        EXPECT_EQ(r.RigidACNResult[n], 7);
    }
    EXPECT_EQ(host.outputGridFills, 1);
    EXPECT_EQ(SplitLines(host.outputText).size(), 1u);
}

// State for a stress evaluation at a given slab thickness: the thickness is an input, so nothing
// is iterated and a single row is computed.
std::unique_ptr<ProgramState> IntStressState(double thickness) {
    auto state = AcnState(20);
    state->ComputationModes.ACNMode = false;
    state->ComputationModes.StressMode = true;
    state->ComputationModes.IntStressMode = true;
    state->ComputationModes.PCAThicknessDesign = true;  // the Int. Stress option ticks it
    state->EvaluationParameters.SubgradeK = 150;
    state->EvaluationParameters.EvaluationThickness = thickness;
    return state;
}

TEST(ACNRigComp, FixedThicknessRunEvaluatesOnce) {
    auto state = IntStressState(10);
    state->Units = MetricUnits();  // the held thickness is used whatever the display units
    RigidHost host;
    ACNRigComp(*state, host);
    // One configuration: 9 passes of 44 rays (the search stays on the wheel), one row yield.
    EXPECT_EQ(host.yields, 9 * 44 + 1);
    const PavementResultsRecord& r = state->PavementResults;
    EXPECT_EQ(r.RigidThicknessResult[1], 10);
    EXPECT_EQ(r.RigidACNResult[1], 0);
    const double psi = r.RigidStressResult[1] * kPsiPerMPa;
    // The stress text is in psi even though metric display units are set, while the stored result
    // is in MPa.
    EXPECT_EQ(host.stressText, Format(psi, "0.00"));
    // Westergaard's interior stress for a circle of the same area, 3 (1 + v) P / (2 pi h^2)
    // (ln(l / a) + 0.6159), with l = 24.1652 (10^3 / 150)^(1/4); the ellipse is a little
    // more severe.
    const double load = 20000 * 2.2046225;
    // For the 10 in slab, 1000 is h^3 and 150 the subgrade k: l = 24.1652 x 6.6667^(1/4) = 38.83
    // in.
    const double l = 24.1652 * std::pow(1000 / 150.0, 0.25);
    // 44,092 lb at 181.30 psi presses on 243.2 in^2, which gives a circle of radius 8.80 in.
    const double a = std::sqrt(state->RigidRun.ContactAreaWheel / 3.14159265358979);
    // 1.15 is 1 + v for v = 0.15 and the 100 is h^2. The formula gives 242.1 x (ln(38.83 / 8.80) +
    // 0.6159), about 508 psi.
    const double westergaard =
        3 * 1.15 * load / (2 * 3.14159265358979 * 100) * (std::log(l / a) + 0.6159);
    // Five percent leaves room for the elliptical contact area, which the circular formula does
    // not describe exactly.
    EXPECT_NEAR(psi / westergaard, 1, 0.05);
}

TEST(ACNRigComp, ZeroEvaluationThicknessGivesNoStress) {
    auto state = IntStressState(0);
    RigidHost host;
    // A text left from an earlier run has to be cleared, not kept, when there is no stress to
    // show.
    host.stressText = "12.00";
    ACNRigComp(*state, host);
    EXPECT_EQ(host.yields, 1);  // no integration, only the row's yield
    EXPECT_EQ(host.stressText, "");
    const PavementResultsRecord& r = state->PavementResults;
    EXPECT_EQ(r.RigidThicknessResult[1], 0);
    EXPECT_EQ(r.RigidStressResult[1], 0);
    EXPECT_EQ(r.KResult[1], 150);
    EXPECT_FALSE(r.RigidACNText.empty());
}

// The hook raises the stop at the first yield of row 3, in the middle of its iteration. Finished
// rows stay, and the report is still written, unlike after a run-time error.
TEST(ACNRigComp, StopDuringRowThreeKeepsRowsOneAndTwoAndWritesTheReport) {
    auto state = AcnState(20);
    PavementResultsRecord& r = state->PavementResults;
    RigidHost host;
    host.onYield = [&](long) {
        if (state->RigidRun.Row == 3) state->RunControl.StopRequested = true;
    };
    ACNRigComp(*state, host);
    // The run takes the request down itself, so the next run does not stop at once.
    EXPECT_FALSE(state->RunControl.StopRequested);
    for (int n = 1; n <= 2; ++n) {
        EXPECT_GT(r.RigidACNResult[n], 39) << n;
        EXPECT_GT(r.RigidThicknessResult[n], 0) << n;
    }
    // Row 3 was interrupted and row 4 never started; neither may show a half-iterated thickness.
    for (int n = 3; n <= 4; ++n) {
        EXPECT_EQ(r.RigidACNResult[n], 0) << n;
        EXPECT_EQ(r.RigidThicknessResult[n], 0) << n;
    }
    EXPECT_EQ(SplitLines(host.outputText).size(), 2u);
    EXPECT_EQ(host.outputGridFills, 2);
    const std::vector<std::string> report = SplitLines(r.RigidACNText);
    ASSERT_GE(report.size(), 13u);
    // The heading comes after the wheel lines, so its index depends on the gear: 11 + 1 wheel = 12
    // here.
    EXPECT_EQ(report[12], " K VALUE   THICKNESS  STIFFNESS    ACN     STRESS    FACTOR");
}

// The stop is raised while row 1 is being shown, after its last ray. The yield that closes the row
// picks it up, before any of row 2 is computed.
TEST(ACNRigComp, StopTakenAtTheYieldAfterARowEndsTheRun) {
    auto state = AcnState(20);
    RigidHost host;
    host.onFill = [&] { state->RunControl.StopRequested = true; };
    ACNRigComp(*state, host);
    EXPECT_EQ(host.outputGridFills, 1);
    EXPECT_GT(state->PavementResults.RigidACNResult[1], 0);
    EXPECT_EQ(state->PavementResults.RigidACNResult[2], 0);
    EXPECT_FALSE(state->RunControl.StopRequested);
}

// A stop requested before the start is not discarded by the run: the first yield honours it and
// clears it.
TEST(ACNRigComp, PendingStopEndsTheRunAtTheFirstRay) {
    auto state = AcnState(20);
    state->RunControl.StopRequested = true;
    RigidHost host;
    ACNRigComp(*state, host);
    EXPECT_EQ(host.yields, 1);
    EXPECT_FALSE(state->RunControl.StopRequested);
    EXPECT_EQ(state->PavementResults.RigidThicknessResult[1], 0);
    EXPECT_FALSE(state->PavementResults.RigidACNText.empty());
}

// In these cases a zero divisor gives error 11 and a stored wheel number beyond the gear gives
// error 9. The exception passes through the run to its caller.
TEST(ACNRigComp, RunTimeErrorsReachTheCallerWithoutAReport) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each one damages
        // a single input of a state that is otherwise valid.
        void (*spoil)(ProgramState&);
        int number;
    };
    const Case cases[] = {
        {"no main gears", [](ProgramState& s) { s.CurrentGear.NMainGears = 0; }, 11},
        {"no tire pressure", [](ProgramState& s) { s.CurrentGear.TirePressure = 0; }, 11},
        {"no load", [](ProgramState& s) { s.CurrentGear.GrossWeight = 0; }, 6},
        {"no tires", [](ProgramState& s) { s.CurrentGear.NTires = 0; }, 11},
        {"k 0 in a design",
         [](ProgramState& s) {
             s.ComputationModes.ACNMode = false;
             s.EvaluationParameters.SubgradeK = 0;
         },
         11},
        {"stored wheel beyond the gear", [](ProgramState& s) { s.RigidReferenceWheel = 3; }, 9},
    };
    for (const Case& c : cases) {
        auto state = AcnState(20);
        c.spoil(*state);
        state->PavementResults.RigidACNText = "earlier";
        RigidHost host;
        try {
            ACNRigComp(*state, host);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), c.number) << c.what;
        }
        // The earlier report survives, so an error leaves the old text whole and not partly
        // overwritten.
        EXPECT_EQ(state->PavementResults.RigidACNText, "earlier") << c.what;
    }
}

// Whole runs of real gear shapes, to the digits the program shows. The expected figures come
// from a second implementation of the method, written separately from this one:
// tools/rigid_check.py prints them.
struct WholeRunCase {
    // One gear with its expected figures, one entry per computed row: four in ACN mode, one in a
    // design. The length of the thickness list decides how many rows are compared.
    const char* what;
    std::vector<Wheel> wheels;
    double grossWeight, pcntOnMainGears, nMainGears, pressure, cutoff;
    double subgradeK;  // 0: the four standard subgrades (ACN mode)
    Integer referenceWheel;
    std::vector<const char*> thickness, acn, stressMPa, wheelFactor;
};

// GoogleTest finds this overload through the type's namespace and prints the case name; without
// it, a failure would show the raw bytes of the struct.
void PrintTo(const WholeRunCase& c, std::ostream* os) {
    *os << c.what;
}

class WholeRigidRun : public ::testing::TestWithParam<WholeRunCase> {};

TEST_P(WholeRigidRun, ThicknessACNStressAndWheelFactor) {
    const WholeRunCase& c = GetParam();
    // The load of 1 t per wheel is a filler, replaced below by the case's own weight, percentage
    // and number of gears.
    auto state = GearState(c.wheels, 1, c.pressure);
    state->CurrentGear.GrossWeight = c.grossWeight;
    state->CurrentGear.PcntOnMainGears = c.pcntOnMainGears;
    state->CurrentGear.NMainGears = c.nMainGears;
    state->EvaluationParameters.RigidCutoff = c.cutoff;
    state->EvaluationParameters.SubgradeK = c.subgradeK;
    state->ComputationModes.ACNMode = c.subgradeK == 0;
    RigidHost host;
    ACNRigComp(*state, host);

    EXPECT_EQ(state->RigidReferenceWheel, c.referenceWheel);
    const PavementResultsRecord& r = state->PavementResults;
    const std::vector<std::string> report = SplitLines(r.RigidACNText);
    // Result rows follow the wheel lines: with four wheels the first one has index 16.
    const size_t firstRow = 12 + c.wheels.size();
    for (size_t n = 1; n <= c.thickness.size(); ++n) {
        EXPECT_EQ(Format(r.RigidThicknessResult[n], "0.00"), c.thickness[n - 1]) << n;
        EXPECT_EQ(Format(r.RigidACNResult[n], "0.00"), c.acn[n - 1]) << n;
        EXPECT_EQ(Format(r.RigidStressResult[n], "0.00"), c.stressMPa[n - 1]) << n;
        // This has to be an ASSERT, since the next line indexes the report and a short one would
        // be read past its end.
        ASSERT_GT(report.size(), firstRow + n - 1);
        const std::string& row = report[firstRow + n - 1];
        // The wheel factor is the last field of the row, so the text after the last space is
        // taken: a row ending in "   0/4" yields "0/4".
        EXPECT_EQ(row.substr(row.find_last_of(' ') + 1), c.wheelFactor[n - 1]) << n;
    }
}

// The first and last cases are the same gear, 400,000 x 0.95 / 2 / 4 = 47,500 lb a wheel, once on
// the standard subgrades and once as a design at k 150. The design stress of 2.88 MPa is the
// allowable 417.50 psi divided by 145.04.
INSTANTIATE_TEST_SUITE_P(
    Gears, WholeRigidRun,
    ::testing::Values(
        WholeRunCase{"dual tandem",
                     {{-27.5f, -17}, {-27.5f, 17}, {27.5f, -17}, {27.5f, 17}},
                     400000,
                     95,
                     2,
                     200,
                     3,
                     0,
                     1,
                     {"17.77", "16.11", "14.29", "12.56"},
                     {"87.72", "78.27", "67.36", "56.69"},
                     {"2.75", "2.75", "2.75", "2.75"},
                     {"0/4", "0/4", "0/4", "0/4"}},
        // The middle pair lies nearest the centroid: wheel 3 becomes the reference wheel.
        WholeRunCase{
            "six wheels",
            {{-57, -27.5f}, {-57, 27.5f}, {0, -27.5f}, {0, 27.5f}, {57, -27.5f}, {57, 27.5f}},
            660000,
            95,
            2,
            215,
            3,
            0,
            3,
            {"19.60", "17.08", "14.43", "12.25"},
            {"108.01", "88.75", "68.72", "53.68"},
            {"2.75", "2.75", "2.75", "2.75"},
            {"0/6", "0/6", "0/6", "0/6"}},
        // A cutoff of 2 l removes the far wheel in some configurations and clips it in others.
        WholeRunCase{"three wheels, short cutoff",
                     {{0, 0}, {10, 30}, {60, -5}},
                     150000,
                     90,
                     2,
                     180,
                     2,
                     0,
                     1,
                     {"10.53", "9.67", "8.96", "8.51"},
                     {"28.78", "26.23", "24.57", "24.34"},
                     {"2.75", "2.75", "2.75", "2.75"},
                     {"6/3", "0/3", "6/6", "6/3"}},
        WholeRunCase{"dual tandem, PCA thickness at k 150",
                     {{-27.5f, -17}, {-27.5f, 17}, {27.5f, -17}, {27.5f, 17}},
                     400000,
                     95,
                     2,
                     200,
                     3,
                     150,
                     1,
                     {"15.53"},
                     {"0.00"},
                     {"2.88"},
                     {"0/4"}}),
    [](const ::testing::TestParamInfo<WholeRunCase>& info) {
        // GoogleTest accepts letters, digits and underscores in a case name, so "dual tandem"
        // becomes "dual_tandem". Names must remain distinct after the replacement.
        std::string name = info.param.what;
        for (char& ch : name) {
            // isalnum is undefined for negative values, which a plain char can hold; hence the
            // cast.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(RigidACNFromThickness, PolynomialOfEachRow) {
    // 2 DSWL(h) / 1000 / 2.20462 with DSWL(10) = c0 + 10 c1 + 100 c2 + ... + 100000 c5:
    // row 1: -3.67886361 - 358.015782 + 24654.8051 + 5379.26926 - 1416.94493 + 190.40826.
    const double dswl10[] = {28445.843044, 31082.941009, 34334.935565, 38033.170592};
    for (Integer row = 1; row <= 4; ++row) {
        double acn = 0;
        RigidACNFromThickness(10, acn, row);
        // For row 1 this is 2 x 28,445.84 / 1000 / 2.20462 = 25.81. The load rises with the row
        // because later rows stand for stronger subgrades, which carry more on the same 10 in.
        EXPECT_NEAR(acn, 2 * dswl10[row - 1] / 1000 / 2.20462, 1e-9) << row;
    }
    double acn = 0;
    RigidACNFromThickness(0, acn, 4);
    // At thickness 0 only the constant term c0 remains, here that of row 4.
    EXPECT_NEAR(acn, 2 * 13.9960077 / 1000 / 2.20462, 1e-12);
    try {
        RigidACNFromThickness(10, acn, 5);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        // Row 5 lies outside the four rows of coefficients and raises the same error as a wheel
        // number beyond the gear.
        EXPECT_EQ(e.Number(), 9);
    }
}

TEST(NextThicknessEstimate, FirstCallScalesThroughTheOrigin) {
    // The ends of the bracket are kept in this object between calls, so all calls of one iteration
    // have to share it.
    RigidRunState run;
    Integer flag = 0, count = 0;
    double thickness = 60;
    // A flag of 0 on entry marks the first call; it comes back as -1 while the iteration goes on
    // and as 0 when it should end.
    NextThicknessEstimate(run, flag, 30000, 20000, thickness, count);
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(count, 1);
    EXPECT_DOUBLE_EQ(thickness, 40);  // 60 x 20000 / 30000
    // Below target: the thin end moves up; 40 + 20 (20000 - 15000) / (30000 - 15000).
    NextThicknessEstimate(run, flag, 15000, 20000, thickness, count);
    EXPECT_EQ(count, 2);
    EXPECT_DOUBLE_EQ(thickness, 40 + 20.0 / 3);
    // Within 0.0001 of the target: stop, thickness unchanged.
    const double kept = thickness;
    // The limit is 0.0001 x 20000 = 2, and the load is 1.9 away.
    NextThicknessEstimate(run, flag, 20001.9, 20000, thickness, count);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(thickness, kept);
}

TEST(NextThicknessEstimate, GivesUpAfterTwentyFurtherCalls) {
    RigidRunState run;
    // Starting at -1 skips the first-call branch, so the calls counted here are all further ones.
    Integer flag = -1, count = 0;
    double thickness = 60;
    int calls = 0;
    do {
        NextThicknessEstimate(run, flag, 40000, 20000, thickness, count);  // never near
        // The limit of 100 ends the test even if the flag were never cleared. A flag of 0
        // therefore means stop, whether or not the target was reached.
        ++calls;
    } while (flag != 0 && calls < 100);
    EXPECT_EQ(calls, 21);
    EXPECT_EQ(count, 21);
}

struct ReferenceCase {
    const char* what;
    std::vector<Wheel> wheels;
    Integer chosen;
};

class AutomaticReferenceWheel : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(AutomaticReferenceWheel, ClosestPairWheelNearestTheCentroid) {
    const ReferenceCase& c = GetParam();
    auto state = GearState(c.wheels, 10, 200);
    RigidRunState& run = state->RigidRun;
    const Integer n = static_cast<Integer>(c.wheels.size());
    // The coordinates are passed separately from the gear's own wheels, which supply the centroid,
    // so both must describe the same gear in the same order.
    for (int i = 1; i <= n; ++i) {
        run.StartX[i] = c.wheels[i - 1].x;
        run.StartY[i] = c.wheels[i - 1].y;
    }
    // Wheel 0 asks for the automatic choice; any stored number would be used as it is.
    Integer wheel = 0;
    SelectReferenceWheel(*state, run.StartX, run.StartY, n, wheel);
    EXPECT_EQ(wheel, c.chosen);
    // Whichever wheel is chosen becomes wheel 1 and the origin of the coordinates.
    EXPECT_EQ(run.StartX[1], 0);
    EXPECT_EQ(run.StartY[1], 0);
    EXPECT_GT(state->CurrentGear.TireRadius, 0);  // the centroid came from the gear geometry
}

INSTANTIATE_TEST_SUITE_P(
    Gears, AutomaticReferenceWheel,
    ::testing::Values(
        ReferenceCase{"one wheel", {{5, 5}}, 1},
        ReferenceCase{"two wheels, equally far from the centroid", {{0, -17}, {0, 17}}, 1},
        // Duals 30 in apart, tandems 50 in: wheels 3 and 4 are nearest the centroid (50, 15).
        ReferenceCase{"six wheels", {{0, 0}, {0, 30}, {50, 0}, {50, 30}, {100, 0}, {100, 30}}, 3},
        // Closest pair 10 in (d^2 100, m = 1000). A pair at d^2 108.99 passes 1.1 m > 1089 and
        // holds the wheel nearest the centroid; at d^2 112.36 it does not (1123).
        ReferenceCase{
            "pair within ten percent", {{0, 0}, {10, 0}, {40, 0}, {40, 10.44f}, {70, 0}}, 3},
        ReferenceCase{
            "pair beyond ten percent", {{0, 0}, {10, 0}, {40, 0}, {40, 10.6f}, {70, 0}}, 2},
        // Wheels 0.1 in apart make m = 0: that closest pair still gives the candidates.
        ReferenceCase{"wheels closer than 0.32 in", {{0, 0}, {0.1f, 0}, {30, 0}, {60, 0}}, 2}),
    [](const ::testing::TestParamInfo<ReferenceCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(SelectReferenceWheel, StoredChoiceIsUsedWithoutACentroidAndRenumbersCyclically) {
    auto state = std::make_unique<ProgramState>();
    state->CurrentGear.TireRadius = 9;  // untouched: no gear geometry is computed
    Array1<Single, 0, kMaxGearTires> x, y;
    const float xs[] = {1, 2, 3, 4}, ys[] = {10, 20, 30, 40};
    for (int i = 1; i <= 4; ++i) {
        x[i] = xs[i - 1];
        y[i] = ys[i - 1];
    }
    Integer wheel = 3;
    SelectReferenceWheel(*state, x, y, 4, wheel);
    EXPECT_EQ(wheel, 3);
    EXPECT_EQ(state->CurrentGear.TireRadius, 9);
    // New wheel i is old wheel ((i + 3 - 2) mod 4) + 1: 3, 4, 1, 2, shifted by old wheel 3.
    const float newX[] = {0, 1, -2, -1}, newY[] = {0, 10, -20, -10};
    // For i = 3 the formula gives ((3 + 3 - 2) mod 4) + 1 = 1: old wheel 1 at (1, 10) moves to (1
    // - 3, 10 - 30) = (-2, -20). The shift must use the old position of wheel 3 throughout, even
    // after that wheel has itself become (0, 0).
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(x[i], newX[i - 1]) << i;
        EXPECT_EQ(y[i], newY[i - 1]) << i;
    }
}

}  // namespace
}  // namespace torvel
