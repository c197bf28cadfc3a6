/*
 * Integrates each wheel's influence over fixed angles at the points of a grid and returns the
 * largest pressure-weighted total for a depth z. Load prepares what does not depend on depth and
 * Pass adds the depth terms, so Load must come first, and again after the wheels change. The
 * scalar, SSE2 and AVX kernels share one order of operations. The AVX path works in blocks of four
 * on distinct points, or on distinct distances when the wheels share a radius, yet yields, stops
 * and checks as the plain loop does.
 */
#include "engine/flexible_deflection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TORVEL_X86_KERNELS 1
#endif

#include "support/runtime_error.h"
#include "support/units.h"

namespace torvel {

namespace {

constexpr int kAngles = DeflectionGrid::kAngles;
// Width of a midpoint-rule step; the kAngles steps fill kPi14 / 2 exactly when kAngles is 10.
constexpr double kAngleStep = kPi14 / 2 / 10;
// Just below 0, so that a total of 0 still counts as a maximum.
constexpr double kNoMaximum = -9.999999e-39;

// The angle sums of one wheel at one point. Every term is formed with the same IEEE
// operations in the same order whatever the lane width, and the terms are then added in
// angle order, so all kernels give the same bits.
struct ScalarKernel {
    // Outside the contact circle: s from d^2 - a^2 sin^2, u = a cos.
    static double Outside(const double* a2s, const double* ac, double d2, double z2) {
        double sum = 0;
        for (int l = 0; l < kAngles; ++l) {
            // The point lies outside, so d2 exceeds a2s[l] and s is positive. With a = 6, d = 10
            // and sin^2 = 0.5, s = sqrt(100 - 18) = 9.06, u = 4.24, v = 13.30 and w = 4.81.
            const double s = std::sqrt(d2 - a2s[l]);
            const double u = ac[l];
            const double v = u + s;
            const double w = s - u;
            // The grouping is part of the result: the difference, times u / s, times the step. The
            // vector kernels repeat it, and regrouping would change the last bits.
            sum += (v * v / std::sqrt(v * v + z2) - w * w / std::sqrt(w * w + z2)) * (u / s) *
                   kAngleStep;
        }
        return sum;
    }
    // Inside or on it: s from a^2 - d^2 sin^2, u = d cos; a quotient whose root is 0 is 0.
    static double Inside(const double* sin2, const double* cos, double a2, double d, double z2) {
        double sum = 0;
        for (int l = 0; l < kAngles; ++l) {
            // At the wheel's centre d is 0, so u is 0 and v = w = a: with a = 6 and z = 8 both
            // quotients are 36 / 10 = 3.6.
            const double s = std::sqrt(a2 - d * d * sin2[l]);
            const double u = d * cos[l];
            const double v = u + s;
            const double w = s - u;
            const double root1 = std::sqrt(v * v + z2);
            const double root2 = std::sqrt(w * w + z2);
            // On the circle s equals u, so at z = 0 the root for w can be 0 and the quotient 0/0.
            const double q1 = root1 == 0 ? 0 : v * v / root1;
            const double q2 = root2 == 0 ? 0 : w * w / root2;
            sum += (q1 + q2) * kAngleStep;
        }
        return sum;
    }
};

#if defined(TORVEL_X86_KERNELS)

// Adds from the first angle to the last; adding the lanes separately would round differently from
// ScalarKernel.
inline double SumInOrder(const double* term) {
    double sum = 0;
    for (int l = 0; l < kAngles; ++l) sum += term[l];
    return sum;
}

inline __m128d OutsidePair(__m128d dd, __m128d zz, __m128d a2s, __m128d u) {
    const __m128d s = _mm_sqrt_pd(_mm_sub_pd(dd, a2s));
    const __m128d v = _mm_add_pd(u, s);
    const __m128d w = _mm_sub_pd(s, u);
    const __m128d v2 = _mm_mul_pd(v, v);
    const __m128d w2 = _mm_mul_pd(w, w);
    const __m128d q1 = _mm_div_pd(v2, _mm_sqrt_pd(_mm_add_pd(v2, zz)));
    const __m128d q2 = _mm_div_pd(w2, _mm_sqrt_pd(_mm_add_pd(w2, zz)));
    return _mm_mul_pd(_mm_mul_pd(_mm_sub_pd(q1, q2), _mm_div_pd(u, s)), _mm_set1_pd(kAngleStep));
}

inline __m128d InsidePair(__m128d aa, __m128d d, __m128d zz, __m128d sin2, __m128d cos) {
    const __m128d zero = _mm_setzero_pd();
    const __m128d s = _mm_sqrt_pd(_mm_sub_pd(aa, _mm_mul_pd(_mm_mul_pd(d, d), sin2)));
    const __m128d u = _mm_mul_pd(d, cos);
    const __m128d v = _mm_add_pd(u, s);
    const __m128d w = _mm_sub_pd(s, u);
    const __m128d v2 = _mm_mul_pd(v, v);
    const __m128d w2 = _mm_mul_pd(w, w);
    const __m128d root1 = _mm_sqrt_pd(_mm_add_pd(v2, zz));
    const __m128d root2 = _mm_sqrt_pd(_mm_add_pd(w2, zz));
    // Where the root is 0 the division gave NaN; the and-not clears that lane to 0, as the test in
    // ScalarKernel does.
    const __m128d q1 = _mm_andnot_pd(_mm_cmpeq_pd(root1, zero), _mm_div_pd(v2, root1));
    const __m128d q2 = _mm_andnot_pd(_mm_cmpeq_pd(root2, zero), _mm_div_pd(w2, root2));
    return _mm_mul_pd(_mm_add_pd(q1, q2), _mm_set1_pd(kAngleStep));
}

// Two angles at a time.
struct Sse2Kernel {
    static double Outside(const double* a2s, const double* ac, double d2, double z2) {
        alignas(16) double term[kAngles];
        const __m128d dd = _mm_set1_pd(d2);
        const __m128d zz = _mm_set1_pd(z2);
        // Steps by pairs with aligned loads and stores, so kAngles must be even and the tables
        // aligned to 16 bytes.
        for (int l = 0; l < kAngles; l += 2) {
            _mm_store_pd(term + l, OutsidePair(dd, zz, _mm_load_pd(a2s + l), _mm_load_pd(ac + l)));
        }
        return SumInOrder(term);
    }
    static double Inside(const double* sin2, const double* cos, double a2, double d, double z2) {
        alignas(16) double term[kAngles];
        const __m128d aa = _mm_set1_pd(a2);
        const __m128d dv = _mm_set1_pd(d);
        const __m128d zz = _mm_set1_pd(z2);
        for (int l = 0; l < kAngles; l += 2) {
            _mm_store_pd(term + l,
                         InsidePair(aa, dv, zz, _mm_load_pd(sin2 + l), _mm_load_pd(cos + l)));
        }
        return SumInOrder(term);
    }
};

// Compiles single functions for AVX while the rest of the file keeps the baseline, so they may run
// only after the CPU test in the constructor. It does not ask for fused multiply-add, which rounds
// once and would change the bits.
#define TORVEL_AVX __attribute__((target("avx")))

// Doubles of one wheel in a block of parts: the mask, then s and u / s (or u) per angle.
constexpr int kWheelParts = 4 + 8 * kAngles;
constexpr std::size_t kMostKeptParts = std::size_t{1} << 22;  // 32 MB

#endif

}  // namespace

DeflectionGrid::DeflectionGrid(const FlexibleRunDataRecord& run) {
    if (run.LateralPointCount < 1 || run.LongitudinalPointCount < 1) RaiseError(kErrSubscript);
    // The axes are sized once here; Load refuses a record whose counts have changed since.
    lateral_.assign(static_cast<std::size_t>(run.LateralPointCount), 0);
    longitudinal_.assign(static_cast<std::size_t>(run.LongitudinalPointCount), 0);
#if defined(TORVEL_X86_KERNELS)
    kernel_ = __builtin_cpu_supports("avx") ? Kernel::Avx : Kernel::Sse2;
#endif
}

void DeflectionGrid::Load(const FlexibleRunDataRecord& run) {
    if (lateral_.size() != static_cast<std::size_t>(run.LateralPointCount) ||
        longitudinal_.size() != static_cast<std::size_t>(run.LongitudinalPointCount)) {
        RaiseError(kErrSubscript);
    }
    wheels_ = run.FlexWheelCount;
    // The per-wheel arrays have a fixed size, dy2 in PassWith for one, so the count is checked
    // before they are indexed.
    if (wheels_ > kMaxFlexibleWheels) RaiseError(kErrSubscript);
    for (int l = 0; l < kAngles; ++l) {
        // The middle of step l: half a step for l = 0, one and a half for l = 1.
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
    lateral_[0] = run.LateralGridOrigin;
    // The coordinates are built by repeated addition; origin + i * step could differ in the last
    // bits, and with them the results and the points found to coincide. A step of 0 makes every
    // coordinate equal.
    for (std::size_t i = 1; i < lateral_.size(); ++i) {
        lateral_[i] = lateral_[i - 1] + run.LateralGridStep;
    }
    longitudinal_[0] = run.LongitudinalGridOrigin;
    for (std::size_t j = 1; j < longitudinal_.size(); ++j) {
        longitudinal_[j] = longitudinal_[j - 1] + run.LongitudinalGridStep;
    }

    const std::size_t points = lateral_.size() * longitudinal_.size();
    // Counts for each point the wheels whose circle holds it, the edge included. PassAvx makes as
    // many yields and stop checks there, since PassWith makes one after each inside sum.
    insideWheels_.assign(points, 0);
    for (std::size_t p = 0; p < points; ++p) {
        const double x = lateral_[p % lateral_.size()];
        const double y = longitudinal_[p / lateral_.size()];
        for (int w = 0; w < wheels_; ++w) {
            const double dx = x - wheelLateral_[w];
            const double dy = y - wheelLongitudinal_[w];
            if (!(std::sqrt(dx * dx + dy * dy) - radius_[w] > 0)) ++insideWheels_[p];
        }
    }
    // Cleared before the search, because FindSharedSums may return early and leave shared_ as it
    // is.
    partsKept_ = false;
    shared_ = false;
    FindDistinctPoints();
#if defined(TORVEL_X86_KERNELS)
    if (kernel_ == Kernel::Avx) FindSharedSums();
    // Rounded up to whole blocks, since four lanes are stored at once: 81 points need 84 places.
    totals_.assign(4 * ((distinct_.size() + 3) / 4), 0);
    // With shared distances a block is four distances and needs one set of parts, not one per
    // wheel; the wheels come in when PassAvx adds the sums.
    if (shared_) {
        const int blocks = static_cast<int>((sharedDistance_.size() + 3) / 4);
        sharedSums_.assign(static_cast<std::size_t>(blocks) * 4, 0);
        blockParts_.assign(kWheelParts, 0);
        // Above the limit nothing is kept, and each pass prepares its blocks again in blockParts_;
        // the sums are the same.
        if (blocks * std::size_t{kWheelParts} <= kMostKeptParts) {
            parts_.resize(blocks * std::size_t{kWheelParts});
            for (int b = 0; b < blocks; ++b) PrepareSharedBlock(b, parts_.data() + b * kWheelParts);
            partsKept_ = true;
        }
        return;
    }
    const int blocks = static_cast<int>((distinct_.size() + 3) / 4);
    const std::size_t blockSize = static_cast<std::size_t>(wheels_) * kWheelParts;
    blockParts_.assign(blockSize, 0);
    if (kernel_ == Kernel::Avx && blocks * blockSize <= kMostKeptParts) {
        parts_.resize(blocks * blockSize);
        for (int b = 0; b < blocks; ++b) PrepareBlock(b, parts_.data() + b * blockSize);
        partsKept_ = true;
    }
#endif
}

// Numbers the different wheel distances in order of first use, through a hash table keyed by their
// bits. Points are taken row by row, so the distances needed up to a row form the start of the
// list, which lets PassAvx make the sums just in time. Requires distinct_ and distinctBefore_ from
// FindDistinctPoints.
void DeflectionGrid::FindSharedSums() {
    // The sum of a wheel at a point depends on the radius and the distance alone. Taken when
    // the wheels share one radius (one tire) and a tenth of the distances or more repeat, as
    // on a grid laid out along a gear's lines of symmetry; below that the gathering of the
    // sums point by point costs about what it saves.
    if (wheels_ < 2) return;
    // Only the radii must match; pressures may differ, as PassAvx applies them after the shared
    // sums.
    for (int w = 1; w < wheels_; ++w) {
        if (std::memcmp(&radius_[w], &radius_[0], sizeof(double)) != 0) return;
    }
    const std::size_t nx = lateral_.size();
    const std::size_t pairs = distinct_.size() * static_cast<std::size_t>(wheels_);
    // A power of two for the masking below, and at least twice the pairs, so that a free slot
    // always ends a probe: 36 pairs give 128 slots.
    std::size_t slots = 16;
    while (slots < 2 * pairs) slots *= 2;
    std::vector<std::uint64_t> keys(slots);
    std::vector<int> ids(slots, -1);
    sharedDistance_.clear();
    sharedOf_.assign(pairs, 0);
    sharedBefore_.assign(longitudinal_.size(), 0);
    std::size_t q = 0;
    for (std::size_t j = 0; j < longitudinal_.size(); ++j) {
        for (; q < static_cast<std::size_t>(distinctBefore_[j]); ++q) {
            const auto p = static_cast<std::size_t>(distinct_[q]);
            const double x = lateral_[p % nx];
            const double y = longitudinal_[p / nx];
            for (int w = 0; w < wheels_; ++w) {
                // As the lanes of PrepareBlock form it.
                const double dx = x - wheelLateral_[w];
                const double dy = y - wheelLongitudinal_[w];
                const double d = std::sqrt(dx * dx + dy * dy);
                std::uint64_t bits;
                std::memcpy(&bits, &d, sizeof bits);
                std::size_t slot =
                    static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 20) & (slots - 1);
                while (ids[slot] >= 0 && keys[slot] != bits) slot = (slot + 1) & (slots - 1);
                if (ids[slot] < 0) {
                    keys[slot] = bits;
                    ids[slot] = static_cast<int>(sharedDistance_.size());
                    sharedDistance_.push_back(d);
                }
                sharedOf_[q * static_cast<std::size_t>(wheels_) + static_cast<std::size_t>(w)] =
                    ids[slot];
            }
        }
        sharedBefore_[j] = static_cast<int>(sharedDistance_.size());
    }
    // With 36 pairs, up to 32 different distances pass (320 <= 324) and 33 do not.
    shared_ = 10 * sharedDistance_.size() <= 9 * pairs;
}

// Maps every grid point to the first point with the same coordinates. With columns whose first
// equals are 0, 1, 1 and rows 0, 1, 0, the distinct points are 0, 1, 3 and 4; point 5 takes the
// index of point 1 * 3 + 1 = 4, which is 3; and distinctBefore_ becomes 2, 4, 4.
void DeflectionGrid::FindDistinctPoints() {
    // Equal bits give equal totals; a single wheel's grid is one point taken 81 times.
    const auto firstEqual = [](const std::vector<double>& axis) {
        std::vector<int> first(axis.size());
        for (std::size_t i = 0; i < axis.size(); ++i) {
            std::size_t k = 0;
            while (std::memcmp(&axis[k], &axis[i], sizeof(double)) != 0) ++k;
            first[i] = static_cast<int>(k);
        }
        return first;
    };
    const std::vector<int> column = firstEqual(lateral_);
    const std::vector<int> row = firstEqual(longitudinal_);
    const std::size_t nx = lateral_.size();
    distinct_.clear();
    distinctOf_.assign(nx * longitudinal_.size(), 0);
    distinctBefore_.assign(longitudinal_.size(), 0);
    for (std::size_t j = 0; j < longitudinal_.size(); ++j) {
        for (std::size_t i = 0; i < nx; ++i) {
            const std::size_t p = j * nx + i;
            if (row[j] == static_cast<int>(j) && column[i] == static_cast<int>(i)) {
                distinctOf_[p] = static_cast<int>(distinct_.size());
                distinct_.push_back(static_cast<int>(p));
            } else {
                // The point it coincides with comes earlier, row by row.
                distinctOf_[p] = distinctOf_[static_cast<std::size_t>(row[j]) * nx +
                                             static_cast<std::size_t>(column[i])];
            }
        }
        distinctBefore_[j] = static_cast<int>(distinct_.size());
    }
}

// The plain pass, with K as the angle kernel: it visits the grid row by row, sums pressure times
// influence over the wheels and keeps the largest total in dmax. After a stop dmax holds only the
// maximum so far.
template <typename K>
bool DeflectionGrid::PassWith(EngineHost& host, RunControlRecord& control, double z,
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
                    // d is squared again rather than dx * dx + dy2[w] passed on, because the
                    // rounded root can give other last bits; PrepareWheel squares d in the same
                    // way.
                    influence = K::Outside(radius2Sin2_[w].data(), radiusCos_[w].data(), d * d, z2);
                } else {
                    influence = K::Inside(sin2_.data(), cos_.data(), radius2_[w], d, z2);
                    host.Yield();
                    if (control.StopRequested) {
                        // The request is used up here, so that it does not stop the next run as
                        // well.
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

bool DeflectionGrid::Pass(EngineHost& host, RunControlRecord& control, double z,
                          double& dmax) const {
    switch (kernel_) {
#if defined(TORVEL_X86_KERNELS)
        case Kernel::Avx:
            return PassAvx(host, control, z, dmax);
        case Kernel::Sse2:
            return PassWith<Sse2Kernel>(host, control, z, dmax);
#endif
        default:
            return PassWith<ScalarKernel>(host, control, z, dmax);
    }
}

#if defined(TORVEL_X86_KERNELS)
// b where the mask is all ones, else a: a select of bits, which the compiler keeps a vector
// operation (a variable blend it may split into lanes and branches).
TORVEL_AVX inline __m256d Select(__m256d a, __m256d b, __m256d mask) {
    return _mm256_or_pd(_mm256_and_pd(mask, b), _mm256_andnot_pd(mask, a));
}

// Lanes hold four grid points; each lane forms the terms of ScalarKernel in its order: the
// parts of wheel w at distances d.
TORVEL_AVX inline void PrepareWheel(__m256d d, double radius, double radius2, const double* a2s,
                                    const double* ac, const double* sin2, const double* cos,
                                    double* out) {
    // The ordered comparison is false for NaN, which puts such a lane inside, as the else branch
    // of PassWith does.
    const __m256d outside =
        _mm256_cmp_pd(_mm256_sub_pd(d, _mm256_set1_pd(radius)), _mm256_setzero_pd(), _CMP_GT_OQ);
    const __m256d inside = _mm256_xor_pd(outside, _mm256_castsi256_pd(_mm256_set1_epi64x(-1)));
    _mm256_storeu_pd(out, inside);
    const __m256d d2 = _mm256_mul_pd(d, d);
    for (int l = 0; l < kAngles; ++l) {
        // Both cases are formed in each lane. The wrong one may take the root of a negative
        // number, for example -36 sin^2 at d = 0 with a = 6, and its NaN is dropped by Select.
        const __m256d sOut = _mm256_sqrt_pd(_mm256_sub_pd(d2, _mm256_set1_pd(a2s[l])));
        const __m256d cOut = _mm256_div_pd(_mm256_set1_pd(ac[l]), sOut);
        const __m256d sIn = _mm256_sqrt_pd(
            _mm256_sub_pd(_mm256_set1_pd(radius2), _mm256_mul_pd(d2, _mm256_set1_pd(sin2[l]))));
        const __m256d uIn = _mm256_mul_pd(d, _mm256_set1_pd(cos[l]));
        // s goes to 4 + 8 * l and its companion to 8 + 8 * l, after the four mask lanes: for l = 1
        // at 12 and 16. The companion is u / s outside and u inside.
        _mm256_storeu_pd(out + 4 + 8 * l, Select(sOut, sIn, inside));
        _mm256_storeu_pd(out + 8 + 8 * l, Select(cOut, uIn, inside));
    }
}

TORVEL_AVX void DeflectionGrid::PrepareBlock(int block, double* out) const {
    const std::size_t nx = lateral_.size();
    const std::size_t last = distinct_.size() - 1;
    alignas(32) double xs[4], ys[4];
    for (int k = 0; k < 4; ++k) {
        // The last block repeats the last point in its spare lanes: with 10 points block 2 takes
        // 8, 9, 9, 9.
        const std::size_t p = static_cast<std::size_t>(
            distinct_[std::min<std::size_t>(4 * static_cast<std::size_t>(block) + k, last)]);
        xs[k] = lateral_[p % nx];
        ys[k] = longitudinal_[p / nx];
    }
    const __m256d x = _mm256_load_pd(xs);
    const __m256d y = _mm256_load_pd(ys);
    for (int w = 0; w < wheels_; ++w, out += kWheelParts) {
        const __m256d dx = _mm256_sub_pd(x, _mm256_set1_pd(wheelLateral_[w]));
        const __m256d dy = _mm256_sub_pd(y, _mm256_set1_pd(wheelLongitudinal_[w]));
        const __m256d d =
            _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy)));
        PrepareWheel(d, radius_[w], radius2_[w], radius2Sin2_[w].data(), radiusCos_[w].data(),
                     sin2_.data(), cos_.data(), out);
    }
}

