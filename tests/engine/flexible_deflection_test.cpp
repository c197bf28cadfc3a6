#include "engine/flexible_deflection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "counting_host.h"
#include "support/runtime_error.h"

namespace torvel {
namespace {

// A run record as the engine leaves it after set-up: inches and psi.
FlexibleRunDataRecord Record(std::initializer_list<std::pair<double, double>> wheels, double radius,
                             double xOrigin, double xStep, int xCount, double yOrigin, double yStep,
                             int yCount) {
    FlexibleRunDataRecord r;
    for (const auto& [lateral, longitudinal] : wheels) {
        ++r.FlexWheelCount;
        r.FlexWheelLateral[r.FlexWheelCount] = lateral;
        r.FlexWheelLongitudinal[r.FlexWheelCount] = longitudinal;
        r.FlexWheelRadius[r.FlexWheelCount] = radius;
        r.FlexWheelPressure[r.FlexWheelCount] = 1;
    }
    r.LateralGridOrigin = xOrigin;
    r.LateralGridStep = xStep;
    r.LateralPointCount = static_cast<Integer>(xCount);
    r.LongitudinalGridOrigin = yOrigin;
    r.LongitudinalGridStep = yStep;
    r.LongitudinalPointCount = static_cast<Integer>(yCount);
    return r;
}

double MaxDeflection(const FlexibleRunDataRecord& r, double z,
                     DeflectionGrid::Kernel kernel = DeflectionGrid::Kernel::Scalar) {
    DeflectionGrid grid(r);
    grid.Load(r);
    grid.UseKernel(kernel);
    NullEngineHost host;
    RunControlRecord control;
    double dmax = 0;
    EXPECT_TRUE(grid.Pass(host, control, z, dmax));
    return dmax;
}

TEST(DeflectionGrid, WheelCentreGivesTheClosedForm) {
    // p pi a^2 / sqrt(a^2 + z^2) under the centre of a circle of radius a.
    const auto r = Record({{0, 0}}, 6, 0, 1, 1, 0, 1, 1);
    for (double z : {0.0, 3.0, 40.0}) {
        EXPECT_NEAR(MaxDeflection(r, z) / (std::numbers::pi * 36 / std::sqrt(36 + z * z)), 1, 1e-13)
            << z;
    }
}

TEST(DeflectionGrid, FarPointFollowsTheAsymptote) {
    // For d >> a the angle sum tends to (pi a^2 / 2) (d^2 + 2 z^2) / (d^2 + z^2)^(3/2); the
    // neglected terms are of order (a / d)^2.
    const double d = 50;
    const auto r = Record({{0, 0}}, 1, d, 1, 1, 0, 1, 1);
    for (double z : {0.0, 10.0, 30.0}) {
        const double expected =
            std::numbers::pi / 2 * (d * d + 2 * z * z) / std::pow(d * d + z * z, 1.5);
        EXPECT_NEAR(MaxDeflection(r, z) / expected, 1, 2e-3) << z;
    }
}

TEST(DeflectionGrid, EveryKernelGivesTheSameBits) {
    // A dual tandem over a grid with points inside and outside the contact circles.
    const auto r = Record({{-17, 0}, {17, 0}, {-17, 58}, {17, 58}}, 7.3, -20, 1.7, 24, -5, 2.9, 23);
    for (double z : {0.25, 5.0, 21.7, 80.0}) {
        const double scalar = MaxDeflection(r, z, DeflectionGrid::Kernel::Scalar);
        EXPECT_EQ(MaxDeflection(r, z, DeflectionGrid::Kernel::Sse2), scalar) << z;
#if defined(__x86_64__)
        if (__builtin_cpu_supports("avx")) {
            EXPECT_EQ(MaxDeflection(r, z, DeflectionGrid::Kernel::Avx), scalar) << z;
        }
#endif
    }
}

TEST(DeflectionGrid, YieldsPerLineAndPerWheelOverThePoint) {
    // Three lines of four points 10 in apart; the circle of radius 6 at (10, 10) holds one.
    const auto r = Record({{10, 10}}, 6, 0, 10, 4, 0, 10, 3);
    DeflectionGrid grid(r);
    grid.Load(r);
    testing::CountingHost host;
    RunControlRecord control;
    double dmax = 0;
    EXPECT_TRUE(grid.Pass(host, control, 10, dmax));
    EXPECT_EQ(host.yields, 3 + 1);
}

TEST(DeflectionGrid, AnAxisWithoutPointsCannotBeSized) {
    const auto r = Record({{0, 0}}, 6, 0, 1, 0, 0, 1, 3);
    EXPECT_THROW(DeflectionGrid{r}, RuntimeError);
}

}  // namespace
}  // namespace torvel
