#include "engine/traffic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "common/test_gear.h"
#include "counting_host.h"

namespace torvel {
namespace {

constexpr double kSigma = 30.435;
constexpr double kPi = 3.14159265358979;

// The exact normal probability between a and b.
double ExactProbability(double a, double b, double sigma) {
    // The result is signed: swapping a and b negates it, which is why the reversed case below
    // expects the value for 10 to 30. Sigma must not be zero, so the cases without wander state
    // their results as literals.
    return 0.5 * (std::erf(b / sigma / std::sqrt(2.0)) - std::erf(a / sigma / std::sqrt(2.0)));
}

// A tolerance of 0 demands the exact value, which is possible where the result is certain or
// impossible.
struct ProbabilityCase {
    double a, b, sigma, expected, tolerance;
};

class NormalProbabilityTest : public ::testing::TestWithParam<ProbabilityCase> {};

TEST_P(NormalProbabilityTest, GivesTheProbability) {
    const ProbabilityCase& c = GetParam();
    NullEngineHost host;
    EXPECT_NEAR(NormalProbability(host, c.a, c.b, c.sigma), c.expected, c.tolerance)
        << c.a << " to " << c.b << " with sigma " << c.sigma;
}

// Four midpoint panels with the end correction stay within 5e-5 of the exact value up to
// five deviations; beyond five the tail is taken as the whole half.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalProbabilityTest,
    ::testing::Values(ProbabilityCase{-6.32, 6.32, kSigma, ExactProbability(-6.32, 6.32, kSigma),
                                      1e-7},
                      ProbabilityCase{10, 30, kSigma, ExactProbability(10, 30, kSigma), 5e-5},
                      ProbabilityCase{30, 10, kSigma, ExactProbability(10, 30, kSigma), 5e-5},
                      ProbabilityCase{-2, 1, 1, ExactProbability(-2, 1, 1), 5e-5},
                      ProbabilityCase{3, 4.5, 1, ExactProbability(3, 4.5, 1), 5e-5},
                      ProbabilityCase{-6, 6, 1, 1, 1e-15}, ProbabilityCase{0, 7, 1, 0.5, 1e-15},
                      ProbabilityCase{6, 7, 1, 0, 1e-15},
                      // No wander: certain when the interval holds 0, impossible otherwise.
                      ProbabilityCase{-1, 1, 0, 1, 0}, ProbabilityCase{0, 0, 0, 1, 0},
                      ProbabilityCase{0.5, 1, 0, 0, 0}, ProbabilityCase{-2, -1, 1e-7, 0, 0}));

TEST(NormalProbability, YieldsOnceAnEvaluationWithWander) {
    testing::CountingHost host;
    NormalProbability(host, -1, 1, 0);
    // Without wander the answer is known at once, so the host gets no yield.
    EXPECT_EQ(host.yields, 0);
    NormalProbability(host, -1, 1, kSigma);
    NormalProbability(host, 0, 1, kSigma);
    EXPECT_EQ(host.yields, 2);
}

// A gear fixture: tires given as (longitudinal, lateral) [in], and the load that gives each
// tire the contact radius asked for: one main gear with all of the weight at 100 psi, so a
// tire carries pi r^2 100 lb.
class PassToCoverageTest : public ::testing::Test {
protected:
    void SetGear(const testing::TestWheels& tires, double radius) {
        CurrentGearRecord& gear = state->CurrentGear;
        testing::SetWheels(gear, tires);
        gear.NMainGears = 1;
        gear.PcntOnMainGears = 100;
        gear.TirePressure = 100;
        gear.GrossWeight = kPi * radius * radius * 100 * gear.NTires;
        gear.TireRadius = 0;  // set by the computation
        state->EvaluationParameters.AnnualDepartures = 1200;
        state->EvaluationParameters.PassToTrafficCycle = 1;
    }
    double Width() const { return 2 * state->CurrentGear.TireRadius * std::sqrt(0.625); }

