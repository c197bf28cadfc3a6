#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/edge_stress.h"
#include "support/format.h"

namespace torvel {
namespace {

constexpr double kPi = 3.14159265359;
constexpr double kR = 1.667;

// h = 12 in, k = 100 pci: l = (12^3 * 4e6 / (0.9775 * 12 * 100))^(1/4).
constexpr double kL12 = 49.2693;

H51Input Layout(double xna, double xnb, double xnc, double xnd, double sa, double sb, double sc,
                double sd) {
    H51Input rec;
    rec.H = 12;
    rec.K = 100;
    rec.NGAMMA = 1;
    rec.P = 100;
    rec.XNA = xna;
    rec.XNB = xnb;
    rec.XNC = xnc;
    rec.XND = xnd;
    rec.SA = sa;
    rec.SB = sb;
    rec.SC = sc;
    rec.SD = sd;
    rec.G = 1000 * xna * xnb * xnc * xnd;  // 10 in^2 a tire at 100 psi
    return rec;
}

H51Input SingleWheel() {
    return Layout(1, 1, 1, 1, 0, 0, 0, 0);
}

// A print inside one chart cell sees a constant influence d = (cell's mixed difference) /
// (cell area), so its chart units are d times the print area over l^2 and the stress is
// 6 P d AREA / 10000 / h^2, whatever l is. The 152-point contour holds slightly less than the
// ellipse, hence the tolerance.
double CellStress(double cellUnitsPerL2, double area = 10, double p = 100, double h = 12) {
    return 6 * p * cellUnitsPerL2 * area / 10000 / (h * h);
}
constexpr double kCellS01T0 = (96.44 - 59.61) / 0.01;                    // s 0.1-0.2, t 0-0.1
constexpr double kCellS01T1 = (175.97 - 104.57 - 96.44 + 59.61) / 0.01;  // s 0.1-0.2, t 0.1-0.2
constexpr double kCellS02T0 = (121.67 - 96.44) / 0.01;                   // s 0.2-0.3, t 0-0.1

class H51Test : public ::testing::Test {
protected:
    double Run(const H51Input& rec) { return RunH51(*engine, rec); }
    std::unique_ptr<H51EngineState> engine = std::make_unique<H51EngineState>();
};

TEST_F(H51Test, StiffnessRadiusPrintAndContour) {
    H51Input rec = SingleWheel();
    rec.G = 10000;  // 100 in^2
    Run(rec);
    EXPECT_NEAR(engine->RadiusOfRelativeStiffness, kL12, 5e-5);
    EXPECT_NEAR(engine->A, 7.2844, 5e-5);
    EXPECT_NEAR(engine->B, 4.3698, 5e-5);
    EXPECT_NEAR(kPi * engine->A * engine->B, 100, 1e-9);
    EXPECT_EQ(engine->NQ, 38);
    EXPECT_EQ(engine->NPT, 152);
    EXPECT_EQ(engine->NW, 1);
    EXPECT_EQ(engine->WheelXPos[1], 0);
    EXPECT_EQ(engine->WheelYPos[1], 0);
}

struct LayoutCase {
    const char* name;
    H51Input rec;
    std::vector<std::pair<double, double>> wheels;  // across, along [in], in list order
};
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class H51LayoutTest : public H51Test, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(H51LayoutTest, WheelList) {
    const LayoutCase& c = GetParam();
    Run(c.rec);
    const double l = engine->RadiusOfRelativeStiffness;
    ASSERT_EQ(engine->NW, static_cast<Long>(c.wheels.size()));
    for (int k = 1; k <= engine->NW; ++k) {
        EXPECT_NEAR(engine->WheelXPos[k] * l, c.wheels[k - 1].first, 1e-9) << k;
        EXPECT_NEAR(engine->WheelYPos[k] * l, c.wheels[k - 1].second, 1e-9) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, H51LayoutTest,
    ::testing::Values(LayoutCase{"Dual", Layout(2, 1, 1, 1, 30, 0, 0, 0), {{15, 0}, {-15, 0}}},
                      // Two groups of two across: -(SA/2 + SB), -SA/2, SA/2, SA/2 + SB.
                      LayoutCase{"TwoByTwoAcross",
                                 Layout(2, 2, 1, 1, 20, 30, 0, 0),
                                 {{40, 0}, {10, 0}, {-40, 0}, {-10, 0}}},
                      LayoutCase{"DualTandem",
                                 Layout(2, 1, 2, 1, 30, 0, 50, 0),
                                 {{15, 25}, {15, -25}, {-15, 25}, {-15, -25}}},
                      // Three rows: the middle row lies at exactly 0 and is listed once.
                      LayoutCase{"DualTridem",
                                 Layout(2, 1, 3, 1, 30, 0, 50, 0),
                                 {{15, 50}, {15, 0}, {15, -50}, {-15, 50}, {-15, 0}, {-15, -50}}},
                      LayoutCase{"DoubleDualTandem",
                                 Layout(2, 2, 2, 1, 20, 30, 60, 0),
                                 {{40, 30},
                                  {10, 30},
                                  {40, -30},
                                  {10, -30},
                                  {-40, 30},
                                  {-10, 30},
                                  {-40, -30},
                                  {-10, -30}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct StressCase {
    const char* name;
    H51Input rec;
    double expected;
};
void PrintTo(const StressCase& c, std::ostream* os) {
    *os << c.name;
}

H51Input Placed(H51Input rec, Long ngamma, double gamma, double deltaInL) {
    rec.NGAMMA = ngamma;
    rec.GAMMA = gamma;
    rec.DELTA = deltaInL * kL12;
    return rec;
}

class H51CellStressTest : public H51Test, public ::testing::WithParamInterface<StressCase> {};

TEST_P(H51CellStressTest, MatchesConstantInfluenceOfTheCells) {
    const StressCase& c = GetParam();
    EXPECT_NEAR(Run(c.rec), c.expected, 0.003 * std::abs(c.expected));
}

// Prints of 10 in^2 at h = 12, k = 100: alpha = 0.0468, beta = 0.0281 (units of l). With the
// stress point 0.15 l along the edge each print lies inside one cell.
INSTANTIATE_TEST_SUITE_P(
    Placements, H51CellStressTest,
    ::testing::Values(
        // 0 degrees: centred at s = delta, t = alpha.
        StressCase{"SingleAt0", Placed(SingleWheel(), 1, 0, 0.15), CellStress(kCellS01T0)},
        // 90 degrees: centred at s = delta, t = beta.
        StressCase{"SingleAt90", Placed(SingleWheel(), 1, 90, 0.15), CellStress(kCellS01T0)},
        // Beyond the stress point: the chart is symmetric about s = 0.
        StressCase{"SingleBefore", Placed(SingleWheel(), 1, 0, -0.15), CellStress(kCellS01T0)},
        // The second wheel of a tandem lies 0.103 l into the slab at 0 degrees.
        StressCase{"TandemAt0", Placed(Layout(1, 1, 2, 1, 0, 0, 0.103 * kL12, 0), 1, 0, 0.15),
                   CellStress(kCellS01T0 + kCellS01T1)},
        // The second wheel of a dual lies 0.12 l into the slab at 90 degrees...
        StressCase{"DualAt90", Placed(Layout(2, 1, 1, 1, 0.12 * kL12, 0, 0, 0), 1, 90, 0.15),
                   CellStress(kCellS01T0 + kCellS01T1)},
        // ...and 0.1 l along the edge at 0 degrees.
        StressCase{"DualAt0", Placed(Layout(2, 1, 1, 1, 0.1 * kL12, 0, 0, 0), 1, 0, 0.15),
                   CellStress(kCellS01T0 + kCellS02T0)},
        // Centred on s = 8: the points from 8 on count as 0, so only the left half of the
        // contour adds up, -2 alpha down the flat row band G = 197 t: N = -394 A / l.
        StressCase{"AcrossTheEndOfTheChart", Placed(SingleWheel(), 1, 0, 8),
                   -6 * 100 * 394 * std::sqrt(kR * 10 / kPi) * kL12 / 10000 / 144},
        // Both angles: the larger, here the 90 degree stress.
        StressCase{"DualBothAngles", Placed(Layout(2, 1, 1, 1, 0.1 * kL12, 0, 0, 0), 2, 0, 0.15),
                   CellStress(kCellS01T0 + kCellS01T1)}),
    [](const auto& info) { return std::string(info.param.name); });

// Standard gears at the edge, to the digits the program shows. The expected figures come
// from a second implementation of the method, written separately from this one:
// tools/h51_check.py prints them.
TEST_F(H51Test, StandardGearsAtTheEdge) {
    struct Case {
        const char* name;
        H51Input rec;
        const char* stress;
    };
    auto gear = [](double h, double k, Long ngamma, double gamma, double g, double p,
                   H51Input rec) {
        rec.H = h;
        rec.K = k;
        rec.NGAMMA = ngamma;
        rec.GAMMA = gamma;
        rec.G = g;
        rec.P = p;
        return rec;
    };
    const H51Input dualTandem = Layout(2, 1, 2, 1, 34, 0, 56, 0);
    const Case cases[] = {
        {"dual tandem, both angles", gear(12, 100, 2, 0, 190000, 200, dualTandem), "1055.85"},
        {"dual tandem at 0", gear(12, 100, 1, 0, 190000, 200, dualTandem), "1055.85"},
        {"dual tandem at 90", gear(12, 100, 1, 90, 190000, 200, dualTandem), "1028.83"},
        {"double dual tandem", gear(14, 150, 2, 0, 250000, 210, Layout(2, 2, 2, 1, 20, 30, 60, 0)),
         "777.89"},
        {"dual tridem", gear(10, 80, 2, 0, 60000, 180, Layout(2, 1, 3, 1, 30, 0, 55, 0)), "396.89"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(Run(c.rec), "0.00"), c.stress) << c.name;
}

TEST_F(H51Test, BothAnglesGiveTheLargerOfTheTwo) {
    H51Input rec = Layout(2, 1, 2, 1, 34, 0, 56, 0);
    const double at0 = Run(Placed(rec, 1, 0, 0));
    const double at90 = Run(Placed(rec, 1, 90, 0));
    ASSERT_NE(at0, at90);
    EXPECT_EQ(Run(Placed(rec, 2, 45, 0)), std::max(at0, at90));
    EXPECT_EQ(engine->PVMTST[1], at0);
    EXPECT_EQ(engine->PVMTST[2], at90);
}

TEST_F(H51Test, RunsDoNotInfluenceEachOther) {
    const H51Input first = Placed(Layout(2, 1, 2, 1, 34, 0, 56, 0), 2, 0, 0);
    const double before = Run(first);
    Run(Placed(Layout(2, 2, 3, 1, 20, 30, 60, 0), 1, 90, 17));
    EXPECT_EQ(Run(first), before);
}

TEST_F(H51Test, ASymmetricPrintAtTheStressPointCountsBothHalves) {
    // Centred at s = 0 the print lies in the first cell on both sides of the stress point.
    H51Input rec = Placed(SingleWheel(), 1, 0, 0);
    EXPECT_NEAR(Run(rec), CellStress(59.61 / 0.01), 0.003 * CellStress(59.61 / 0.01));
}

struct FailureCase {
    const char* name;
    H51Input rec;
    int number;
};
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

H51Input With(H51Input rec, double H51Input::*field, double value) {
    rec.*field = value;
    return rec;
}

class H51FailureTest : public H51Test, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(H51FailureTest, RaisesTheRunTimeError) {
    const FailureCase& c = GetParam();
    try {
        Run(c.rec);
        FAIL() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), c.number);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, H51FailureTest,
    ::testing::Values(
        FailureCase{"ZeroThicknessDual", With(Layout(2, 1, 1, 1, 30, 0, 0, 0), &H51Input::H, 0),
                    kErrDivisionByZero},
        FailureCase{"ZeroThicknessSingle", With(SingleWheel(), &H51Input::H, 0), kErrOverflow},
        FailureCase{"ZeroK", With(SingleWheel(), &H51Input::K, 0), kErrDivisionByZero},
        FailureCase{"ZeroPressure", With(SingleWheel(), &H51Input::P, 0), kErrDivisionByZero},
        FailureCase{"NegativeThickness", With(SingleWheel(), &H51Input::H, -1),
                    kErrInvalidArgument},
        FailureCase{"MoreThan100Wheels", Layout(101, 1, 1, 1, 30, 0, 0, 0), kErrSubscript},
        FailureCase{"OtherAngle", With(SingleWheel(), &H51Input::GAMMA, 45), kErrInvalidArgument},
        FailureCase{"ElevenAngles",
                    [] {
                        H51Input rec = SingleWheel();
                        rec.NGAMMA = 11;
                        return rec;
                    }(),
                    kErrSubscript}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvel
