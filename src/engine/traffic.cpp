#include "engine/traffic.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/gear_geometry.h"
#include "support/numeric.h"
#include "support/runtime_error.h"

namespace torvel {

namespace {

constexpr double kWanderSigma = 30.435;               // [in]
constexpr double kRigidMergeDistance = 72;            // [in] along the gear
constexpr double kOneOver24 = 0.0416666679084301;     // 1/24 as a single
constexpr double kInvRootTwoPi = 0.3989422917366028;  // 1/sqrt(2 pi) as a single

// Integral of exp(-x^2/2) from 0 to z: midpoint rule on four panels with its end correction.
double GaussIntegral(double z) {
    // The end correction needs the slope at z only, since the slope of the curve at 0 is zero. A
    // negative z makes h negative and so gives the negative integral, which the caller relies on.
    const double h = z / 4;
    double sum = 0;
    for (int k = 1; k <= 4; ++k) {
        const double m = (k - 0.5) * h;
        sum += std::exp(-m * m / 2);
    }
    return h * (sum - h * z * std::exp(-z * z / 2) * kOneOver24);
}

double Sign(double x) {
    return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

// Lateral positions of the tires that count for rigid pavements: a tire within half a tire
// width laterally and 72 in longitudinally behind an earlier one is dropped.
Integer RigidTires(const CurrentGearRecord& gear, double width,
                   Array1<Single, 0, kMaxGearTires>& kept) {
    const Integer n = gear.NTires;
    Array1<bool, 0, kMaxGearTires> dropped;
    const Single halfWidth = CSng(width / 2);
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            const Single lateral = std::fabs(gear.WheelY[j] - gear.WheelY[i]);
            const Single longitudinal = std::fabs(gear.WheelX[j] - gear.WheelX[i]);
            if (lateral <= halfWidth && longitudinal <= kRigidMergeDistance) dropped[j] = true;
        }
    }
    Integer count = 0;
    for (int i = 1; i <= n; ++i) {
        if (!dropped[i]) kept[++count] = gear.WheelY[i];
    }
    return count;
}

// Passes per coverage; 0 when no tire covers anything.
double PassToCoverage(double bestSum) {
    return bestSum > 0 ? 1 / bestSum : 0;
}

double TwentyYearCoverages(const EvaluationParametersRecord& p, double passToCoverage) {
    if (passToCoverage == 0) return 0;
    // With 1200 departures, one pass per traffic cycle and a ratio of 3 this gives 1200 x 20 / 3 =
    // 8000.
    return Checked(p.AnnualDepartures * 20 * p.PassToTrafficCycle / passToCoverage);
}

}  // namespace

double NormalProbability(EngineHost& host, double a, double b, double sigma) {
    if (sigma < 1e-6) return CSng(a) <= 0 && CSng(b) >= 0 ? 1 : 0;
    host.Yield();
    double z1 = a / sigma;
    double z2 = b / sigma;
    if (z1 > z2) std::swap(z1, z2);
    double s1 = GaussIntegral(z1);
    double s2 = GaussIntegral(z2);
    // Four panels are too coarse for a long tail, so beyond 5 deviations the limit is used, which
    // becomes 0.5 after the final scaling.
    if (CSng(std::fabs(z1)) > 5.0F) s1 = Sign(z1) * 0.5 / kInvRootTwoPi;
    if (CSng(z2) > 5.0F) s2 = 0.5 / kInvRootTwoPi;
    return (s2 - s1) * kInvRootTwoPi;
}

void ScanMaxCoverage(EngineHost& host, double sigma, double width, Integer n,
                     const Array1<Single, 0, kMaxGearTires>& t, double& best, double& at) {
    Single tMin = 1e35F;
    Single tMax = -1e35F;
    for (int k = 1; k <= n; ++k) {
        if (t[k] < tMin) tMin = t[k];
        if (t[k] > tMax) tMax = t[k];
    }
    const double step = sigma / 30;
    const Long positions = CLng(static_cast<Single>(tMax - tMin) / step);
    // Tires at one lateral place (the tandems of a gear) have one probability at a position:
    // it is computed once, for the first of them, and the others yield as its evaluation did.
    // Each tire's place is read as before, so a place changed at a yield is computed anew.
    Array1<Integer, 0, kMaxGearTires> first;  // an earlier tire at the same place, or 0
    for (int k = 1; k <= n; ++k) {
        for (int j = 1; j < k && first[k] == 0; ++j) {
            if (std::bit_cast<std::uint32_t>(t[j]) == std::bit_cast<std::uint32_t>(t[k]))
                first[k] = j;
        }
    }
    Array1<Single, 0, kMaxGearTires> place;
    Array1<double, 0, kMaxGearTires> probability;
    best = 0;
    for (Long i = 0; i <= positions; ++i) {
        const double x = tMin + i * step;
        double sum = 0;
        for (int k = 1; k <= n; ++k) {
            place[k] = t[k];
            const int j = first[k];
            if (j != 0 &&
                std::bit_cast<std::uint32_t>(place[j]) == std::bit_cast<std::uint32_t>(place[k])) {
                if (!(sigma < 1e-6)) host.Yield();
                probability[k] = probability[j];
            } else {
                const double d = std::fabs(place[k] - x);
                probability[k] = NormalProbability(host, d - width / 2, d + width / 2, sigma);
            }
            sum += probability[k];
        }
        if (sum > best) {
            best = sum;
            at = x;
        }
    }
}

CoverageSums ComputePassToCoverage(ProgramState& state, EngineHost& host) {
    CurrentGearRecord& gear = state.CurrentGear;
    EvaluationParametersRecord& params = state.EvaluationParameters;
    if (gear.NTires == 0) return {};
    // From the values in force: an edit of the weight or the pressure comes here before the
    // footprint is drawn again.
    gear.TireRadius = ContactRadius(gear);
    const double width = 2 * gear.TireRadius * std::sqrt(0.625);

    CoverageSums sums;
    double at = 0;
    ScanMaxCoverage(host, kWanderSigma, width, gear.NTires, gear.WheelY, sums.flexible, at);
    params.FlexiblePassToCoverage = PassToCoverage(sums.flexible);

    Array1<Single, 0, kMaxGearTires> kept;
    const Integer keptCount = RigidTires(gear, width, kept);
    ScanMaxCoverage(host, kWanderSigma, width, keptCount, kept, sums.rigid, at);
    params.RigidPassToCoverage = PassToCoverage(sums.rigid);

    params.FlexibleCoverages = TwentyYearCoverages(params, params.FlexiblePassToCoverage);
    params.RigidCoverages = TwentyYearCoverages(params, params.RigidPassToCoverage);
    host.FillParmsGrid();
    return sums;
}

}  // namespace torvel
