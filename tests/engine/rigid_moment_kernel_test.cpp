// The wheel moment four rays at a time against the plain scalar rays, bit for bit: the same
// moment, marks and yields for random gears of 1 to 24 wheels, each wheel in several
// directions at one place (as the search takes it) and again after a move.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "counting_host.h"
#include "engine/rigid_moment.h"
#include "support/runtime_error.h"

namespace torvel {
namespace {

struct Outcome {
    std::uint64_t moment = 0;
    Long cutMark = 0, clipMark = 0;
    long yields = 0;
    int error = 0;
};

Outcome WheelOutcome(ProgramState& state, int i, double direction, RayKernel kernel) {
    RigidRunState& run = state.RigidRun;
    run.CutMark[run.Row] = -1;
    run.ClipMark[run.Row] = -1;
    testing::CountingHost host;
    Outcome o;
    try {
        o.moment = std::bit_cast<std::uint64_t>(WheelMoment(state, host, i, direction, kernel));
    } catch (const RuntimeError& e) {
        o.error = e.Number();
    }
    o.cutMark = run.CutMark[run.Row];
    o.clipMark = run.ClipMark[run.Row];
    o.yields = host.yields;
    return o;
}

void ExpectSame(ProgramState& state, int i, double direction) {
    const Outcome plain = WheelOutcome(state, i, direction, RayKernel::Scalar);
    const Outcome fast = WheelOutcome(state, i, direction, BestRayKernel());
    const RigidRunState& run = state.RigidRun;
    const auto where = ::testing::Message() << "wheel " << i << " at " << run.RelX[i] << ", "
                                            << run.RelY[i] << " direction " << direction;
    EXPECT_EQ(fast.moment, plain.moment) << where;
    EXPECT_EQ(fast.cutMark, plain.cutMark) << where;
    EXPECT_EQ(fast.clipMark, plain.clipMark) << where;
    EXPECT_EQ(fast.yields, plain.yields) << where;
    EXPECT_EQ(fast.error, plain.error) << where;
}

std::unique_ptr<ProgramState> State(double l, double a, double b, double cutoff) {
    auto state = std::make_unique<ProgramState>();
    state->EvaluationParameters.RigidCutoff = cutoff;
    RigidRunState& run = state->RigidRun;
    run.Row = 2;
    run.L = l;
    run.A = a;
    run.B = b;
    return state;
}

TEST(RayKernels, RandomGearsOfOneToTwentyFourWheels) {
    std::mt19937 random(1229);
    std::uniform_real_distribution<double> place(-150, 150), stiffness(15, 60), axis(0.05, 0.6),
        turn(-3.2, 3.2);
    for (int wheels = 1; wheels <= 24; ++wheels) {
        const double a = axis(random);
        auto state = State(stiffness(random), a, a * 2.0908 / kRigidPi, 3);
        RigidRunState& run = state->RigidRun;
        run.NW = wheels;
        for (int i = 1; i <= wheels; ++i) {
            run.RelX[i] = place(random);
            run.RelY[i] = place(random);
        }
        run.RelX[1] = 0;  // the stress point under wheel 1, as the search starts
        run.RelY[1] = 0;
        for (int move = 0; move < 2; ++move) {
            for (int i = 1; i <= wheels; ++i) {
                for (int k = 0; k < 3; ++k) ExpectSame(*state, i, turn(random));
            }
            for (int i = 1; i <= wheels; ++i) run.RelY[i] = run.RelY[i] - run.L / 20;
        }
    }
}

TEST(RayKernels, PlacesAtTheEndsOfTheCases) {
    // l = 10: the stress point at the centre, on the ellipse's edge along and across (x = a,
    // the tangent case), on an axis outside, just inside and beyond the cutoff, and a wheel
    // whose rays the cutoff clips.
    struct Place {
        double relX, relY;
    };
    auto state = State(10, 0.5, 0.5 * 2.0908 / kRigidPi, 3);
    RigidRunState& run = state->RigidRun;
    run.NW = 24;
    const Place places[] = {{0, 0},  {5, 0},   {0, 2.5},   {5, 7},   {0, 20}, {20, 0},
                            {-7, 9}, {29, 1},  {0, 31},    {22, 22}, {3, -2}, {-40, 35},
                            {12, 0}, {0, -12}, {4.9, 0.1}, {25, 15}, {1, 1},  {-0.5, 0.2}};
    int i = 0;
    for (const Place& p : places) {
        ++i;
        run.RelX[i] = p.relX;
        run.RelY[i] = p.relY;
        for (double direction : {0.0, 0.7, -kRigidPi / 2}) ExpectSame(*state, i, direction);
    }
}

TEST(RayKernels, ValuesKeptForOnePlaceServeEveryWheelThere) {
    // Wheels mirrored about the stress point see the same rays, in directions of either sign
    // (+0 and -0 among them); the same gear at another l sees its wheels under the same
    // tangents; a cutoff of 1.2 clips the rays of some wheels (their far ends at the cutoff)
    // and removes others at their first ray. Every wheel, at every l, in every direction, must
    // give what the scalar rays give, whatever was kept before it.
    const double xs[] = {0, 9, -9, 9, -9, 0, 0, 14, -14, 30, -30};
    const double ys[] = {0, 4, 4, -4, -4, 11, -11, 0, 0, 2, -2};
    for (double l : {10.0, 12.5, 10.0, 31.0}) {
        auto state = State(l, 0.5 * 10 / l, 0.5 * 10 / l * 2.0908 / kRigidPi, 1.2);
        RigidRunState& run = state->RigidRun;
        run.NW = 11;
        for (int i = 1; i <= 11; ++i) {
            run.RelX[i] = xs[i - 1];
            run.RelY[i] = ys[i - 1];
        }
        for (double direction : {0.0, -0.0, 0.4, -0.4, 0.0}) {
            for (int i = 1; i <= 11; ++i) ExpectSame(*state, i, direction);
        }
    }
}

TEST(RayKernels, NoContactAreaRaisesAfterTheSameYields) {
    auto state = State(10, 0, 0, 3);
    state->RigidRun.NW = 2;
    state->RigidRun.RelX[2] = 15;
    state->RigidRun.RelY[2] = 4;
    ExpectSame(*state, 1, 0.3);
    ExpectSame(*state, 2, 0.3);
    EXPECT_EQ(WheelOutcome(*state, 1, 0.3, BestRayKernel()).error, kErrOverflow);
}

}  // namespace
}  // namespace torvel