TORVEL_AVX void DeflectionGrid::PrepareSharedBlock(int block, double* out) const {
    const std::size_t last = sharedDistance_.size() - 1;
    alignas(32) double ds[4];
    for (int k = 0; k < 4; ++k) {
        ds[k] =
            sharedDistance_[std::min<std::size_t>(4 * static_cast<std::size_t>(block) + k, last)];
    }
    PrepareWheel(_mm256_load_pd(ds), radius_[0], radius2_[0], radius2Sin2_[0].data(),
                 radiusCos_[0].data(), sin2_.data(), cos_.data(), out);
}

// The angle sum of one wheel at four points; Mixed when a point lies inside the circle.
template <bool Mixed>
TORVEL_AVX inline __m256d AngleSum(const double* parts, const double* radiusCos, __m256d zz) {
    const __m256d zero = _mm256_setzero_pd();
    const __m256d step = _mm256_set1_pd(kAngleStep);
    const __m256d inside = _mm256_loadu_pd(parts);
    __m256d sum = zero;
    for (int l = 0; l < kAngles; ++l) {
        const __m256d s = _mm256_loadu_pd(parts + 4 + 8 * l);
        const __m256d c = _mm256_loadu_pd(parts + 8 + 8 * l);
        // An inside lane keeps u itself in c; an outside lane keeps u / s there, so its u comes
        // from the wheel's table of a cos.
        const __m256d u =
            Mixed ? Select(_mm256_set1_pd(radiusCos[l]), c, inside) : _mm256_set1_pd(radiusCos[l]);
        const __m256d v = _mm256_add_pd(u, s);
        const __m256d w = _mm256_sub_pd(s, u);
        const __m256d v2 = _mm256_mul_pd(v, v);
        const __m256d w2 = _mm256_mul_pd(w, w);
        const __m256d root1 = _mm256_sqrt_pd(_mm256_add_pd(v2, zz));
        const __m256d root2 = _mm256_sqrt_pd(_mm256_add_pd(w2, zz));
        __m256d q1 = _mm256_div_pd(v2, root1);
        __m256d q2 = _mm256_div_pd(w2, root2);
        // For inside lanes this term has no meaning, as c is not u / s there; Select replaces it
        // below.
        const __m256d termOut = _mm256_mul_pd(_mm256_mul_pd(_mm256_sub_pd(q1, q2), c), step);
        if (Mixed) {
            // Inside, a quotient whose root is 0 is 0.
            q1 = _mm256_andnot_pd(_mm256_cmp_pd(root1, zero, _CMP_EQ_OQ), q1);
            q2 = _mm256_andnot_pd(_mm256_cmp_pd(root2, zero, _CMP_EQ_OQ), q2);
            const __m256d termIn = _mm256_mul_pd(_mm256_add_pd(q1, q2), step);
            sum = _mm256_add_pd(sum, Select(termOut, termIn, inside));
        } else {
            sum = _mm256_add_pd(sum, termOut);
        }
    }
    return sum;
}

