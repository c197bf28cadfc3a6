// The deflection pass of every kernel against a plain scalar sum of the same formula, bit for
// bit, on random gears and on the grid sizes and wheel counts at the ends of the ranges.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <tuple>
#include <vector>

#include "counting_host.h"
#include "engine/flexible_deflection.h"

namespace torvel {
namespace {

// The sum as the engine writes it, one point, one wheel and one angle at a time.
double PlainMaxDeflection(const FlexibleRunDataRecord& r, double z, long& insideTerms) {
    constexpr double step = 3.14159265358979 / 2 / 10;
    double sin2[10], cos[10];
    for (int l = 0; l < 10; ++l) {
        const double theta = (l + 1 - 0.5) * step;
        sin2[l] = std::sin(theta) * std::sin(theta);
        cos[l] = std::cos(theta);
    }
    std::vector<double> xs(static_cast<std::size_t>(r.LateralPointCount));
    std::vector<double> ys(static_cast<std::size_t>(r.LongitudinalPointCount));
    xs[0] = r.LateralGridOrigin;
    for (std::size_t i = 1; i < xs.size(); ++i) xs[i] = xs[i - 1] + r.LateralGridStep;
    ys[0] = r.LongitudinalGridOrigin;
    for (std::size_t j = 1; j < ys.size(); ++j) ys[j] = ys[j - 1] + r.LongitudinalGridStep;

    const double z2 = z * z;
    double dmax = -9.999999e-39;
    insideTerms = 0;
    for (double y : ys) {
        for (double x : xs) {
            double total = 0;
            for (int w = 1; w <= r.FlexWheelCount; ++w) {
                const double a = r.FlexWheelRadius[w];
                const double a2 = a * a;
                const double dx = x - r.FlexWheelLateral[w];
                const double dy = y - r.FlexWheelLongitudinal[w];
                const double d = std::sqrt(dx * dx + dy * dy);
                double sum = 0;
                if (d - a > 0) {
                    for (int l = 0; l < 10; ++l) {
                        const double s = std::sqrt(d * d - a2 * sin2[l]);
                        const double u = a * cos[l];
                        const double v = u + s, t = s - u;
                        sum += (v * v / std::sqrt(v * v + z2) - t * t / std::sqrt(t * t + z2)) *
                               (u / s) * step;
                    }
                } else {
                    ++insideTerms;
                    for (int l = 0; l < 10; ++l) {
                        const double s = std::sqrt(a2 - d * d * sin2[l]);
                        const double u = d * cos[l];
                        const double v = u + s, t = s - u;
                        const double root1 = std::sqrt(v * v + z2);
                        const double root2 = std::sqrt(t * t + z2);
                        sum +=
                            ((root1 == 0 ? 0 : v * v / root1) + (root2 == 0 ? 0 : t * t / root2)) *
                            step;
                    }
                }
                total += r.FlexWheelPressure[w] * sum;
            }
            if (total > dmax) dmax = total;
        }
    }
    return dmax;
}

struct Grid {
    int wheels, nx, ny;
};

FlexibleRunDataRecord RandomRecord(std::mt19937& random, const Grid& g) {
    std::uniform_real_distribution<double> position(-150, 150), radius(4, 12), pressure(50, 250);
    FlexibleRunDataRecord r;
    r.FlexWheelCount = static_cast<Integer>(g.wheels);
    for (int w = 1; w <= g.wheels; ++w) {
        r.FlexWheelLateral[w] = position(random);
        r.FlexWheelLongitudinal[w] = position(random);
        r.FlexWheelRadius[w] = radius(random);
        r.FlexWheelPressure[w] = pressure(random);
    }
    r.LateralGridOrigin = -160;
    r.LateralGridStep = g.nx > 1 ? 320.0 / (g.nx - 1) : 1;
    r.LateralPointCount = static_cast<Integer>(g.nx);
    r.LongitudinalGridOrigin = -160;
    r.LongitudinalGridStep = g.ny > 1 ? 320.0 / (g.ny - 1) : 1;
    r.LongitudinalPointCount = static_cast<Integer>(g.ny);
    return r;
}

std::uint64_t Bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

void ExpectEveryKernelAsPlain(const FlexibleRunDataRecord& r, double z) {
    long insideTerms = 0;
    const double plain = PlainMaxDeflection(r, z, insideTerms);
    std::vector<DeflectionGrid::Kernel> kernels = {DeflectionGrid::Kernel::Scalar,
                                                   DeflectionGrid::Kernel::Sse2};
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx")) kernels.push_back(DeflectionGrid::Kernel::Avx);
#endif
    for (DeflectionGrid::Kernel kernel : kernels) {
        DeflectionGrid grid(r);
        grid.UseKernel(kernel);  // before Load: the AVX kernel makes its parts there
        grid.Load(r);
        testing::CountingHost host;
        RunControlRecord control;
        double dmax = 0;
        ASSERT_TRUE(grid.Pass(host, control, z, dmax));
        EXPECT_EQ(Bits(dmax), Bits(plain)) << static_cast<int>(kernel) << " z " << z;
        EXPECT_EQ(host.yields, r.LongitudinalPointCount + insideTerms) << static_cast<int>(kernel);
    }
}

TEST(DeflectionKernels, RandomGearsOfOneToTwentyFourWheels) {
    std::mt19937 random(20261229);
    for (int wheels = 1; wheels <= 24; ++wheels) {
        const auto r = RandomRecord(random, {wheels, 9 + wheels % 5, 11 + wheels % 3});
        for (double z : {0.0, 2.5, 31.0}) ExpectEveryKernelAsPlain(r, z);
    }
}

TEST(DeflectionKernels, EndsOfTheRanges) {
    // One point, one line or one column, the 9 x 9 and 35 x 35 grids of the gear geometry, a
    // grid too large for the kept parts (80 x 80 points, 32 wheels), and no wheel at all.
    std::mt19937 random(7);
    for (const Grid& g :
         {Grid{1, 1, 1}, Grid{1, 1, 7}, Grid{3, 7, 1}, Grid{1, 9, 9}, Grid{32, 9, 9},
          Grid{1, 35, 35}, Grid{32, 35, 35}, Grid{32, 80, 80}, Grid{0, 5, 5}}) {
        ExpectEveryKernelAsPlain(RandomRecord(random, g), 17.0);
    }
}

TEST(DeflectionKernels, PointsOnTheContactCircleAtTheSurface) {
    // Wheels of radius 5 at (0, 0) and (10, 0) on a grid of step 5: points at the centres and
    // on the circles, where a root of the inside sum is 0 at z = 0.
    FlexibleRunDataRecord r;
    r.FlexWheelCount = 2;
    for (int w = 1; w <= 2; ++w) {
        r.FlexWheelLateral[w] = 10.0 * (w - 1);
        r.FlexWheelRadius[w] = 5;
        r.FlexWheelPressure[w] = 100;
    }
    r.LateralGridOrigin = -10;
    r.LateralGridStep = 5;
    r.LateralPointCount = 7;
    r.LongitudinalGridOrigin = -5;
    r.LongitudinalGridStep = 5;
    r.LongitudinalPointCount = 3;
    for (double z : {0.0, 1e-3}) ExpectEveryKernelAsPlain(r, z);
}

TEST(DeflectionKernels, WheelsOfOneRadiusLaidOutSymmetrically) {
    // Wheels of one radius in rows and columns about the grid's centre lines, on grids whose
    // points mirror exactly: many wheels lie at the same distance from many points. Pressures
    // differ from wheel to wheel. The last gear's rows lie at random places along, so only the
    // lateral mirror is left and its grid has too many distances for the parts to be kept.
    struct Layout {
        int along, across, nx, ny;
        double step;
        bool rowsAtRandom = false;
    };
    std::mt19937 random(11);
    std::uniform_real_distribution<double> pressure(50, 250), row(-100, 100);
    for (const Layout& g : {Layout{1, 2, 9, 9, 2.5}, Layout{2, 2, 9, 10, 5}, Layout{3, 2, 9, 18, 4},
                            Layout{7, 2, 10, 10, 8}, Layout{4, 6, 35, 35, 4},
                            Layout{4, 6, 35, 35, 4, true}, Layout{4, 6, 161, 161, 1.25, true}}) {
        FlexibleRunDataRecord r;
        r.FlexWheelCount = static_cast<Integer>(g.along * g.across);
        int w = 0;
        for (int i = 0; i < g.along; ++i) {
            const double along = g.rowsAtRandom ? row(random) : 30.0 * (2 * i - (g.along - 1));
            for (int j = 0; j < g.across; ++j) {
                ++w;
                r.FlexWheelLongitudinal[w] = along;
                r.FlexWheelLateral[w] = 17.0 * (2 * j - (g.across - 1));
                r.FlexWheelRadius[w] = 8.5;
                r.FlexWheelPressure[w] = pressure(random);
            }
        }
        r.LateralGridOrigin = -g.step * (g.nx - 1) / 2;
        r.LateralGridStep = g.step;
        r.LateralPointCount = static_cast<Integer>(g.nx);
        r.LongitudinalGridOrigin = -g.step * (g.ny - 1) / 2;
        r.LongitudinalGridStep = g.step;
        r.LongitudinalPointCount = static_cast<Integer>(g.ny);
        for (double z : {0.0, 21.0}) ExpectEveryKernelAsPlain(r, z);
    }
}

TEST(DeflectionKernels, GridsWhoseStepIsZero) {
    // A gear without width or length has a grid step of 0: its points coincide, one whole
    // grid, whole lines or whole columns of it; every point still yields and counts.
    std::mt19937 random(3);
    for (const auto& [wheels, lateralStep, longitudinalStep] :
         {std::tuple{1, 0.0, 0.0}, std::tuple{2, 1.25, 0.0}, std::tuple{4, 0.0, 2.5},
          std::tuple{24, 0.0, 0.0}}) {
        auto r = RandomRecord(random, {wheels, 9, 9});
        r.LateralGridOrigin = -5;
        r.LateralGridStep = lateralStep;
        r.LongitudinalGridOrigin = 3;
        r.LongitudinalGridStep = longitudinalStep;
        // The first wheel at the grid's corner, so the points lie inside its circle.
        r.FlexWheelLateral[1] = -5;
        r.FlexWheelLongitudinal[1] = 3;
        for (double z : {0.0, 12.0}) ExpectEveryKernelAsPlain(r, z);
    }
}

}  // namespace
}  // namespace torvel