    // The largest summed exact probability over the scan positions of the given lateral
    // tire positions.
    double ExpectedBest(const std::vector<double>& lateral) const {
        const auto [lo, hi] = std::minmax_element(lateral.begin(), lateral.end());
        const double step = kSigma / 30;
        // Rounds to the nearest whole step, so the last position can miss the outermost tire
        // slightly. For tires at -17 and 17 the step is 1.0145, 34 / 1.0145 = 33.5 becomes 34, and
        // the scan ends at 17.49. With one lateral position the count is 0 and the loop still runs
        // once.
        const long positions = std::lround((*hi - *lo) / step);
        double best = 0;
        for (long i = 0; i <= positions; ++i) {
            double sum = 0;
            // A position listed twice counts twice, which is how callers express tires in tandem.
            for (double t : lateral) {
                const double d = std::fabs(t - (*lo + i * step));
                sum += ExactProbability(d - Width() / 2, d + Width() / 2, kSigma);
            }
            best = std::max(best, sum);
        }
        return best;
    }

    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    testing::CountingHost host;
};

TEST_F(PassToCoverageTest, SingleTireCoversItsOwnCentreLine) {
    SetGear({{0, 0}}, 8);
    const CoverageSums sums = ComputePassToCoverage(*state, host);
    const double covered = ExactProbability(-Width() / 2, Width() / 2, kSigma);
    const EvaluationParametersRecord& p = state->EvaluationParameters;
    EXPECT_NEAR(sums.flexible, covered, 1e-7);
    EXPECT_EQ(sums.rigid, sums.flexible);
    EXPECT_NEAR(p.FlexiblePassToCoverage, 1 / covered, 1e-5);
    EXPECT_EQ(p.RigidPassToCoverage, p.FlexiblePassToCoverage);
    // About 0.1646 of the passes cover the centre line, so 1200 * 20 * 0.1646 gives roughly 3951
    // coverages.
    EXPECT_NEAR(p.FlexibleCoverages, 1200 * 20 * covered, 1e-3);
    EXPECT_EQ(p.RigidCoverages, p.FlexibleCoverages);
    EXPECT_EQ(host.yields, 2);  // one probability for each pavement
    EXPECT_EQ(host.parmsGridFills, 1);
}

// The axles are 58 in apart, within the 72 in limit, so for rigid pavement the second tire on each
// line is dropped while flexible counts all four. The flexible sum is therefore twice the rigid
// one, which halves its ratio and doubles its coverages.
TEST_F(PassToCoverageTest, DualTandemCountsOncePerLineForRigid) {
    SetGear({{0, -17}, {0, 17}, {58, -17}, {58, 17}}, 7);
    const CoverageSums sums = ComputePassToCoverage(*state, host);
    const EvaluationParametersRecord& p = state->EvaluationParameters;
    EXPECT_NEAR(sums.flexible, ExpectedBest({-17, 17, -17, 17}), 1e-5);
    EXPECT_NEAR(sums.rigid, ExpectedBest({-17, 17}), 1e-5);
    EXPECT_NEAR(p.RigidPassToCoverage / p.FlexiblePassToCoverage, 2, 1e-12);
    EXPECT_NEAR(p.FlexibleCoverages / p.RigidCoverages, 2, 1e-12);
}

TEST_F(PassToCoverageTest, TandemBeyond72InchesKeepsEveryTire) {
    SetGear({{0, -17}, {0, 17}, {80, -17}, {80, 17}}, 7);
    ComputePassToCoverage(*state, host);
    const EvaluationParametersRecord& p = state->EvaluationParameters;
    // At 80 in no tire is dropped, so both pavements sum the same four tires and agree exactly.
    EXPECT_EQ(p.RigidPassToCoverage, p.FlexiblePassToCoverage);
    EXPECT_NEAR(p.FlexiblePassToCoverage, 1 / ExpectedBest({-17, 17, -17, 17}), 1e-4);
}

TEST_F(PassToCoverageTest, TiresAtOneLateralPositionAddUp) {
    SetGear({{0, 0}}, 6);
    ComputePassToCoverage(*state, host);
    // Read before the next run overwrites it; both ratios of the three-tire gear are measured
    // against it.
    const double single = state->EvaluationParameters.FlexiblePassToCoverage;

    // The second is dropped by the first and the third by the dropped second.
    SetGear({{0, 0}, {60, 0}, {120, 0}}, 6);
    ComputePassToCoverage(*state, host);
    EXPECT_NEAR(state->EvaluationParameters.FlexiblePassToCoverage, single / 3, 1e-12);
    EXPECT_NEAR(state->EvaluationParameters.RigidPassToCoverage, single, 1e-12);
}

TEST_F(PassToCoverageTest, PassesPerTrafficCycleScaleTheCoverages) {
    SetGear({{0, 0}}, 8);
    // Has to follow SetGear, which sets this value back to 1.
    state->EvaluationParameters.PassToTrafficCycle = 0;
    ComputePassToCoverage(*state, host);
    EXPECT_EQ(state->EvaluationParameters.FlexibleCoverages, 0);
    state->EvaluationParameters.PassToTrafficCycle = 2;
    state->EvaluationParameters.AnnualDepartures = 600;
    ComputePassToCoverage(*state, host);
    const double covered = ExactProbability(-Width() / 2, Width() / 2, kSigma);
    // Half the departures at twice the passes give the same 24000 as 1200 departures at one pass.
    EXPECT_NEAR(state->EvaluationParameters.RigidCoverages, 600 * 20 * 2 * covered, 1e-3);
}

// An edit of the weight reaches the coverages before the footprint is drawn again: the
// width comes from the values in force, not from the radius the last drawing left.
TEST_F(PassToCoverageTest, TheWidthComesFromTheValuesInForce) {
    SetGear({{0, -17}, {0, 17}}, 7);
    state->CurrentGear.TireRadius = 9;  // of the weight before the edit
    ComputePassToCoverage(*state, host);
    EXPECT_NEAR(state->CurrentGear.TireRadius, 7, 1e-12);
    EXPECT_NEAR(1 / state->EvaluationParameters.FlexiblePassToCoverage, ExpectedBest({-17, 17}),
                1e-5);
}

// An empty gear returns zero sums early: the earlier results 5 and 77 survive and the grid is not
// refilled.
TEST_F(PassToCoverageTest, NoTiresChangesNothing) {
    SetGear({}, 0);
    state->EvaluationParameters.FlexiblePassToCoverage = 5;
    state->EvaluationParameters.FlexibleCoverages = 77;
    const CoverageSums sums = ComputePassToCoverage(*state, host);
    EXPECT_EQ(sums.flexible, 0);
    EXPECT_EQ(sums.rigid, 0);
    EXPECT_EQ(state->EvaluationParameters.FlexiblePassToCoverage, 5);
    EXPECT_EQ(state->EvaluationParameters.FlexibleCoverages, 77);
    EXPECT_EQ(host.parmsGridFills, 0);
}

// Tires without width cover nothing, so the ratio is stored as 0 instead of dividing by a zero
// sum. Unlike the empty gear, this run overwrites the old results and refills the grid.
TEST_F(PassToCoverageTest, ZeroContactRadiusLeavesNoRatio) {
    SetGear({{0, -17}, {0, 17}}, 0);
    state->EvaluationParameters.FlexiblePassToCoverage = 5;
    state->EvaluationParameters.RigidCoverages = 77;
    const CoverageSums sums = ComputePassToCoverage(*state, host);
    const EvaluationParametersRecord& p = state->EvaluationParameters;
    EXPECT_EQ(sums.flexible, 0);
    EXPECT_EQ(p.FlexiblePassToCoverage, 0);
    EXPECT_EQ(p.RigidPassToCoverage, 0);
    EXPECT_EQ(p.FlexibleCoverages, 0);
    EXPECT_EQ(p.RigidCoverages, 0);
    EXPECT_EQ(host.parmsGridFills, 1);
}

TEST(ScanMaxCoverage, FindsThePeakBetweenADual) {
    // Two tires 34 in apart, closer than two deviations: the sum peaks midway, so the scan
    // position nearest the middle wins, the 17th step from the left tire.
    Array1<Single, 0, kMaxGearTires> t;
    t[1] = -17;
    t[2] = 17;
    NullEngineHost host;
    double best = 0, at = 0;
    ScanMaxCoverage(host, kSigma, 10, 2, t, best, at);
    // Step 17 lies at 0.2465, nearer the middle than step 16 at -0.768. The tires are then 16.75
    // and 17.25 in away, and the expected sum below takes 5 in either side of each distance.
    const double peak = -17 + 17 * (kSigma / 30);
    EXPECT_DOUBLE_EQ(at, peak);
    EXPECT_NEAR(best,
                ExactProbability(17 - peak - 5, 17 - peak + 5, kSigma) +
                    ExactProbability(17 + peak - 5, 17 + peak + 5, kSigma),
                1e-5);
}

// Tires at one lateral place (tandems, and a place given twice) count as the plain sum over
// every tire does, bit for bit, with one yield for every tire at every position; a place
// changed at a yield is taken as it is then.
TEST(ScanMaxCoverage, TandemsCountAsThePlainSumOfEveryTire) {
    constexpr double kWidth = 11.2;
    const std::vector<Single> places = {-20, 24.5F, -20, 24.5F, 3, -20};
    Array1<Single, 0, kMaxGearTires> t;
    for (std::size_t k = 0; k < places.size(); ++k) t[static_cast<int>(k + 1)] = places[k];
    const int n = static_cast<int>(places.size());
    // The scan as written out: every tire's probability added in tire order.
    NullEngineHost quiet;
    const double step = kSigma / 30;
    const long positions = CLng(static_cast<Single>(24.5F - -20.0F) / step);
    double plainBest = 0, plainAt = 0;
    for (long i = 0; i <= positions; ++i) {
        const double x = -20 + i * step;
        double sum = 0;
        for (const Single p : places) {
            const double d = std::fabs(p - x);
            sum += NormalProbability(quiet, d - kWidth / 2, d + kWidth / 2, kSigma);
        }
        if (sum > plainBest) {
            plainBest = sum;
            plainAt = x;
        }
    }
    testing::CountingHost host;
    double best = 0, at = 0;
    ScanMaxCoverage(host, kSigma, kWidth, n, t, best, at);
    EXPECT_EQ(best, plainBest);
    EXPECT_EQ(at, plainAt);
    EXPECT_EQ(host.yields, (positions + 1) * n);

    // The third tire moves away at its own yield at the first position, after its place was
    // read: from the next position on it is a place of its own, and the sum follows it.
    testing::CountingHost moving;
    moving.onYield = [&](long yield) {
        if (yield == 3) t[3] = 40;
    };
    ScanMaxCoverage(moving, kSigma, kWidth, n, t, best, at);
    std::vector<Single> moved = places;
    moved[2] = 40;
    double movedBest = 0;
    for (long i = 0; i <= positions; ++i) {
        const double x = -20 + i * step;
        double sum = 0;
        for (std::size_t k = 0; k < moved.size(); ++k) {
            // At the first position the third tire was read before it moved.
            const Single p = i == 0 && k == 2 ? places[2] : moved[k];
            const double d = std::fabs(p - x);
            sum += NormalProbability(quiet, d - kWidth / 2, d + kWidth / 2, kSigma);
        }
        movedBest = std::max(movedBest, sum);
    }
    EXPECT_EQ(best, movedBest);
}

}  // namespace
}  // namespace torvel
