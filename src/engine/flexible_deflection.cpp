#include "engine/flexible_deflection.h"

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "support/runtime_error.h"

namespace torvel {

namespace {

constexpr double kAngleStep = 3.14159265358979 / 2 / 10;
constexpr double kNoMaximum = -9.999999e-39;

}  // namespace

DeflectionGrid::DeflectionGrid(const FlexibleRunDataRecord& run) {
    if (run.LateralPointCount < 1 || run.LongitudinalPointCount < 1) RaiseError(kErrSubscript);
    lateral_.assign(static_cast<std::size_t>(run.LateralPointCount), 0);
    longitudinal_.assign(static_cast<std::size_t>(run.LongitudinalPointCount), 0);
}

void DeflectionGrid::Load(const FlexibleRunDataRecord& run) {
    wheels_ = run.FlexWheelCount;
    if (wheels_ > kMaxFlexibleWheels) RaiseError(kErrSubscript);
    for (int l = 0; l < kAngles; ++l) {
        const double theta = (l + 1 - 0.5) * kAngleStep;
        sin2_[l] = std::sin(theta) * std::sin(theta);
        cos_[l] = std::cos(theta);
    }
    for (int w = 0; w < wheels_; ++w) {
        wheelLateral_[w] = run.FlexWheelLateral[w + 1];
        wheelLongitudinal_[w] = run.FlexWheelLongitudinal[w + 1];
        pressure_[w] = run.FlexWheelPressure[w + 1];
        radius_[w] = run.FlexWheelRadius[w + 1];
        radius2_[w] = radius_[w] * radius_[w];
        for (int l = 0; l < kAngles; ++l) {
            radius2Sin2_[w][l] = radius2_[w] * sin2_[l];
            radiusCos_[w][l] = radius_[w] * cos_[l];
        }
    }
    if (lateral_.size() != static_cast<std::size_t>(run.LateralPointCount) ||
        longitudinal_.size() != static_cast<std::size_t>(run.LongitudinalPointCount)) {
        RaiseError(kErrSubscript);
    }
    lateral_[0] = run.LateralGridOrigin;
    for (std::size_t i = 1; i < lateral_.size(); ++i) {
        lateral_[i] = lateral_[i - 1] + run.LateralGridStep;
    }
    longitudinal_[0] = run.LongitudinalGridOrigin;
    for (std::size_t j = 1; j < longitudinal_.size(); ++j) {
        longitudinal_[j] = longitudinal_[j - 1] + run.LongitudinalGridStep;
    }
}

// Point outside the contact circle: the ten angle terms are independent, so they are formed
// two at a time and then summed in angle order as the scalar loop would.
double DeflectionGrid::Outside(int wheel, double d2, double z2) const {
    const double* a2s = radius2Sin2_[wheel].data();
    const double* ac = radiusCos_[wheel].data();
    alignas(16) double term[kAngles];
#if defined(__SSE2__)
    const __m128d dd = _mm_set1_pd(d2);
    const __m128d zz = _mm_set1_pd(z2);
    const __m128d step = _mm_set1_pd(kAngleStep);
    for (int l = 0; l < kAngles; l += 2) {
        const __m128d s = _mm_sqrt_pd(_mm_sub_pd(dd, _mm_load_pd(a2s + l)));
        const __m128d u = _mm_load_pd(ac + l);
        const __m128d v = _mm_add_pd(u, s);
        const __m128d w = _mm_sub_pd(s, u);
        const __m128d v2 = _mm_mul_pd(v, v);
        const __m128d w2 = _mm_mul_pd(w, w);
        const __m128d q1 = _mm_div_pd(v2, _mm_sqrt_pd(_mm_add_pd(v2, zz)));
        const __m128d q2 = _mm_div_pd(w2, _mm_sqrt_pd(_mm_add_pd(w2, zz)));
        const __m128d t = _mm_mul_pd(_mm_mul_pd(_mm_sub_pd(q1, q2), _mm_div_pd(u, s)), step);
        _mm_store_pd(term + l, t);
    }
#else
    for (int l = 0; l < kAngles; ++l) {
        const double s = std::sqrt(d2 - a2s[l]);
        const double u = ac[l];
        const double v = u + s;
        const double w = s - u;
        term[l] =
            (v * v / std::sqrt(v * v + z2) - w * w / std::sqrt(w * w + z2)) * (u / s) * kAngleStep;
    }
#endif
    double sum = 0;
    for (int l = 0; l < kAngles; ++l) sum += term[l];
    return sum;
}

// Point inside or on the contact circle; a quotient whose root is 0 counts as 0.
double DeflectionGrid::Inside(int wheel, double d, double z2) const {
    const double a2 = radius2_[wheel];
    double sum = 0;
    for (int l = 0; l < kAngles; ++l) {
        const double s = Sqrt(a2 - d * d * sin2_[l]);
        const double u = d * cos_[l];
        const double v = u + s;
        const double w = s - u;
        const double root1 = std::sqrt(v * v + z2);
        const double root2 = std::sqrt(w * w + z2);
        const double q1 = root1 == 0 ? 0 : v * v / root1;
        const double q2 = root2 == 0 ? 0 : w * w / root2;
        sum += (q1 + q2) * kAngleStep;
    }
    return sum;
}

bool DeflectionGrid::Pass(EngineHost& host, RunControlRecord& control, double z,
                          double& dmax) const {
    const double z2 = Checked(z * z);
    std::array<double, kMaxFlexibleWheels> dy2;
    dmax = kNoMaximum;
    for (double y : longitudinal_) {
        host.Yield();
        for (int w = 0; w < wheels_; ++w) {
            const double dy = y - wheelLongitudinal_[w];
            dy2[w] = dy * dy;
        }
        for (double x : lateral_) {
            double total = 0;
            for (int w = 0; w < wheels_; ++w) {
                const double dx = x - wheelLateral_[w];
                const double d = std::sqrt(dx * dx + dy2[w]);
                double influence;
                if (d - radius_[w] > 0) {
                    influence = Outside(w, d * d, z2);
                } else {
                    influence = Inside(w, d, z2);
                    host.Yield();
                    if (control.StopRequested) {
                        control.StopRequested = false;
                        return false;
                    }
                }
                total += pressure_[w] * influence;
            }
            // 0/0 at the surface would be an overflow, never a silent NaN.
            if (!std::isfinite(total)) RaiseError(kErrOverflow);
            if (total > dmax) dmax = total;
        }
    }
    return true;
}

}  // namespace torvel
