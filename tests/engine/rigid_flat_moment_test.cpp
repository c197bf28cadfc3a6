// Gears whose maximum-moment search meets nearly flat moments: a parabola through three
// almost equal moments puts its vertex far from the gear, beyond the cutoff, where no wheel
// acts. The search keeps the largest moment it met instead, so the run ends with a result
// and not with a division by a stress of 0.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "counting_host.h"
#include "engine/rigid.h"
#include "engine/rigid_moment.h"

namespace torvel {
namespace {

struct Wheel {
    float x, y;  // longitudinal, lateral [in]
};

// 100,000 lb, 95 % on two main gears, as the gears of the cases below.
std::unique_ptr<ProgramState> Gear(const std::vector<Wheel>& wheels, double pressurePsi,
                                   double cutoff) {
    auto state = std::make_unique<ProgramState>();
    CurrentGearRecord& g = state->CurrentGear;
    g.AircraftName = "Flat";
    g.GrossWeight = 100000;
    g.PcntOnMainGears = 95;
    g.NMainGears = 2;
    g.TirePressure = pressurePsi;
    g.NTires = static_cast<Integer>(wheels.size());
    for (int i = 1; i <= g.NTires; ++i) {
        g.WheelX[i] = wheels[i - 1].x;
        g.WheelY[i] = wheels[i - 1].y;
    }
    EvaluationParametersRecord& p = state->EvaluationParameters;
    p.RigidCutoff = cutoff;
    p.ConcreteFlexStrength = 650;
    p.Coverages = 10000;
    return state;
}

// Two wheels 400 in apart with a cutoff of 100 radii: the lines searched cross long flat
// stretches between the wheels. Every row of the rigid ACN ends with a slab and an ACN.
// (So far out the moment series has left its range, so the figures themselves mean little.)
TEST(FlatMomentSearch, TwoDistantWheelsEndEveryRowWithASlab) {
    for (const Wheel far : {Wheel{400, 0}, Wheel{0, 400}}) {
        auto state = Gear({{0, 0}, far}, 200, 100);
        state->ComputationModes.ACNMode = true;
        testing::CountingHost host;
        ASSERT_NO_THROW(ACNRigComp(*state, host)) << far.x << ", " << far.y;
        const PavementResultsRecord& r = state->PavementResults;
        for (int n = 1; n <= kSubgradeRows; ++n) {
            EXPECT_GT(r.RigidThicknessResult[n], 0) << far.x << ", " << far.y << " row " << n;
            EXPECT_TRUE(std::isfinite(r.RigidThicknessResult[n]));
            EXPECT_TRUE(std::isfinite(r.RigidACNResult[n]));
        }
    }
}

// A cutoff of a tenth of l inside a large tire leaves the moment almost the same wherever
// the stress point lies under the tire. The design still ends with a slab.
TEST(FlatMomentSearch, CutoffInsideTheTireStillDesignsASlab) {
    auto state = Gear({{0, 0}}, 50, 0.1);
    state->EvaluationParameters.SubgradeK = 1000;
    state->EvaluationParameters.ConcreteFlexStrength = 700;
    testing::CountingHost host;
    ASSERT_NO_THROW(ACNRigComp(*state, host));
    const PavementResultsRecord& r = state->PavementResults;
    EXPECT_GT(r.RigidThicknessResult[1], 0);
    EXPECT_TRUE(std::isfinite(r.RigidThicknessResult[1]));
    EXPECT_GT(r.RigidStressResult[1], 0);
}

}  // namespace
}  // namespace torvel
