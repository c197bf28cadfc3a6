#include "engine/alpha.h"

#include <gtest/gtest.h>

#include <cmath>

#include "counting_host.h"
#include "support/runtime_error.h"

namespace torvel {
namespace {

struct AlphaCase {
    int wheels;
    double coverages;
    double expected;
    double tolerance;
};

class AlphaTest : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(AlphaTest, MatchesTheQuotedValue) {
    const AlphaCase& c = GetParam();
    NullEngineHost host;
    EXPECT_NEAR(RevisedAlphaFactor(host, static_cast<Integer>(c.wheels), c.coverages), c.expected,
                c.tolerance)
        << c.wheels << " wheels at " << c.coverages << " coverages";
}

INSTANTIATE_TEST_SUITE_P(
    Values, AlphaTest,
    ::testing::Values(
        // No wheels: the first table row, whatever the coverages.
        AlphaCase{0, 0, 0.995, 0}, AlphaCase{-2, 10000, 0.995, 0},
        // At 10,000 coverages the curve passes the table value (interpolated between rows).
        AlphaCase{1, 10000, 0.995, 1e-9}, AlphaCase{2, 10000, 0.9, 1e-9},
        AlphaCase{4, 10000, 0.8, 1e-9}, AlphaCase{6, 10000, 0.72, 1e-9},
        AlphaCase{8, 10000, 0.69, 1e-9}, AlphaCase{12, 10000, 0.66, 1e-9},
        AlphaCase{18, 10000, 0.64, 1e-9}, AlphaCase{24, 10000, 0.63, 1e-9},
        AlphaCase{3, 10000, 0.85, 1e-9}, AlphaCase{10, 10000, 0.675, 1e-9},
        AlphaCase{30, 10000, 0.63, 1e-9},
        // The two pieces meet at 10 coverages.
        AlphaCase{1, 10, 0.38, 1e-6}, AlphaCase{24, 10, 0.38, 1e-6},
        AlphaCase{5, 9.999, 0.379990, 5e-7},
        // Below 10 coverages: 0.15 + 0.23 log10 C, mirrored for negative coverages.
        AlphaCase{3, 1, 0.15, 1e-15}, AlphaCase{3, 0.5, 0.080763, 5e-7},
        AlphaCase{3, -0.5, 0.219237, 5e-7},
        // Points of the curve beyond 10,000 and between 10 and 10,000 coverages.
        AlphaCase{2, 100, 0.598029, 1e-6}, AlphaCase{4, 1000, 0.707451, 1e-6},
        AlphaCase{24, 100000, 0.648421, 1e-6}, AlphaCase{1, 1000000, 1.268264, 1e-6}));

// The curve parameter solved by bisection, independently of the engine's secant search.
double SolvedAlpha(double a10, double coverages) {
    const auto f = [a10](double x) {
        return std::log((x - 0.28) / x) - std::log((x + 0.1 - a10) / x) / 4;
    };
    double lo = a10 - 0.1 + 1e-12, hi = 1000;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (f(mid) > 0 ? lo : hi) = mid;
    }
    const double k = -std::log((lo + 0.1 - a10) / lo) / 4;
    return lo + 0.1 - lo * std::exp(-k * std::log10(coverages));
}

TEST(RevisedAlphaFactor, FollowsTheSolvedCurveForEveryWheelCount) {
    // Wheel counts past 24 all take the last row, so 1 to 30 covers every distinct search.
    const double wheels[] = {1, 2, 4, 6, 8, 12, 18, 24};
    const double alphas[] = {0.995, 0.9, 0.8, 0.72, 0.69, 0.66, 0.64, 0.63};
    NullEngineHost host;
    for (int n = 1; n <= 30; ++n) {
        double a10 = 0.63;
        for (int i = 0; i < 7; ++i) {
            if (n < wheels[i + 1]) {
                a10 = alphas[i] +
                      (n - wheels[i]) * (alphas[i + 1] - alphas[i]) / (wheels[i + 1] - wheels[i]);
                break;
            }
        }
        for (double c : {10.0, 55.0, 1000.0, 10000.0, 250000.0, 1e6}) {
            EXPECT_NEAR(RevisedAlphaFactor(host, static_cast<Integer>(n), c), SolvedAlpha(a10, c),
                        1e-5)
                << n << " wheels at " << c;
        }
    }
}

TEST(RevisedAlphaFactor, ZeroCoveragesWithWheelsIsADomainError) {
    NullEngineHost host;
    try {
        RevisedAlphaFactor(host, 1, 0);
        FAIL() << "no error raised";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kErrInvalidArgument);
    }
}

TEST(RevisedAlphaFactor, YieldsWhileSearchingOnly) {
    testing::CountingHost host;
    RevisedAlphaFactor(host, 4, 5);
    EXPECT_EQ(host.yields, 0);
    RevisedAlphaFactor(host, 4, 10000);
    EXPECT_GE(host.yields, 1);
}

}  // namespace
}  // namespace torvel
