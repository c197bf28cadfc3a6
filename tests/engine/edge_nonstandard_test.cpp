#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_gear.h"
#include "engine/edge_stress.h"

namespace torvel {
namespace {

constexpr double kL12 = 49.2693;  // l at h = 12 in, k = 100 pci [in]

// Constant influence of the chart cells that the prints below lie in [units per l^2].
constexpr double kCellS0T0 = 59.61 / 0.01;                              // s 0-0.1, t 0-0.1
constexpr double kCellS0T1 = (104.57 - 59.61) / 0.01;                   // s 0-0.1, t 0.1-0.2
constexpr double kCellS1T0 = (96.44 - 59.61) / 0.01;                    // s 0.1-0.2, t 0-0.1
constexpr double kCellS1T1 = (175.97 - 104.57 - 96.44 + 59.61) / 0.01;  // s 0.1-0.2, t 0.1-0.2

// Stress of prints of `area` inside single cells: 6 P d AREA / 10000 / h^2 (see the H-51
// tests); the contour holds 0.2 % less than the ellipse.
double CellStress(double d, double area = 10, double p = 100, double h = 12) {
    return 6 * p * d * area / 10000 / (h * h);
}
void ExpectCellStress(double actual, double expected) {
    EXPECT_NEAR(actual, expected, 0.003 * std::abs(expected));
}

// A gear of wheels (longitudinal, lateral) [in] carrying wheelLoad each at 100 psi, set up
// as the design leaves it for the superposition.
std::unique_ptr<ProgramState> Gear(const testing::TestWheels& wheels, double wheelLoad = 1000,
                                   double h = 12, double k = 100) {
    auto state = std::make_unique<ProgramState>();
    CurrentGearRecord& gear = state->CurrentGear;
    testing::SetWheels(gear, wheels);
    gear.NMainGears = 2;
    gear.PcntOnMainGears = 100;
    gear.GrossWeight = wheelLoad * gear.NTires * 2;
    gear.TirePressure = 100;
    state->EvaluationParameters.SubgradeK = k;
    state->RunControl.RigidComputing = true;
    FillH51Input(*state, h, false, state->H51Rec);
    return state;
}

H51Input SingleRecord(double load, double h = 12, double k = 100) {
    H51Input rec;
    rec.H = h;
    rec.K = k;
    rec.P = 100;
    rec.NGAMMA = 2;
    rec.G = load;
    rec.XNA = rec.XNB = rec.XNC = rec.XND = 1;
    return rec;
}

TEST(NonstandardEdgeStress, SingleWheelIsTheLargerSingleWheelStress) {
    auto state = Gear({{12.5f, -7.25f}});
    const double stress = ComputeNonstandardEdgeStress(*state);
    EXPECT_NEAR(state->EdgeStress.Nonstandard.WheelLoad, 1000, 1e-9);
    EXPECT_EQ(stress, RunH51(state->EdgeStress.Engine, SingleRecord(1000)));
    // Centred on the stress point, the print lies in the first cell on both sides of it.
    ExpectCellStress(stress, CellStress(kCellS0T0));
    EXPECT_EQ(state->H51Rec.GAMMA, 90);
}

struct WheelCase {
    const char* name;
    double gamma;
    double dyInL, dxInL;  // lateral and longitudinal distance from the reference wheel
    double cell;          // the cell the wheel's print lies in
};
void PrintTo(const WheelCase& c, std::ostream* os) {
    *os << c.name;
}

class WheelContributionTest : public ::testing::TestWithParam<WheelCase> {};

TEST_P(WheelContributionTest, IsTheStressOfThatWheelAlone) {
    const WheelCase& c = GetParam();
    auto state = Gear({{0, 0}});
    state->EdgeStress.Nonstandard.WheelLoad = 1000;
    state->H51Rec.GAMMA = c.gamma;
    ExpectCellStress(ComputeWheelEdgeStress(*state, c.dyInL * kL12, c.dxInL * kL12),
                     CellStress(c.cell));
}

// At 0 degrees the lateral distance runs along the edge and the longitudinal one into the
// slab; at 90 degrees the other way round.
INSTANTIATE_TEST_SUITE_P(Wheels, WheelContributionTest,
                         ::testing::Values(WheelCase{"Reference", 0, 0, 0, kCellS0T0},
                                           WheelCase{"AlongEdgeAt0", 0, 0.15, 0, kCellS1T0},
                                           WheelCase{"IntoSlabAt0", 0, 0, 0.103, kCellS0T1},
                                           WheelCase{"DiagonalAt0", 0, 0.15, 0.103, kCellS1T1},
                                           WheelCase{"AlongEdgeAt90", 90, 0, 0.15, kCellS1T0},
                                           WheelCase{"IntoSlabAt90", 90, 0.12, 0, kCellS0T1},
                                           WheelCase{"DiagonalAt90", 90, 0.12, 0.15, kCellS1T1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NonstandardEdgeStress, TwoWheelsSideBySideSumToTheirPair) {
    const double spacing = 0.15 * kL12;
    auto state = Gear({{0, 0}, {0, static_cast<float>(spacing)}});
    ComputeNonstandardEdgeStress(*state);
    state->H51Rec.GAMMA = 0;
    const double sum = SumWheelEdgeStresses(*state, 0, true);

    H51Input pair = SingleRecord(2000);
    pair.NGAMMA = 1;
    pair.XNA = 2;
    pair.SA = static_cast<float>(spacing);
    EXPECT_NEAR(sum, RunH51(state->EdgeStress.Engine, pair), 1e-9);
    ExpectCellStress(sum, CellStress(kCellS0T0 + kCellS1T0));
}

TEST(NonstandardEdgeStress, SearchFindsTheLargestSumAlongTheEdge) {
    auto state = Gear({{0, 0}, {0, 34}}, 25000, 12, 200);
    state->CurrentGear.TirePressure = 150;
    FillH51Input(*state, 12, false, state->H51Rec);
    const double stress = ComputeNonstandardEdgeStress(*state);

    // Travel along the edge: the two wheels lie one behind the other into the slab, as the
    // H-51 dual at 90 degrees.
    H51Input dual = SingleRecord(50000, 12, 200);
    dual.P = 150;
    dual.NGAMMA = 1;
    dual.GAMMA = 90;
    dual.XNA = 2;
    dual.SA = 34;
    EXPECT_EQ(state->EdgeStress.Nonstandard.MaxStressAngle90,
              RunH51(state->EdgeStress.Engine, dual));

    // Travel across the edge: compare with a scan of the stress point along the edge.
    state->H51Rec.GAMMA = 0;
    double scanned = 0;
    for (double x = -8.5; x <= 42.5; x += 0.05) {
        scanned = std::max(scanned, SumWheelEdgeStresses(*state, x, true));
    }
    EXPECT_NEAR(state->EdgeStress.Nonstandard.MaxStressAngle0, scanned, 0.01);
    EXPECT_EQ(stress, std::max(state->EdgeStress.Nonstandard.MaxStressAngle0,
                               state->EdgeStress.Nonstandard.MaxStressAngle90));
}

// The runs kept from an evaluation serve the next one only as the same runs: evaluations at
// thicknesses in turn, some repeated, give each the stress of a fresh state.
TEST(NonstandardEdgeStress, EvaluationsInTurnAsFreshOnes) {
    const testing::TestWheels wheels = {{0, 0}, {0, 34}, {57, 0}, {57, 34}, {114, 17}};
    auto state = Gear(wheels, 25000, 12, 200);
    for (double h : {12.0, 12.0, 14.0, 12.0, 14.0, 14.0}) {
        auto fresh = Gear(wheels, 25000, h, 200);
        const double expected = ComputeNonstandardEdgeStress(*fresh);
        FillH51Input(*state, h, false, state->H51Rec);
        EXPECT_EQ(ComputeNonstandardEdgeStress(*state), expected) << h;
    }
}

TEST(NonstandardEdgeStress, SearchConvergingOnOffsetZeroEnds) {
    // Two wheels 2^-17 in apart: a layout this narrow lists its pair as one wheel, so the sum
    // is largest at offset 0 exactly and smaller at every offset near it. The search closes in
    // on 0 from both sides and must still end.
    const float gap = std::ldexp(1.0f, -17);
    auto state = Gear({{0, 0}, {0, gap}});
    const double stress = ComputeNonstandardEdgeStress(*state);
    H51Input single = SingleRecord(1000);
    single.NGAMMA = 1;
    EXPECT_NEAR(state->EdgeStress.Nonstandard.MaxStressAngle0,
                RunH51(state->EdgeStress.Engine, single), 1e-9);
    ExpectCellStress(stress, CellStress(kCellS0T0));
}

TEST(NonstandardEdgeStress, RigidComputingClearGivesZeroWithoutARun) {
    auto state = Gear({{0, 0}, {40, 0}, {0, 30}});
    state->RunControl.RigidComputing = false;
    state->H51Rec.GAMMA = 0;
    state->H51Rec.G = 1234;
    EXPECT_EQ(ComputeNonstandardEdgeStress(*state), 0);
    EXPECT_EQ(state->H51Rec.GAMMA, 0);
    EXPECT_EQ(state->H51Rec.G, 1234);
}

TEST(NonstandardEdgeStress, NoWheelsOrNoMainGearsIsADivisionByZero) {
    for (auto setUp : {+[](ProgramState& s) { s.CurrentGear.NTires = 0; },
                       +[](ProgramState& s) { s.CurrentGear.NMainGears = 0; }}) {
        auto state = Gear({{0, 0}});
        setUp(*state);
        try {
            ComputeNonstandardEdgeStress(*state);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), kErrDivisionByZero);
        }
    }
}

}  // namespace
}  // namespace torvel