TORVEL_AVX void DeflectionGrid::BlockTotals(int block, double z2, double* totals) const {
    const double* parts;
    if (partsKept_) {
        parts = parts_.data() + static_cast<std::size_t>(block) * wheels_ * kWheelParts;
    } else {
        // blockParts_ is scratch space of the object, like totals_ and sharedSums_, so one grid
        // cannot serve two AVX passes at once.
        PrepareBlock(block, blockParts_.data());
        parts = blockParts_.data();
    }
    const __m256d zz = _mm256_set1_pd(z2);
    __m256d total = _mm256_setzero_pd();
    for (int w = 0; w < wheels_; ++w, parts += kWheelParts) {
        // One lane inside is enough for the mixed form; with none the selects and zero tests are
        // skipped.
        const bool mixed = _mm256_movemask_pd(_mm256_loadu_pd(parts)) != 0;
        const __m256d sum = mixed ? AngleSum<true>(parts, radiusCos_[w].data(), zz)
                                  : AngleSum<false>(parts, radiusCos_[w].data(), zz);
        total = _mm256_add_pd(total, _mm256_mul_pd(_mm256_set1_pd(pressure_[w]), sum));
    }
    _mm256_storeu_pd(totals, total);
}

// Gives the angle sums without pressure, since wheels of different pressure may use the same
// distance.
TORVEL_AVX void DeflectionGrid::SharedSums(int block, double z2, double* sums) const {
    const double* parts;
    if (partsKept_) {
        parts = parts_.data() + static_cast<std::size_t>(block) * kWheelParts;
    } else {
        PrepareSharedBlock(block, blockParts_.data());
        parts = blockParts_.data();
    }
    const __m256d zz = _mm256_set1_pd(z2);
    const bool mixed = _mm256_movemask_pd(_mm256_loadu_pd(parts)) != 0;
    _mm256_storeu_pd(sums, mixed ? AngleSum<true>(parts, radiusCos_[0].data(), zz)
                                 : AngleSum<false>(parts, radiusCos_[0].data(), zz));
}

