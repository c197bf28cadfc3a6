// The wheel moment four rays at a time. Every lane forms the terms of Intersect and the scalar
// ray increment in their order; the libm functions are called lane by lane on the arguments
// the scalar rays give them, and a call whose argument comes again (the same rays of a wheel
// that has not moved, the same tangent angles, the same direction) takes the value kept from
// the first. The yields, the errors and the cutoff come ray by ray as in the scalar rays.
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/rigid_moment_rays.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TORVEL_X86_KERNELS 1
#endif

namespace torvel::rigid_rays {

#if defined(TORVEL_X86_KERNELS)
namespace {

#define TORVEL_AVX __attribute__((target("avx")))

struct alignas(32) RayBatch {
    const double* sinPhi;  // kept where the angles are kept
    const double* cosPhi;
    alignas(32) double phi[kInsideRays];
    alignas(32) double r1[kInsideRays], r2[kInsideRays];
    alignas(32) double q2[kInsideRays];  // 0: no contact area
    alignas(32) double lf[kInsideRays], ln[kInsideRays];
};

TORVEL_AVX inline __m256d K(double v) {
    return _mm256_set1_pd(v);
}

// Rays begin .. end - 1, four at a time. max(0, delta) keeps a NaN and a -0 as the scalar
// test does, and min and max swap exactly when r2 < r1.
TORVEL_AVX void IntersectAvx(const WheelRays& w, RayBatch& r, int begin, int end) {
    for (int k = begin; k < end; k += 4) {
        const __m256d sinPhi = _mm256_loadu_pd(r.sinPhi + k);
        const __m256d cosPhi = _mm256_loadu_pd(r.cosPhi + k);
        const __m256d t = sinPhi / cosPhi;
        const __m256d ta = t * K(w.a);
        const __m256d q2 = ta * ta + K(w.b) * K(w.b);
        const __m256d q1 = -(K(w.b2x2) + K(w.a2y2) * t);
        const __m256d delta = _mm256_max_pd(_mm256_setzero_pd(), q1 * q1 - K(4) * q2 * K(w.q0));
        const __m256d root = _mm256_sqrt_pd(delta);
        const __m256d r1 = ((-q1 - root) / (K(2) * q2)) / cosPhi;
        const __m256d r2 = ((root - q1) / (K(2) * q2)) / cosPhi;
        _mm256_store_pd(r.r1 + k, _mm256_min_pd(r2, r1));
        _mm256_store_pd(r.r2 + k, _mm256_max_pd(r1, r2));
        _mm256_store_pd(r.q2 + k, q2);
    }
}

// U and the part of the direction term before the cosine, U / 2 + V - 0.5 + 0.5 s.
template <int S>
TORVEL_AVX void PartsAvx(RayBatch& r, int n, double* uOut, double* xOut) {
    constexpr double s = S;
    for (int k = 0; k < n; k += 4) {
        const __m256d u = _mm256_load_pd(r.r2 + k) / K(3);
        const __m256d v = _mm256_load_pd(r.r1 + k) / K(3);
        const __m256d fu = u * u;
        const __m256d fv = v * v;
        const __m256d p2 = fu, p4 = p2 * fu, p6 = p4 * fu, p8 = p6 * fu, p10 = p8 * fu,
                      p12 = p10 * fu, p14 = p12 * fu;
        const __m256d q2 = fv, q4 = q2 * fv, q6 = q4 * fv, q8 = q6 * fv, q10 = q8 * fv,
                      q12 = q10 * fv, q14 = q12 * fv;
        const __m256d lf = _mm256_load_pd(r.lf + k);
        const __m256d ln = _mm256_load_pd(r.ln + k);
        const __m256d e2 = p2 - K(s) * q2, e4 = p4 - K(s) * q4, e6 = p6 - K(s) * q6,
                      e8 = p8 - K(s) * q8, e10 = p10 - K(s) * q10, e12 = p12 - K(s) * q12;
        const __m256d g2 = lf * p2 - K(s) * ln * q2, g6 = lf * p6 - K(s) * ln * q6,
                      g10 = lf * p10 - K(s) * ln * q10, g14 = lf * p14 - K(s) * ln * q14;
        const __m256d U = K(-0.222121) * e2 + K(2.53125) * e4 - K(1.31648) * e6 - K(0.177944) * e8 +
                          K(0.0401) * e10 + K(0.001429) * e12 - K(4.5) * g2 + K(1.89846) * g6 -
                          K(0.0399) * g10 + K(0.000099) * g14;
        const __m256d V = K(-0.6056) * e2 - K(0.63281) * e4 + K(0.253) * e6 + K(0.022224) * e8 -
                          K(0.00428) * e10 - K(0.000105) * e12 + K(2.25) * g2 - K(0.31639) * g6 +
                          K(0.003944) * g10 + K(0.5) - K(0.5) * K(s);
        _mm256_store_pd(uOut + k, U);
        _mm256_store_pd(xOut + k, U / K(2) + V - K(0.5) + K(0.5) * K(s));
    }
}

TORVEL_AVX void IncrementsAvx(const WheelRays& w, const double* u, const double* x,
                              const double* turn, double* increment, int n) {
    for (int k = 0; k < n; k += 4) {
        const __m256d U = _mm256_load_pd(u + k);
        const __m256d X = _mm256_load_pd(x + k);
        const __m256d T = _mm256_load_pd(turn + k);
        _mm256_store_pd(increment + k,
                        K(w.scale) * (K(w.stepTerm) * U + X * T * K(w.sinStep) * K(1.7)));
    }
}

std::uint64_t Bits(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// The sines and cosines of the inside rays, side by side.
struct InsideAngles {
    alignas(32) double sinPhi[kInsideRays], cosPhi[kInsideRays];
    double sinStep;
};

const InsideAngles& InsideAngleTable() {
    static const InsideAngles table = [] {
        InsideAngles t{};
        const std::array<RayAngle, kInsideRays>& rays = InsideRays();
        for (int k = 0; k < kInsideRays; ++k) {
            t.sinPhi[k] = rays[k].sinPhi;
            t.cosPhi[k] = rays[k].cosPhi;
        }
        t.sinStep = std::sin(std::fabs(kInsideStep));
        return t;
    }();
    return table;
}

// The outside rays of one first angle and step: the stress point sees a wheel under the same
// tangents at every slab thickness when the search starts, so they come again run after run.
// Their sines and cosines are made as the rays are reached.
struct OutsideAngles {
    std::uint64_t phi0 = 0, step = 0;
    bool used = false;
    int made = 0;
    double sinStep = 0;
    alignas(32) double sinPhi[kOutsideRays], cosPhi[kOutsideRays];
};

// The cosines of 2 (direction + phi) of one set of rays in one direction.
struct Turns {
    bool used = false;
    bool inside = false;
    std::uint64_t phi0 = 0, step = 0;
    double direction = 0;  // compared by value: +0 and -0 turn every ray alike
    alignas(32) double turn[kInsideRays];
};

// What the rays of one wheel leave that does not depend on the direction. A search takes
// every wheel at the same place in three directions first, and wheels mirrored about the
// stress point see the same rays, so they are kept by the place.
struct WheelRayParts {
    bool valid = false;
    double key[5];  // x, y, a, b, cutoff
    bool inside = false;
    std::uint64_t phi0 = 0, step = 0;  // of the outside rays
    int rays = 0;                      // rays taken, each after a yield
    int firstClip = -1;
    bool cut = false;  // the last ray taken removes the wheel
    double stepTerm = 0, sinStep = 0;
    alignas(32) double phi[kInsideRays];
    alignas(32) double u[kInsideRays];
    alignas(32) double x[kInsideRays];
};

constexpr int kPartsSets = 256;
constexpr int kAngleSets = 512;
constexpr int kTurnSets = 1024;

struct KeptRays {
    // Two places per slot, so two wheels meeting in one slot do not push each other out.
    std::array<WheelRayParts, kPartsSets> parts;
    std::array<std::uint8_t, kPartsSets / 2> older{};  // which of the two to replace
    std::array<OutsideAngles, kAngleSets> angles;
    std::array<Turns, kTurnSets> turns;
};

KeptRays& Kept() {
    thread_local std::unique_ptr<KeptRays> kept = std::make_unique<KeptRays>();
    return *kept;
}

std::size_t Slot(std::uint64_t a, std::uint64_t b, std::uint64_t c, int slots) {
    const std::uint64_t h =
        (a * 0x9E3779B97F4A7C15ULL) ^ (b * 0xC2B2AE3D27D4EB4FULL) ^ (c * 0x165667B19E3779F9ULL);
    return static_cast<std::size_t>((h ^ (h >> 29)) % static_cast<std::uint64_t>(slots));
}

OutsideAngles& AnglesOf(double phi0, double step) {
    const std::uint64_t p = Bits(phi0), s = Bits(step);
    OutsideAngles& set = Kept().angles[Slot(p, s, 0, kAngleSets)];
    if (!set.used || set.phi0 != p || set.step != s) {
        set.used = true;
        set.phi0 = p;
        set.step = s;
        set.made = 0;
        set.sinStep = std::sin(std::fabs(step));
    }
    return set;
}

const double* TurnsOf(const WheelRayParts& parts, double direction) {
    const std::uint64_t d = Bits(direction == 0 ? 0.0 : direction);
    Turns& t =
        Kept().turns[Slot(parts.inside ? ~parts.phi0 : parts.phi0, parts.step, d, kTurnSets)];
    if (!t.used || t.inside != parts.inside || t.phi0 != parts.phi0 || t.step != parts.step ||
        !(t.direction == direction)) {
        t.used = false;
        for (int k = 0; k < parts.rays; ++k) t.turn[k] = std::cos(2 * (direction + parts.phi[k]));
        t.used = true;
        t.inside = parts.inside;
        t.phi0 = parts.phi0;
        t.step = parts.step;
        t.direction = direction;
    }
    return t.turn;
}

double SumIncrements(const WheelRays& w, const WheelRayParts& parts) {
    alignas(32) double increment[kInsideRays];
    IncrementsAvx(w, parts.u, parts.x, TurnsOf(parts, w.direction), increment, parts.rays);
    double mw = 0;
    for (int k = 0; k < parts.rays; ++k) mw = mw + increment[k];
    return mw;
}

// The rays at r.phi of one wheel; 0 when the cutoff removes it. Fills parts. angles, when
// given, makes the sines and cosines of the outside rays as they are reached.
template <int S>
double RaySum(ProgramState& state, EngineHost& host, const WheelRays& w, RayBatch& r, int n,
              WheelRayParts& parts, OutsideAngles* angles) {
    parts.firstClip = -1;
    parts.cut = false;
    parts.stepTerm = w.stepTerm;
    parts.sinStep = w.sinStep;
    for (int k = 0; k < n; ++k) {
        // A wheel beyond the cutoff ends at its first ray: the first four rays come first.
        if (k == 0 || k == 4) {
            const int end = k == 0 ? 4 : n;
            if (angles != nullptr) {
                for (; angles->made < end; ++angles->made) {
                    const double phi = r.phi[angles->made];
                    angles->sinPhi[angles->made] = std::sin(phi);
                    angles->cosPhi[angles->made] = std::cos(phi);
                }
            }
            IntersectAvx(w, r, k, end);
        }
        YieldBeforeRay(state, host);
        const double phi = r.phi[k];
        if (phi == kHalfPi || phi == kThreeHalfPi) {
            Intersect(w, RayAngle{phi, r.sinPhi[k], r.cosPhi[k]}, r.r1[k], r.r2[k]);
        } else if (r.q2[k] == 0) {
            RaiseError(kErrOverflow);  // no contact area: 0 / 0
        }
        if (r.r2[k] >= w.cutoff) {
            if (r.r1[k] > w.cutoff) {
                *w.cutMark = w.twiceWheel;
                parts.rays = k + 1;
                parts.cut = true;
                return 0;
            }
            r.r2[k] = w.cutoff;
            *w.clipMark = w.twiceWheel;
            if (parts.firstClip < 0) parts.firstClip = k;
        }
    }
    // Every clipped ray ends at the cutoff: its logarithm is made once.
    double cutLog = 0;
    bool cutLogMade = false;
    for (int k = 0; k < n; ++k) {
        if (r.r2[k] == w.cutoff) {
            if (!cutLogMade) {
                cutLog = r.r2[k] == 0 ? 0 : kTwoOverPi * std::log(std::fabs(r.r2[k] / 2));
                cutLogMade = true;
            }
            r.lf[k] = cutLog;
        } else {
            r.lf[k] = r.r2[k] == 0 ? 0 : kTwoOverPi * std::log(std::fabs(r.r2[k] / 2));
        }
        r.ln[k] = r.r1[k] == 0 ? 0 : kTwoOverPi * std::log(std::fabs(r.r1[k] / 2));
        parts.phi[k] = r.phi[k];
    }
    PartsAvx<S>(r, n, parts.u, parts.x);
    parts.rays = n;
    return SumIncrements(w, parts);
}

// The wheel again at the place its parts were made: the same yields, marks and sum.
double ReplayRays(ProgramState& state, EngineHost& host, WheelRays& w, const WheelRayParts& parts) {
    for (int k = 0; k < parts.rays; ++k) {
        YieldBeforeRay(state, host);
        if (k == parts.firstClip) *w.clipMark = w.twiceWheel;
    }
    if (parts.cut) {
        *w.cutMark = w.twiceWheel;
        return 0;
    }
    w.stepTerm = parts.stepTerm;
    w.sinStep = parts.sinStep;
    return SumIncrements(w, parts);
}

double OutsideMomentAvx(ProgramState& state, EngineHost& host, WheelRays& w, double d,
                        WheelRayParts& parts) {
    double phi0;
    const double step = OutsideRays(w, d, phi0);
    OutsideAngles& angles = AnglesOf(phi0, step);
    w.stepTerm = std::fabs(step) * 1.15;
    w.sinStep = angles.sinStep;
    parts.inside = false;
    parts.phi0 = angles.phi0;
    parts.step = angles.step;

    RayBatch r;
    r.sinPhi = angles.sinPhi;
    r.cosPhi = angles.cosPhi;
    double phi = phi0 + step / 2;
    for (int k = 0; k < kOutsideRays; ++k) {
        r.phi[k] = phi;
        phi = phi + step;
    }
    return RaySum<1>(state, host, w, r, kOutsideRays, parts, &angles);
}

double InsideMomentAvx(ProgramState& state, EngineHost& host, WheelRays& w, WheelRayParts& parts) {
    const InsideAngles& angles = InsideAngleTable();
    w.stepTerm = std::fabs(kInsideStep) * 1.15;
    w.sinStep = angles.sinStep;
    parts.inside = true;
    parts.phi0 = 0;
    parts.step = 0;

    RayBatch r;
    r.sinPhi = angles.sinPhi;
    r.cosPhi = angles.cosPhi;
    const std::array<RayAngle, kInsideRays>& rays = InsideRays();
    for (int k = 0; k < kInsideRays; ++k) r.phi[k] = rays[k].phi;
    return RaySum<-1>(state, host, w, r, kInsideRays, parts, nullptr);
}

void KeyOf(const WheelRays& w, double* key) {
    const double values[5] = {w.x, w.y, w.a, w.b, w.cutoff};
    std::memcpy(key, values, sizeof values);
}

}  // namespace

// The moment of a wheel, from the parts kept for its place when there are some.
double WheelMomentAvx(ProgramState& state, EngineHost& host, WheelRays& w, double d) {
    double key[5];
    KeyOf(w, key);
    std::uint64_t bits[5];
    std::memcpy(bits, key, sizeof bits);
    KeptRays& kept = Kept();
    const std::size_t pair =
        Slot(bits[0] ^ (bits[3] << 1), bits[1] ^ (bits[4] << 1), bits[2], kPartsSets / 2);
    for (std::size_t way = 0; way < 2; ++way) {
        const WheelRayParts& parts = kept.parts[2 * pair + way];
        if (parts.valid && std::memcmp(key, parts.key, sizeof key) == 0) {
            kept.older[pair] = static_cast<std::uint8_t>(1 - way);
            return ReplayRays(state, host, w, parts);
        }
    }
    const std::size_t way = kept.older[pair];
    WheelRayParts& parts = kept.parts[2 * pair + way];
    kept.older[pair] = static_cast<std::uint8_t>(1 - way);
    parts.valid = false;
    const double m =
        d > 0 ? OutsideMomentAvx(state, host, w, d, parts) : InsideMomentAvx(state, host, w, parts);
    std::memcpy(parts.key, key, sizeof key);
    parts.valid = true;
    return m;
}

bool HasAvx() {
    static const bool avx = __builtin_cpu_supports("avx");
    return avx;
}

#else

double WheelMomentAvx(ProgramState&, EngineHost&, WheelRays&, double) {
    RaiseError(kErrInvalidArgument);
}

bool HasAvx() {
    return false;
}

#endif

}  // namespace torvel::rigid_rays
