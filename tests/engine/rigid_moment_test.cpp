#include "engine/rigid_moment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "counting_host.h"

namespace torvel {
namespace {

using testing::CountingHost;

constexpr double kPi = 3.14159265358979;

// One wheel at (x, y) [in] with a contact ellipse of semi-axes a, b [l], l = 10 in.
class OneWheel : public ::testing::Test {
protected:
    OneWheel() : state(std::make_unique<ProgramState>()) {
        state->EvaluationParameters.RigidCutoff = 3;
        RigidRunState& run = state->RigidRun;
        run.Row = 1;
        run.NW = 1;
        run.L = 10;
    }
    double Moment(double x, double y, double a, double b, double direction) {
        RigidRunState& run = state->RigidRun;
        run.A = a;
        run.B = b;
        run.RelX[1] = x;
        run.RelY[1] = y;
        const long before = host.yields;
        const double m = WheelMoment(*state, host, 1, direction);
        rays = host.yields - before;
        return m;
    }
    std::unique_ptr<ProgramState> state;
    CountingHost host;
    long rays = 0;
};

// A circle of radius a [l] centred on the stress point: Westergaard's interior moment
// M = (1 + v) P / (4 pi) (ln(l / a) + 0.6159), v = 0.15, P = pi a^2 l^2 per unit pressure.
TEST_F(OneWheel, CentredCircleGivesWestergaardsInteriorMoment) {
    struct Case {
        double a, tolerance;
    };
    for (const Case c : {Case{0.05, 2e-4}, Case{0.1, 1e-3}}) {
        const double westergaard = 1.15 * c.a * c.a / 4 * (std::log(1 / c.a) + 0.6159) * 100;
        for (double direction : {0.0, 0.7, kPi / 2}) {
            const double m = Moment(0, 0, c.a, c.a, direction);
            EXPECT_NEAR(m / westergaard, 1, c.tolerance) << c.a << " " << direction;
            EXPECT_EQ(rays, 44);
        }
    }
}

// A small load at distance r [l] acts as a point load: mean moment (1 + v) / (4 pi) ker(r)
// and half-difference (1 - v) / (4 pi) (ker(r) - 2 kei'(r) / r) per unit load, from the
// tabulated Kelvin functions.
TEST_F(OneWheel, SmallDistantLoadActsAsAPointLoad) {
    struct Case {
        double r, ker, keiPrime;
    };
    const double a = 0.02;
    const double load = kPi * a * a * 100;
    for (const Case c : {Case{0.5, 0.8559059, 0.3332038}, Case{1.0, 0.2867062, 0.3523699}}) {
        const double along = Moment(c.r * 10, 0, a, a, 0);
        EXPECT_EQ(rays, 20);
        const double across = Moment(c.r * 10, 0, a, a, kPi / 2);
        const double mean = 1.15 / (4 * kPi) * c.ker * load;
        const double half = 0.85 / (4 * kPi) * (c.ker - 2 * c.keiPrime / c.r) * load;
        EXPECT_NEAR((along + across) / 2 / mean, 1, 0.01) << c.r;
        EXPECT_NEAR((along - across) / 2 / half, 1, 0.01) << c.r;
    }
}

// Mirroring the wheel across an axis mirrors the direction: s(i) undoes the mirroring.
TEST_F(OneWheel, MirroredWheelWithMirroredDirectionGivesTheSameMoment) {
    const double a = 0.3, b = 0.2, direction = 0.4;
    const double m = Moment(8, 5, a, b, direction);
    EXPECT_DOUBLE_EQ(Moment(8, -5, a, b, -direction), m);
    EXPECT_DOUBLE_EQ(Moment(-8, 5, a, b, -direction), m);
    EXPECT_DOUBLE_EQ(Moment(-8, -5, a, b, direction), m);
    EXPECT_GT(std::fabs(Moment(8, -5, a, b, direction) - m), 1e-3 * std::fabs(m));
}

// x = A on the axis puts the stress point exactly on the edge (D = 0): inside, 44 rays.
// Either side the two integrations of the same load agree closely.
TEST_F(OneWheel, StressPointOnTheEllipseEdgeCountsAsInside) {
    const double a = 0.5, b = 0.3, direction = 0.2;
    const double onEdge = Moment(a * 10, 0, a, b, direction);
    EXPECT_EQ(rays, 44);
    const double inside = Moment(a * 10 * 0.999, 0, a, b, direction);
    EXPECT_EQ(rays, 44);
    const double outside = Moment(a * 10 * 1.001, 0, a, b, direction);
    EXPECT_EQ(rays, 20);
    EXPECT_NEAR(inside / onEdge, 1, 0.005);
    EXPECT_NEAR(outside / onEdge, 1, 0.005);
    // Lateral edge: x = 0, y = B.
    Moment(0, b * 10, a, b, direction);
    EXPECT_EQ(rays, 44);
}

TEST_F(OneWheel, WheelBeyondTheCutoffIsRemovedAtItsFirstRay) {
    state->RigidRun.Row = 2;
    state->RigidRun.ClipMark[2] = 1;
    EXPECT_EQ(Moment(40, 0, 0.3, 0.2, 0), 0);  // 4 l away, cutoff 3 l
    EXPECT_EQ(rays, 1);
    EXPECT_EQ(state->RigidRun.CutMark[2], 2);
    EXPECT_EQ(state->RigidRun.ClipMark[2], 1);

    // Straddling the cutoff: the far part is clipped, the wheel counts.
    state->RigidRun.CutMark[2] = 0;
    EXPECT_GT(std::fabs(Moment(30, 0, 0.3, 0.2, 0)), 0);
    EXPECT_EQ(rays, 20);
    EXPECT_EQ(state->RigidRun.ClipMark[2], 2);
    EXPECT_EQ(state->RigidRun.CutMark[2], 0);
}

TEST_F(OneWheel, StopRequestAtARayEndsTheRunAndIsCleared) {
    host.onYield = [&](long n) {
        if (n == 5) state->RunControl.StopRequested = true;
    };
    EXPECT_THROW(Moment(0, 0, 0.3, 0.2, 0), RigidRunStopped);
    EXPECT_EQ(host.yields, 5);
    EXPECT_FALSE(state->RunControl.StopRequested);
}

TEST_F(OneWheel, NoContactAreaIsAnOverflowNotANaN) {
    try {
        Moment(0, 0, 0, 0, 0);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 6);
    }
}

TEST(WheelDirection, AxisAndQuadrantCases) {
    struct Case {
        double x, y, theta;
    };
    for (const Case c : {Case{0, 5, kPi / 2}, Case{0, -5, kPi / 2}, Case{0, 0, 0}, Case{5, 0, 0},
                         Case{3, 3, kPi / 4}, Case{-3, 3, -kPi / 4}, Case{-3, -3, kPi / 4}}) {
        EXPECT_NEAR(WheelDirection(c.x, c.y), c.theta, 1e-12) << c.x << ", " << c.y;
    }
}

TEST(PrincipalDirection, TheThreeCases) {
    struct Case {
        double s, c, alpha;
    };
    for (const Case c : {
             Case{1, 1, kPi / 2 + kPi / 8},   // (1 + 1) pi/4 + atan(1)/2
             Case{1, -1, -kPi / 8},           // 0 + atan(-1)/2
             Case{-2, 2, kPi / 2 - kPi / 8},  // pi/2 + atan(-1)/2
             Case{1, 0, 3 * kPi / 4},         // (0.5 + 1) pi/2
             Case{-1, 0, kPi / 4},            // (-0.5 + 1) pi/2
             Case{0, 1, kPi / 2},
             Case{0, -1, 0},
             Case{0, 0, kPi / 4},
         }) {
        EXPECT_NEAR(PrincipalDirection(c.s, c.c), c.alpha, 1e-12) << c.s << ", " << c.c;
    }
}

TEST(ParabolaVertexOffset, PutsWheelOneOverTheVertex) {
    // M(p) = 5 - (p - 1.4)^2 at p = 0, 1, 2 with d = l/20 = 1; wheel 1 sits at -p.
    EXPECT_NEAR(ParabolaVertexOffset(3.04, 4.64, 4.84, -2, 1, 20), -1.4, 1e-12);
    // Backward: M(p) = 2 - (p + 0.3)^2 at p = -1 (M-), 0 (M0), +1 (M+), wheel 1 at +1.
    EXPECT_NEAR(ParabolaVertexOffset(2 - 0.49, 2 - 1.69, 2 - 0.09, 1, -1, 20), 0.3, 1e-12);
}

// Drives one lateral line search (passes 3 to 5) with a moment given by the stress-point
// position p = -coordinate of wheel 1, d = 1.
struct LineSearch {
    explicit LineSearch(std::function<double(double)> moment) {
        coords[1] = 0;
        coords[2] = 7;
        for (pass = 3; pass <= 5; ++pass) {
            points.push_back(-coords[1]);
            mp[pass] = moment(-coords[1]);
            StepMaxMomentSearch(2, 20, mp[4], mp[3], mp[5], pass, coords, offset, extra);
        }
    }
    Array1<Double, 0, kMaxGearTires> coords;
    Array1<Double, 1, 9> mp;
    Integer pass = 0, extra = -1;
    double offset = 99;
    std::vector<double> points;
};

TEST(StepMaxMomentSearch, ParabolaAheadTakesThreePoints) {
    const LineSearch s([](double p) { return 5 - (p - 1.4) * (p - 1.4); });
    EXPECT_EQ(s.points, (std::vector<double>{0, 1, 2}));
    EXPECT_NEAR(s.offset, -1.4, 1e-12);
    EXPECT_EQ(s.coords[1], s.offset);
    EXPECT_NEAR(s.coords[2] - s.coords[1], 7, 1e-12);
    EXPECT_EQ(s.extra, 0);
}

TEST(StepMaxMomentSearch, MomentFallingOnTheFirstStepLooksBehind) {
    const LineSearch s([](double p) { return 2 - (p + 0.3) * (p + 0.3); });
    EXPECT_EQ(s.points, (std::vector<double>{0, 1, -1}));
    EXPECT_NEAR(s.offset, 0.3, 1e-12);
    EXPECT_NEAR(s.coords[2] - s.coords[1], 7, 1e-12);
}

TEST(StepMaxMomentSearch, GrowingMomentSlidesTheWindowUntilItBends) {
    const LineSearch ahead([](double p) { return -std::fabs(p - 3.5); });
    EXPECT_EQ(ahead.points, (std::vector<double>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ahead.extra, 2);
    EXPECT_NEAR(ahead.offset, -3.5, 1e-12);

    const LineSearch behind([](double p) { return -std::fabs(p + 2.5); });
    EXPECT_EQ(behind.points, (std::vector<double>{0, 1, -1, -2, -3}));
    EXPECT_NEAR(behind.offset, 2.5, 1e-12);
}

TEST(StepMaxMomentSearch, FlatMomentStopsAtTheStepBound) {
    const LineSearch flat([](double) { return 0.0; });
    EXPECT_EQ(flat.extra, kMaxExtraSearchSteps);
    EXPECT_EQ(flat.points.size(), 3u + kMaxExtraSearchSteps);
    EXPECT_NEAR(flat.offset, -(2.0 + kMaxExtraSearchSteps), 1e-9);  // the last point

    const LineSearch rising([](double p) { return p; });
    EXPECT_EQ(rising.extra, kMaxExtraSearchSteps);
    EXPECT_NEAR(rising.offset, -(2.0 + kMaxExtraSearchSteps), 1e-9);
}

TEST(MaxMomentSearch, SingleWheelStaysOnTheWheelInNinePasses) {
    auto state = std::make_unique<ProgramState>();
    state->EvaluationParameters.RigidCutoff = 3;
    RigidRunState& run = state->RigidRun;
    run.Row = 1;
    run.NW = 1;
    run.L = 40;
    run.A = 0.3;  // the search points lie within l/10 of the wheel, inside its ellipse
    run.B = 0.2;
    run.CutMark[1] = 6;
    CountingHost host;
    const double m = MaxMomentSearch(*state, host);
    EXPECT_EQ(host.yields, 9 * 44);
    EXPECT_EQ(run.RelX[1], 0);
    EXPECT_EQ(run.RelY[1], 0);
    EXPECT_NEAR(run.Alpha, kPi / 2, 1e-12);  // wheel at the origin: Theta = 0, Ssigma = 0
    EXPECT_NEAR(m, WheelMoment(*state, host, 1, kPi / 2), 1e-9 * m);
    EXPECT_EQ(run.ClipMark[1], 1);
    EXPECT_EQ(run.CutMark[1], 6);  // never reset
}

}  // namespace
}  // namespace torvel