// The yields, the stop and the checks come point by point as in PassWith; the totals of a
// line are made just before they are needed.
bool DeflectionGrid::PassAvx(EngineHost& host, RunControlRecord& control, double z,
                             double& dmax) const {
    if (totals_.size() < 4 * ((distinct_.size() + 3) / 4)) RaiseError(kErrSubscript);
    const double z2 = Checked(z * z);
    const std::size_t nx = lateral_.size();
    dmax = kNoMaximum;
    std::size_t made = 0;        // distinct points whose totals are made
    std::size_t sharedMade = 0;  // shared sums made
    std::size_t p = 0;
    for (std::size_t j = 0; j < longitudinal_.size(); ++j) {
        host.Yield();
        if (shared_) {
            // The wheels added in their order, as every lane of BlockTotals adds them.
            for (const auto needed = static_cast<std::size_t>(sharedBefore_[j]);
                 sharedMade < needed; sharedMade += 4) {
                // A block may run past the row's need: with 5 needed, 8 are made, and the next row
                // goes on from there.
                SharedSums(static_cast<int>(sharedMade / 4), z2, &sharedSums_[sharedMade]);
            }
            for (const auto needed = static_cast<std::size_t>(distinctBefore_[j]); made < needed;
                 ++made) {
                const int* of = &sharedOf_[made * static_cast<std::size_t>(wheels_)];
                double total = 0;
                for (int w = 0; w < wheels_; ++w) {
                    total = total + pressure_[w] * sharedSums_[static_cast<std::size_t>(of[w])];
                }
                totals_[made] = total;
            }
        }
        // Finds nothing to do when shared_ is set, as made has then reached needed already.
        for (const auto needed = static_cast<std::size_t>(distinctBefore_[j]); made < needed;
             made += 4) {
            BlockTotals(static_cast<int>(made / 4), z2, &totals_[made]);
        }
        for (const std::size_t end = p + nx; p < end; ++p) {
            // Checks for a stop once per inside wheel, before the point's total is looked at, so a
            // stop leaves the same dmax as in PassWith.
            for (int k = 0; k < insideWheels_[p]; ++k) {
                host.Yield();
                if (control.StopRequested) {
                    control.StopRequested = false;
                    return false;
                }
            }
            // Coinciding points read the same total but still yield for themselves above.
            const double total = totals_[static_cast<std::size_t>(distinctOf_[p])];
            // 0/0 at the surface would be an overflow, never a silent NaN.
            if (!std::isfinite(total)) RaiseError(kErrOverflow);
            if (total > dmax) dmax = total;
        }
    }
    return true;
}
#endif

}  // namespace torvel
