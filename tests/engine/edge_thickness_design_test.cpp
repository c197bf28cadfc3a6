/*
 * Checks the edge-stress thickness design from input to report. Aircraft fills a ProgramState,
 * DesignEdgeThickness works on it in place, and the tests read the outcome from its EdgeStress and
 * PavementResults parts and from the CountingHost, which records what the design showed. A solved
 * thickness is tested by evaluating the stress again slightly to either side of it, by the method
 * the design itself chose. Other tests clear RigidComputing or switch EdgeStressMode on, and plant
 * marker values to show what must stay untouched. The report tests skip the design and set its
 * results by hand.
 */
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_gear.h"
#include "engine/counting_host.h"
#include "engine/edge_stress.h"
#include "support/format.h"

namespace torvel {
namespace {

// The slot must agree in three places: the gear letter, the library wheels and CurrentLibIndex.
// Aircraft sets all three from this constant.
constexpr int kSlot = 3;
constexpr int kGroup = 1;

using Wheels = testing::TestWheels;

// An unedited built-in aircraft of gear letter `letter`, ready for a rigid run by the driver.
std::unique_ptr<ProgramState> Aircraft(const Wheels& wheels, const std::string& letter,
                                       double grossWeight, Integer symmetry = 1) {
    auto state = std::make_unique<ProgramState>();
    AircraftLibraryRecord& lib = state->AircraftLibrary;
    lib.GroupName[kGroup] = "Generic";
    lib.LibGearLetter[kSlot] = letter;
    CurrentGearRecord& gear = state->CurrentGear;
    gear.AircraftName = "Test Gear";
    gear.CurrentLibIndex = kSlot;
    gear.GearSymmetry = symmetry;
    testing::SetWheels(gear, wheels);
    // The library entry starts with the same wheels as the current gear. A test that then moves a
    // wheel of the gear makes the two differ, and the design sets GearModified.
    testing::SetLibraryWheels(lib, kSlot, wheels);
    gear.GrossWeight = grossWeight;
    // With all the weight on two main gears, one gear carries half of grossWeight: 100000 gives
    // the 50000 that the dual record below holds in G.
    gear.PcntOnMainGears = 100;
    gear.NMainGears = 2;
    gear.TirePressure = 150;
    EvaluationParametersRecord& ep = state->EvaluationParameters;
    ep.SubgradeK = 150;
    ep.ConcreteFlexStrength = 650;
    ep.Coverages = 5000;
    ep.EvaluationThickness = 10;
    state->RunControl.RigidComputing = true;
    return state;
}

std::unique_ptr<ProgramState> SingleWheel(double grossWeight) {
    return Aircraft({{0, 0}}, "A", grossWeight);
}

class EdgeDesignTest : public ::testing::Test {
protected:
    // Reads UseH51 as the last design left it, so call this after DesignEdgeThickness; before
    // that, the flag need not fit the gear.
    double StressAt(ProgramState& state, double thickness) {
        return ComputeEdgeStressAtThickness(state, thickness, state.EdgeStress.UseH51);
    }
    // The design thickness before the coverage factor solves stress = allowable.
    // The halving ends within 0.0001 in of it; the margin is wider for the superposition,
    // whose position search is accurate to a small fraction of a psi.
    void ExpectSolved(ProgramState& state, double thickness, double margin = 0.0002) {
        const double allowable = state.EdgeStress.AllowableEdgeStress;
        // Stress falls as the slab thickens, so a slab thinner by the margin must exceed the
        // allowable and one thicker by it must stay below. The two checks enclose the solution
        // within twice the margin.
        EXPECT_GT(StressAt(state, thickness - margin), allowable);
        EXPECT_LT(StressAt(state, thickness + margin), allowable);
    }
    testing::CountingHost host;
};

TEST_F(EdgeDesignTest, DesignsTheThicknessOfTheAllowableStress) {
    auto state = SingleWheel(120000);
    DesignEdgeThickness(*state, host, kGroup);
    const EdgeStressState& d = state->EdgeStress;
    EXPECT_TRUE(d.UseH51);
    // The allowable here is the flexural strength divided by 0.975: 650 / 0.975 = 666.667 psi.
    EXPECT_NEAR(d.AllowableEdgeStress, 666.667, 5e-4);
    EXPECT_EQ(d.CoverageThicknessFactor, 1);
    const PavementResultsRecord& r = state->PavementResults;
    EXPECT_EQ(r.KResult[1], 150);
    EXPECT_EQ(r.RigidThicknessResult[1], d.DesignThickness);
    // This result is in MPa while EdgeStress stays in psi: 666.667 x 0.00689476 = 4.5965.
    EXPECT_NEAR(r.RigidStressResult[1], 4.5965, 5e-5);
    EXPECT_GT(d.DesignThickness, 12);
    EXPECT_LT(d.DesignThickness, 16);
    ExpectSolved(*state, d.DesignThickness);
    // The halving ends on a thickness interval, not on a stress difference, so the stress meets
    // the allowable closely but not exactly.
    EXPECT_NEAR(d.EdgeStress, d.AllowableEdgeStress, 0.05);
    EXPECT_EQ(host.outputGridFills, 1);
    EXPECT_EQ(host.detailOption, 1);
    EXPECT_EQ(r.RigidACNText, state->FlexibleRunData.OutputDetailsText);
    // rfind with start position 0 can match at the beginning alone, so this is a prefix test; the
    // rest of the report may follow.
    EXPECT_EQ(r.RigidACNText.rfind("Test Gear, English Units\r\n\r\n", 0), 0u);
    EXPECT_EQ(state->TextBuffer, "English Units");
    EXPECT_EQ(host.yields, 0);
}

TEST_F(EdgeDesignTest, TwelveInchesSufficeSoTheSearchStartsFromZero) {
    // One wheel carries 10000 lb here, and 12 in is already thick enough. The answer lies under 8
    // in, so a search whose lower bound stayed at 12 could not reach it.
    auto state = SingleWheel(20000);
    DesignEdgeThickness(*state, host, kGroup);
    EXPECT_LT(state->EdgeStress.DesignThickness, 8);
    ExpectSolved(*state, state->EdgeStress.DesignThickness);
}

TEST_F(EdgeDesignTest, CoverageFactorRaisesTheThickness) {
    auto base = SingleWheel(120000);
    DesignEdgeThickness(*base, host, kGroup);
    // One decade either side of the 5000 coverages that give factor 1. The factor is not
    // symmetric: ten times the coverages add 15.603 %, a tenth of them takes off 7.058 %.
    for (auto [coverages, factor] : {std::pair{50000.0, 1.15603}, std::pair{500.0, 0.92942}}) {
        auto state = SingleWheel(120000);
        state->EvaluationParameters.Coverages = coverages;
        DesignEdgeThickness(*state, host, kGroup);
        EXPECT_NEAR(state->EdgeStress.CoverageThicknessFactor, factor, 1e-12);
        EXPECT_NEAR(state->PavementResults.RigidThicknessResult[1],
                    base->PavementResults.RigidThicknessResult[1] * factor, 1e-12);
        // The stress reported is the one at the thickness before the factor.
        EXPECT_EQ(state->EdgeStress.EdgeStress, base->EdgeStress.EdgeStress);
    }
}

TEST_F(EdgeDesignTest, NonstandardGearIsDesignedBySuperposition) {
    // A dual with one wheel moved: asymmetric now, so not a regular group.
    auto state = Aircraft({{0, -17}, {0, 17}}, "D", 100000, 2);
    // Wheel numbers start at 1, so this shifts the second wheel by 6 in. The library copy keeps
    // its old place.
    state->CurrentGear.WheelX[2] = 6;
    DesignEdgeThickness(*state, host, kGroup);
    EXPECT_TRUE(state->GearModified);
    EXPECT_FALSE(state->EdgeStress.UseH51);
    // Coverages are 5000, so the factor is 1 and the reported thickness is also the one before the
    // factor, which ExpectSolved needs.
    ExpectSolved(*state, state->PavementResults.RigidThicknessResult[1], 0.01);
    EXPECT_EQ(state->H51Rec.GAMMA, 90);
}

TEST_F(EdgeDesignTest, EdgeStressModeShowsTheStressAtTheEvaluationThickness) {
    auto state = Aircraft({{0, -17}, {0, 17}}, "D", 100000);
    // The spacing equals the distance between the wheels at -17 and 17, and it is the SA of the
    // record built by hand below.
    state->AircraftLibrary.LibTT[kSlot] = 34;
    // 77 is a marker: this mode shows a stress and must leave the thickness of an earlier design
    // alone.
    state->PavementResults.RigidThicknessResult[1] = 77;
    state->ComputationModes.EdgeStressMode = true;
    DesignEdgeThickness(*state, host, kGroup);

    H51Input dual;
    dual.H = 10;
    dual.K = 150;
    dual.NGAMMA = 2;
    dual.P = 150;
    dual.G = 50000;
    dual.XNA = 2;
    dual.XNB = dual.XNC = dual.XND = 1;
    dual.SA = 34;
    // A separate engine keeps the expected stress independent of anything the design left in the
    // state's own engine.
    H51EngineState engine;
    const double stress = RunH51(engine, dual);
    // The shown text is rounded to two decimals, while the state keeps the stress at full
    // precision, as the next check requires.
    EXPECT_EQ(host.stressText, NumberText(RoundHalfEven(stress, 2)));
    EXPECT_EQ(state->EdgeStress.EdgeStress, stress);
    EXPECT_EQ(state->PavementResults.RigidThicknessResult[1], 77);
    EXPECT_EQ(state->PavementResults.RigidACNText, "");
    EXPECT_EQ(host.outputGridFills, 0);
}

TEST_F(EdgeDesignTest, EdgeStressModeWithoutSubgradeKeepsTheShownStress) {
    auto state = SingleWheel(50000);
    state->EvaluationParameters.SubgradeK = 0;
    // 1 is a marker: a completed calculation would replace it with 666.667.
    state->EdgeStress.AllowableEdgeStress = 1;
    state->ComputationModes.EdgeStressMode = true;
    host.stressText = "512.25";
    DesignEdgeThickness(*state, host, kGroup);
    EXPECT_EQ(host.stressText, "512.25");
    EXPECT_EQ(state->EdgeStress.AllowableEdgeStress, 1);
    EXPECT_TRUE(state->EdgeStress.UseH51);
}

TEST_F(EdgeDesignTest, RigidComputingClearEndsWithoutResults) {
    auto state = Aircraft({{0, -17}, {0, 17}}, "D", 100000, 2);
    // The moved wheel sends the design to the superposition, which returns 0 while RigidComputing
    // is clear.
    state->CurrentGear.WheelX[2] = 6;
    state->RunControl.RigidComputing = false;
    state->PavementResults.RigidThicknessResult[1] = 77;
    DesignEdgeThickness(*state, host, kGroup);
    // Stress 0 ends the stepping at 12 in; the search evaluates 6 in and stops before its
    // first halving.
    EXPECT_EQ(state->EdgeStress.DesignThickness, 6);
    EXPECT_EQ(state->EdgeStress.EdgeStress, 0);
    EXPECT_EQ(state->PavementResults.RigidThicknessResult[1], 77);
    EXPECT_EQ(state->PavementResults.RigidACNText, "");
    EXPECT_EQ(host.outputGridFills, 0);
}

TEST_F(EdgeDesignTest, HalvingSearchStopsWhenRigidComputingIsClear) {
    auto state = SingleWheel(120000);
    // The search is called directly here, so the test first does the driver's preparation:
    // classify the gear, then fill the H-51 record.
    ClassifyEdgeGear(*state, kGroup);
    FillH51Input(*state, 12, true, state->H51Rec);
    state->RunControl.RigidComputing = false;
    double stressOut = -1;
    // 14 is the first midpoint, (12 + 16) / 2. It comes back without a stress being stored, so
    // stressOut keeps its marker -1.
    EXPECT_EQ(SolveThicknessForStress(*state, 12, 16, 0.0001, stressOut, true, 666), 14);
    EXPECT_EQ(stressOut, -1);
}

// Whole designs to the digits the program shows. The expected figures come from a second
// implementation of the method, written separately from this one:
// tools/edge_design_check.py prints them.
struct WholeDesignCase {
    // Becomes part of the test name, so it must be unique among the cases and made of letters and
    // digits.
    const char* name;
    Wheels wheels;
    const char* letter;
    Integer symmetry;
    bool edited;
    float dualSpacing, tandemSpacing;  // LibTT and LibB of the entry
    double grossWeight, pressure, k, flexStrength, coverages;
    bool useH51;
    const char* letterAfter;
    const char* thickness;  // after the coverage factor
    const char* stress;     // at the thickness before it
};
// GoogleTest finds this by argument-dependent lookup and prints the name in failures instead of
// the raw bytes of the struct.
void PrintTo(const WholeDesignCase& c, std::ostream* os) {
    *os << c.name;
}

class WholeEdgeDesign : public ::testing::TestWithParam<WholeDesignCase> {};

TEST_P(WholeEdgeDesign, ThicknessAndStress) {
    const WholeDesignCase& c = GetParam();
    auto state = Aircraft(c.wheels, c.letter, c.grossWeight, c.symmetry);
    // Aircraft gives the gear and the library the same wheels, so an edit cannot be seen from them
    // and is marked here instead.
    state->GearModified = c.edited;
    state->AircraftLibrary.LibTT[kSlot] = c.dualSpacing;
    state->AircraftLibrary.LibB[kSlot] = c.tandemSpacing;
    // Wheel loads follow from 95 %: the dual tandem has 400000 x 0.95 / 2 gears / 4 wheels = 47500
    // lb on each wheel.
    state->CurrentGear.PcntOnMainGears = 95;
    state->CurrentGear.TirePressure = c.pressure;
    EvaluationParametersRecord& ep = state->EvaluationParameters;
    ep.SubgradeK = c.k;
    ep.ConcreteFlexStrength = c.flexStrength;
    ep.Coverages = c.coverages;
    testing::CountingHost host;
    DesignEdgeThickness(*state, host, kGroup);
    EXPECT_EQ(state->EdgeStress.UseH51, c.useH51);
    EXPECT_EQ(state->AircraftLibrary.LibGearLetter[kSlot], c.letterAfter);
    EXPECT_EQ(Format(state->PavementResults.RigidThicknessResult[1], "0.00"), c.thickness);
    EXPECT_EQ(Format(state->EdgeStress.EdgeStress, "0.00"), c.stress);
}

// Lateral spacing 34 in and longitudinal spacing 56 in, equal to the library spacings given in the
// case that uses these wheels.
const Wheels kDualTandem = {{-28, -17}, {-28, 17}, {28, -17}, {28, 17}};
const Wheels kSixWheels = {{-57, -27.5f}, {-57, 27.5f}, {0, -27.5f},
                           {0, 27.5f},    {57, -27.5f}, {57, 27.5f}};

// The stress column follows from flexStrength alone, because the search drives the stress to the
// allowable: 650 gives 666.67 and 700 gives 717.95. The thickness is what tells the gears, loads
// and coverages apart.
INSTANTIATE_TEST_SUITE_P(
    Gears, WholeEdgeDesign,
    ::testing::Values(WholeDesignCase{"DualTandemByLetter", kDualTandem, "F", 1, false, 34, 56,
                                      400000, 200, 200, 650, 20000, true, "F", "16.51", "666.67"},
                      // "N" is classified by the wheel count: dual 55, tandem 57.
                      WholeDesignCase{"SixWheelsByCount", kSixWheels, "N", 1, false, 0, 0, 660000,
                                      215, 100, 700, 3000, true, "N", "15.99", "717.95"},
                      WholeDesignCase{"EditedFourWheelsBySuperposition",
                                      {{0, 0}, {40, 0}, {0, 30}, {50, 35}},
                                      "",
                                      4,
                                      true,
                                      0,
                                      0,
                                      200000,
                                      190,
                                      120,
                                      700,
                                      20000,
                                      false,
                                      "",
                                      "11.99",
                                      "717.95"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EdgeDesignTest, RunTimeErrorsReachTheCaller) {
    auto state = SingleWheel(120000);
    // Zero pressure leads to a division by zero inside the run; the error must pass through the
    // driver with its number intact.
    state->CurrentGear.TirePressure = 0;
    try {
        DesignEdgeThickness(*state, host, kGroup);
        FAIL() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), kErrDivisionByZero);
    }
}

// The report of a two-wheel gear, built by hand.
std::unique_ptr<ProgramState> Reported(const UnitSystem& units) {
    auto state = Aircraft({{0, -17}, {0, 17}}, "D", 150000);
    CurrentGearRecord& gear = state->CurrentGear;
    gear.AircraftName = "Test Dual";
    gear.PcntOnMainGears = 95;
    // Deliberately not load over pressure: 35625 lb per wheel / 185.3 psi would be 192.3. Printing
    // 200.5 shows that the report takes the stored area.
    gear.ContactArea = 200.5;
    gear.TirePressure = 185.3;
    state->EvaluationParameters.SubgradeK = 200;
    state->PavementResults.RigidThicknessResult[1] = 14.3456;
    state->EdgeStress.EdgeStress = 612.345;
    state->Units = units;
    return state;
}

// The last line also gets its line end, and an empty string becomes a blank line, so the expected
// texts fix both.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

TEST(EdgeStressReport, EnglishUnits) {
    auto state = Reported(EnglishUnits());
    WriteEdgeStressReport(*state);
    // The whole text is compared at once, so column widths, blanks and the number of decimals all
    // count: 14.3456 must print as 14.35.
    EXPECT_EQ(state->PavementResults.RigidACNText,
              Lines({"Test Dual, English Units", "",
                     "  WEIGHT    PCNT ON MAIN    NO. OF WHLS.  CONTACT AREA   CONTACT PRESSURE",
                     "  150,000       95.00            2            200.5            185.3", "",
                     "Coordinates of wheels", "           End ACN", " No.      X       Y",
                     "  1      0.00  -17.00", "  2      0.00   17.00", "", " SUPPORT   PAVEMENT   ",
                     " K VALUE   THICKNESS  STRESS", "   200.0     14.35     612.3"}));
    EXPECT_EQ(state->FlexibleRunData.OutputDetailsText, state->PavementResults.RigidACNText);
    EXPECT_EQ(state->TextBuffer, "English Units");
}

TEST(EdgeStressReport, MetricUnits) {
    // The stored values stay in inches and pounds; the unit system changes what is printed,
    // including the decimals, as the contact area loses its one decimal in metric.
    auto state = Reported(MetricUnits());
    WriteEdgeStressReport(*state);
    // 150,000 lb = 68.039 t; 200.5 in^2 = 129,355 mm^2; 185.3 psi = 1,278 kPa;
    // 17 in = 431.8 mm; 200 pci = 54.3 MN/m^3; 14.3456 in = 364.4 mm; 612.345 psi = 4,222 kPa.
    EXPECT_EQ(state->PavementResults.RigidACNText,
              Lines({"Test Dual, Metric Units", "",
                     "  WEIGHT    PCNT ON MAIN    NO. OF WHLS.  CONTACT AREA   CONTACT PRESSURE",
                     "   68.039       95.00            2          129,355            1,278", "",
                     "Coordinates of wheels", "           End ACN", " No.      X       Y",
                     "  1       0.0  -431.8", "  2       0.0   431.8", "", " SUPPORT   PAVEMENT   ",
                     " K VALUE   THICKNESS  STRESS", "    54.3     364.4     4,222"}));
    EXPECT_EQ(state->TextBuffer, "Metric Units");
}

}  // namespace
}  // namespace torvel
