#include "ui/pass_to_coverage_memo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "common/test_gear.h"
#include "engine/traffic.h"

namespace torvel {
namespace {

using testing::SetGear;
using testing::TestGear;

// Counts the parameter grid refreshes asked for.
class CountingHost : public NullEngineHost {
public:
    void FillParmsGrid() override { ++refreshes; }
    int refreshes = 0;
};

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// What the computation leaves in the state, compared bit for bit with a fresh computation on a
// copy of the state as it was before.
void ExpectAsComputed(const ProgramState& got, ProgramState fresh) {
    NullEngineHost host;
    ComputePassToCoverage(fresh, host);
    EXPECT_TRUE(SameBits(got.CurrentGear.TireRadius, fresh.CurrentGear.TireRadius));
    const EvaluationParametersRecord& a = got.EvaluationParameters;
    const EvaluationParametersRecord& b = fresh.EvaluationParameters;
    EXPECT_TRUE(SameBits(a.FlexiblePassToCoverage, b.FlexiblePassToCoverage));
    EXPECT_TRUE(SameBits(a.RigidPassToCoverage, b.RigidPassToCoverage));
    EXPECT_TRUE(SameBits(a.FlexibleCoverages, b.FlexibleCoverages));
    EXPECT_TRUE(SameBits(a.RigidCoverages, b.RigidCoverages));
    EXPECT_GT(a.FlexiblePassToCoverage, 0);
}

// Clears what the computation writes, so that a result taken from the memo shows.
void Scramble(ProgramState& state) {
    state.CurrentGear.TireRadius = -1;
    EvaluationParametersRecord& ev = state.EvaluationParameters;
    ev.FlexiblePassToCoverage = ev.RigidPassToCoverage = -1;
    ev.FlexibleCoverages = ev.RigidCoverages = -1;
}

TEST(PassToCoverageMemoTest, GivesWhatTheComputationGivesForEveryGearAndTraffic) {
    auto state = std::make_unique<ProgramState>();
    TestGear dual{"Dual", 150000, 95, 2, 180, {{0, 0}, {0, 30}}};
    TestGear tandem{"Tandem", 300000, 95, 2, 200, {{0, 0}, {0, 34}, {55, 0}, {55, 34}}};
    SetGear(state->CurrentGear, dual);
    state->EvaluationParameters.AnnualDepartures = 1200;
    state->EvaluationParameters.PassToTrafficCycle = 1;
    PassToCoverageMemo memo;
    CountingHost host;

    // Computed, then found again; each time the grid is refreshed once.
    ProgramState before = *state;
    memo.Compute(*state, host);
    ExpectAsComputed(*state, before);
    Scramble(*state);
    memo.Compute(*state, host);
    ExpectAsComputed(*state, before);
    EXPECT_EQ(host.refreshes, 2);

    // Another gear, other departures, a wheel moved by a hair: each is its own computation.
    SetGear(state->CurrentGear, tandem);
    before = *state;
    memo.Compute(*state, host);
    ExpectAsComputed(*state, before);
    state->EvaluationParameters.AnnualDepartures = 3000;
    before = *state;
    Scramble(*state);
    memo.Compute(*state, host);
    ExpectAsComputed(*state, before);
    state->CurrentGear.WheelY[2] = 34.001F;
    before = *state;
    Scramble(*state);
    memo.Compute(*state, host);
    ExpectAsComputed(*state, before);

    // The first gear and traffic again, among the others kept.
    SetGear(state->CurrentGear, dual);
    state->EvaluationParameters.AnnualDepartures = 1200;
    before = *state;
    Scramble(*state);
    memo.Compute(*state, host);
    ExpectAsComputed(*state, before);
    EXPECT_EQ(host.refreshes, 6);
}

TEST(PassToCoverageMemoTest, StaysRightPastTheGearsItKeeps) {
    auto state = std::make_unique<ProgramState>();
    state->EvaluationParameters.AnnualDepartures = 1000;
    state->EvaluationParameters.PassToTrafficCycle = 1;
    PassToCoverageMemo memo;
    NullEngineHost host;
    // More gross weights than the memo keeps, twice over: every one as computed.
    for (std::size_t round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < PassToCoverageMemo::kKept + 10; ++i) {
            SetGear(state->CurrentGear, {"Dual",
                                         100000.0 + 1000.0 * static_cast<double>(i),
                                         95,
                                         2,
                                         180,
                                         {{0, 0}, {0, 30}}});
            const ProgramState before = *state;
            Scramble(*state);
            memo.Compute(*state, host);
            ExpectAsComputed(*state, before);
        }
    }
}

}  // namespace
}  // namespace torvel
