#include "engine/rigid_moment.h"

#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TORVEL_X86_KERNELS 1
#endif

#include "support/runtime_error.h"

namespace torvel {

namespace {

constexpr double kPi = kRigidPi;
constexpr double kHalfPi = kPi / 2;
constexpr double kThreeHalfPi = 3 * kPi / 2;
constexpr double kTwoOverPi = 2 / kPi;
constexpr int kOutsideRays = 20;
constexpr int kInsideRays = 44;

// What one wheel's rays share: the wheel mirrored into the first quadrant and the terms of
// the ray formulas that do not change from ray to ray.
struct WheelRays {
    double x, y;       // [l]
    double a, b;       // ellipse semi-axes [l]
    double q0;         // (xB)^2 + (yA)^2 - (BA)^2
    double b2x2;       // B^2 * 2x
    double a2y2;       // A^2 * 2y
    double cutoff;     // [l]
    double stepTerm;   // |dphi| * 1.15
    double sinStep;    // sin |dphi|
    double direction;  // s * a
    double scale;      // l^2 / 8
    Long twiceWheel;
    Long* cutMark;
    Long* clipMark;
};

// The inside rays always lie at the same angles, so their sines and cosines are made once.
struct RayAngle {
    double phi, sinPhi, cosPhi;
};

const std::array<RayAngle, kInsideRays>& InsideRays() {
    static const std::array<RayAngle, kInsideRays> table = [] {
        std::array<RayAngle, kInsideRays> rays{};
        const double step = 2 * kPi / 88;
        double phi = 0;
        for (RayAngle& ray : rays) {
            ray = {phi, std::sin(phi), std::cos(phi)};
            phi = phi + step;
        }
        return rays;
    }();
    return table;
}

void YieldBeforeRay(ProgramState& state, EngineHost& host) {
    host.Yield();
    if (state.RunControl.StopRequested) {
        state.RunControl.StopRequested = false;
        throw RigidRunStopped{};
    }
}

// Signed distances from the stress point to where the line at angle phi crosses the
// ellipse, r1 <= r2 [l].
inline void Intersect(const WheelRays& w, const RayAngle& ray, double& r1, double& r2) {
    if (ray.phi != kHalfPi && ray.phi != kThreeHalfPi) {
        const double t = ray.sinPhi / ray.cosPhi;
        const double ta = t * w.a;
        const double q2 = ta * ta + w.b * w.b;
        if (q2 == 0) RaiseError(kErrOverflow);  // no contact area: 0 / 0
        const double q1 = -(w.b2x2 + w.a2y2 * t);
        double delta = q1 * q1 - 4 * q2 * w.q0;
        if (delta < 0) delta = 0;
        const double root = std::sqrt(delta);
        r1 = ((-q1 - root) / (2 * q2)) / ray.cosPhi;
        r2 = ((root - q1) / (2 * q2)) / ray.cosPhi;
    } else {
        double width = w.a * w.a - w.x * w.x;
        if (width < 0) width = 0;
        const double half = Div(w.b, w.a) * std::sqrt(width);
        r1 = w.y - half;
        r2 = half + w.y;
    }
    if (r2 < r1) std::swap(r1, r2);
}

// Moment of the load between r1 and r2 along one ray; S = +1 outside, -1 inside the ellipse.
template <int S>
inline double RayIncrement(const WheelRays& w, double r1, double r2, double phi) {
    constexpr double s = S;
    const double u = r2 / 3;
    const double v = r1 / 3;
    const double fu = u * u;
    const double fv = v * v;
    const double p2 = fu, p4 = p2 * fu, p6 = p4 * fu, p8 = p6 * fu, p10 = p8 * fu, p12 = p10 * fu,
                 p14 = p12 * fu;
    const double q2 = fv, q4 = q2 * fv, q6 = q4 * fv, q8 = q6 * fv, q10 = q8 * fv, q12 = q10 * fv,
                 q14 = q12 * fv;
    const double lf = r2 == 0 ? 0 : kTwoOverPi * std::log(std::fabs(r2 / 2));
    const double ln = r1 == 0 ? 0 : kTwoOverPi * std::log(std::fabs(r1 / 2));

    const double e2 = p2 - s * q2, e4 = p4 - s * q4, e6 = p6 - s * q6, e8 = p8 - s * q8,
                 e10 = p10 - s * q10, e12 = p12 - s * q12;
    const double g2 = lf * p2 - s * ln * q2, g6 = lf * p6 - s * ln * q6,
                 g10 = lf * p10 - s * ln * q10, g14 = lf * p14 - s * ln * q14;

    const double U = -0.222121 * e2 + 2.53125 * e4 - 1.31648 * e6 - 0.177944 * e8 + 0.0401 * e10 +
                     0.001429 * e12 - 4.5 * g2 + 1.89846 * g6 - 0.0399 * g10 + 0.000099 * g14;
    const double V = -0.6056 * e2 - 0.63281 * e4 + 0.253 * e6 + 0.022224 * e8 - 0.00428 * e10 -
                     0.000105 * e12 + 2.25 * g2 - 0.31639 * g6 + 0.003944 * g10 + 0.5 - 0.5 * s;
    return w.scale * (w.stepTerm * U + (U / 2 + V - 0.5 + 0.5 * s) *
                                           std::cos(2 * (w.direction + phi)) * w.sinStep * 1.7);
}

// Adds one ray to mw; false when the cutoff removes the whole wheel.
template <int S>
inline bool AddRay(const WheelRays& w, const RayAngle& ray, double& mw) {
    double r1, r2;
    Intersect(w, ray, r1, r2);
    if (r2 >= w.cutoff) {
        if (r1 > w.cutoff) {
            *w.cutMark = w.twiceWheel;
            return false;
        }
        r2 = w.cutoff;
        *w.clipMark = w.twiceWheel;
    }
    mw = mw + RayIncrement<S>(w, r1, r2, ray.phi);
    return true;
}

// The rays of a stress point outside the ellipse run between its two tangents: the first
// ray's direction and the step, with the wheel's step terms set.
double OutsideRays(WheelRays& w, double d, double& phi0) {
    const double x = w.x, y = w.y, a = w.a, b = w.b;
    double phi1;
    if (a - x != 0) {
        const double root = std::sqrt(d);
        double t1 = Div(-x * y - root, a * a - x * x);
        double t2 = Div(root - x * y, a * a - x * x);
        if (t2 < t1) std::swap(t1, t2);
        phi1 = std::atan(t2);
        phi0 = (x == 0 || t2 < y / x) ? kPi - std::atan(std::fabs(t1)) : std::atan(t1);
    } else {
        const double t1 = (y * y - b * b) / (2 * x * y);
        phi1 = kHalfPi;
        phi0 = std::atan(t1);
    }
    const double step = (phi1 - phi0) / kOutsideRays;
    w.stepTerm = std::fabs(step) * 1.15;
    w.sinStep = std::sin(std::fabs(step));
    return step;
}

// Stress point outside the ellipse: 20 rays between the two tangents from the stress point.
double OutsideMoment(ProgramState& state, EngineHost& host, WheelRays& w, double d) {
    double phi0;
    const double step = OutsideRays(w, d, phi0);

    double mw = 0;
    double phi = phi0 + step / 2;
    for (int k = 0; k < kOutsideRays; ++k) {
        YieldBeforeRay(state, host);
        if (!AddRay<1>(w, RayAngle{phi, std::sin(phi), std::cos(phi)}, mw)) return 0;
        phi = phi + step;
    }
    return mw;
}

// Stress point inside the ellipse or on its edge: 44 full lines through the stress point.
double InsideMoment(ProgramState& state, EngineHost& host, WheelRays& w) {
    const double step = 2 * kPi / 88;
    w.stepTerm = std::fabs(step) * 1.15;
    w.sinStep = std::sin(std::fabs(step));

    double mw = 0;
    for (const RayAngle& ray : InsideRays()) {
        YieldBeforeRay(state, host);
        if (!AddRay<-1>(w, ray, mw)) return 0;
    }
    return mw;
}

#if defined(TORVEL_X86_KERNELS)
#define TORVEL_AVX __attribute__((target("avx")))

// The rays of one wheel, four at a time: every lane forms the terms of Intersect and
// RayIncrement in their order; the libm functions are called lane by lane, and the yields,
// the errors and the cutoff come ray by ray as in AddRay.
struct alignas(32) RayBatch {
    double phi[kInsideRays], sinPhi[kInsideRays], cosPhi[kInsideRays];
    double r1[kInsideRays], r2[kInsideRays];
    double q2[kInsideRays];  // 0: no contact area
    double lf[kInsideRays], ln[kInsideRays];
};

TORVEL_AVX inline __m256d K(double v) {
    return _mm256_set1_pd(v);
}

TORVEL_AVX void IntersectAvx(const WheelRays& w, RayBatch& r, int n) {
    for (int k = 0; k < n; k += 4) {
        const __m256d sinPhi = _mm256_load_pd(r.sinPhi + k);
        const __m256d cosPhi = _mm256_load_pd(r.cosPhi + k);
        const __m256d t = sinPhi / cosPhi;
        const __m256d ta = t * K(w.a);
        const __m256d q2 = ta * ta + K(w.b) * K(w.b);
        const __m256d q1 = -(K(w.b2x2) + K(w.a2y2) * t);
        __m256d delta = q1 * q1 - K(4) * q2 * K(w.q0);
        delta = _mm256_blendv_pd(delta, _mm256_setzero_pd(),
                                 _mm256_cmp_pd(delta, _mm256_setzero_pd(), _CMP_LT_OQ));
        const __m256d root = _mm256_sqrt_pd(delta);
        const __m256d r1 = ((-q1 - root) / (K(2) * q2)) / cosPhi;
        const __m256d r2 = ((root - q1) / (K(2) * q2)) / cosPhi;
        const __m256d swap = _mm256_cmp_pd(r2, r1, _CMP_LT_OQ);
        _mm256_store_pd(r.r1 + k, _mm256_blendv_pd(r1, r2, swap));
        _mm256_store_pd(r.r2 + k, _mm256_blendv_pd(r2, r1, swap));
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

// What the rays of one wheel leave that does not depend on the direction. A search takes
// every wheel at the same place in three directions first, so it is kept per wheel.
struct WheelRayParts {
    bool valid = false;
    double key[5];  // x, y, a, b, cutoff
    int rays = 0;   // rays taken, each after a yield
    int firstClip = -1;
    bool cut = false;  // the last ray taken removes the wheel
    double stepTerm = 0, sinStep = 0;
    alignas(32) double phi[kInsideRays];
    alignas(32) double u[kInsideRays];
    alignas(32) double x[kInsideRays];
};

std::array<WheelRayParts, kMaxGearTires + 1>& KeptParts() {
    thread_local std::array<WheelRayParts, kMaxGearTires + 1> parts;
    return parts;
}

void KeyOf(const WheelRays& w, double* key) {
    const double values[5] = {w.x, w.y, w.a, w.b, w.cutoff};
    std::memcpy(key, values, sizeof values);
}

double SumIncrements(const WheelRays& w, const WheelRayParts& parts) {
    alignas(32) double turn[kInsideRays], increment[kInsideRays];
    for (int k = 0; k < parts.rays; ++k) turn[k] = std::cos(2 * (w.direction + parts.phi[k]));
    IncrementsAvx(w, parts.u, parts.x, turn, increment, parts.rays);
    double mw = 0;
    for (int k = 0; k < parts.rays; ++k) mw = mw + increment[k];
    return mw;
}

// The rays at r.phi of one wheel; 0 when the cutoff removes it. Fills parts.
template <int S>
double RaySum(ProgramState& state, EngineHost& host, const WheelRays& w, RayBatch& r, int n,
              WheelRayParts& parts) {
    IntersectAvx(w, r, n);
    parts.firstClip = -1;
    parts.cut = false;
    parts.stepTerm = w.stepTerm;
    parts.sinStep = w.sinStep;
    for (int k = 0; k < n; ++k) {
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
    for (int k = 0; k < n; ++k) {
        r.lf[k] = r.r2[k] == 0 ? 0 : kTwoOverPi * std::log(std::fabs(r.r2[k] / 2));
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

    RayBatch r;
    double phi = phi0 + step / 2;
    for (int k = 0; k < kOutsideRays; ++k) {
        r.phi[k] = phi;
        r.sinPhi[k] = std::sin(phi);
        r.cosPhi[k] = std::cos(phi);
        phi = phi + step;
    }
    return RaySum<1>(state, host, w, r, kOutsideRays, parts);
}

double InsideMomentAvx(ProgramState& state, EngineHost& host, WheelRays& w, WheelRayParts& parts) {
    const double step = 2 * kPi / 88;
    w.stepTerm = std::fabs(step) * 1.15;
    w.sinStep = std::sin(std::fabs(step));

    RayBatch r;
    const std::array<RayAngle, kInsideRays>& rays = InsideRays();
    for (int k = 0; k < kInsideRays; ++k) {
        r.phi[k] = rays[k].phi;
        r.sinPhi[k] = rays[k].sinPhi;
        r.cosPhi[k] = rays[k].cosPhi;
    }
    return RaySum<-1>(state, host, w, r, kInsideRays, parts);
}

// The moment of wheel i, from its kept parts when it has not moved.
double WheelMomentAvx(ProgramState& state, EngineHost& host, WheelRays& w, double d, int i) {
    WheelRayParts& parts = KeptParts()[static_cast<std::size_t>(i)];
    double key[5];
    KeyOf(w, key);
    if (parts.valid && std::memcmp(key, parts.key, sizeof key) == 0) {
        return ReplayRays(state, host, w, parts);
    }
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
#endif

// The largest moment one line search has met and the coordinate of wheel 1 there.
struct LargestMoment {
    double moment = 0;
    double at = 0;
    bool found = false;

    void Note(double m, double coordinate) {
        if (!found || m > moment) {
            moment = m;
            at = coordinate;
            found = true;
        }
    }
};

// A vertex far beyond the points of a nearly flat line search can land where no wheel
// acts (a moment of 0, beyond the cutoff), which no stress can be made of: the search then
// goes back to the point of the largest moment it met. Other vertices are kept as they are,
// even below a point met. m is the moment at the vertex, and becomes the one at the point
// kept.
void KeepLargestMoment(ProgramState& state, EngineHost& host, const LargestMoment& largest,
                       Array1<Double, 0, kMaxGearTires>& coords, double& offset, double& m) {
    if (!largest.found || m > 0 || !(m < largest.moment)) return;
    RigidRunState& run = state.RigidRun;
    const double by = largest.at - coords[1];
    for (int i = 2; i <= run.NW; ++i) coords[i] = coords[i] + by;
    coords[1] = largest.at;
    offset = largest.at;
    m = TotalMoment(state, host, run.Alpha);
}

}  // namespace

double WheelDirection(double relX, double relY) {
    if (relX * relY != 0) return std::atan(relY / relX);
    return relY != 0 ? kHalfPi : 0;
}

double PrincipalDirection(double sSigma, double cSigma) {
    const auto sgn = [](double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); };
    if (sSigma != 0 && cSigma != 0) {
        return (sgn(cSigma) + 1) * kPi / 4 + std::atan(sSigma / cSigma) / 2;
    }
    if (sSigma != 0) return (0.5 * sgn(sSigma) + 1) * kPi / 2;
    return (sgn(cSigma) + 1) * kPi / 4;
}

RayKernel BestRayKernel() {
#if defined(TORVEL_X86_KERNELS)
    if (HasAvx()) return RayKernel::Avx;
#endif
    return RayKernel::Scalar;
}

double WheelMoment(ProgramState& state, EngineHost& host, int i, double a) {
    return WheelMoment(state, host, i, a, BestRayKernel());
}

double WheelMoment(ProgramState& state, EngineHost& host, int i, double a, RayKernel kernel) {
    RigidRunState& run = state.RigidRun;
    const double l = run.L;
    const double relX = run.RelX[i];
    const double relY = run.RelY[i];

    WheelRays w{};
    w.x = Div(std::fabs(relX), l);
    w.y = Div(std::fabs(relY), l);
    w.a = run.A;
    w.b = run.B;
    const double d =
        (w.x * w.b) * (w.x * w.b) + (w.y * w.a) * (w.y * w.a) - (w.a * w.b) * (w.a * w.b);
    w.q0 = d;
    w.b2x2 = w.b * w.b * 2 * w.x;
    w.a2y2 = w.a * w.a * 2 * w.y;
    w.cutoff = state.EvaluationParameters.RigidCutoff;
    w.direction = (relX * relY < 0 ? -1.0 : 1.0) * a;
    w.scale = l * l / 8;
    w.twiceWheel = 2 * i;
    w.cutMark = &run.CutMark[run.Row];
    w.clipMark = &run.ClipMark[run.Row];

#if defined(TORVEL_X86_KERNELS)
    if (kernel == RayKernel::Avx && i >= 0 && i <= kMaxGearTires) {
        return WheelMomentAvx(state, host, w, d, i);
    }
#endif
    return d > 0 ? OutsideMoment(state, host, w, d) : InsideMoment(state, host, w);
}

double TotalMoment(ProgramState& state, EngineHost& host, double a) {
    double m = 0;
    for (int i = 1; i <= state.RigidRun.NW; ++i) m = m + WheelMoment(state, host, i, a);
    return m;
}

double MaxMomentSearch(ProgramState& state, EngineHost& host) {
    RigidRunState& run = state.RigidRun;
    const int nw = run.NW;
    run.ClipMark[run.Row] = nw;

    run.Pass = 1;
    for (int i = 1; i <= nw; ++i) {
        run.Theta[i] = WheelDirection(run.RelX[i], run.RelY[i]);
        run.WheelPassMoment(1, i) = WheelMoment(state, host, i, -run.Theta[i]);
    }
    run.Pass = 2;
    for (int i = 1; i <= nw; ++i) {
        run.WheelPassMoment(2, i) = WheelMoment(state, host, i, kHalfPi - run.Theta[i]);
    }

    double sSum = 0;
    double cSum = 0;
    for (int i = 1; i <= nw; ++i) {
        const double spread = std::fabs(run.WheelPassMoment(1, i) - run.WheelPassMoment(2, i));
        double sn = std::sin(2 * run.Theta[i]);
        double cs = std::cos(2 * run.Theta[i]);
        if (std::fabs(sn) < 0.0001) sn = 0;
        if (std::fabs(cs) < 0.0001) cs = 0;
        sSum = sSum + spread * sn;
        cSum = cSum + spread * cs;
    }
    run.Alpha = PrincipalDirection(-sSum, cSum);

    LargestMoment lateral, longitudinal;
    for (run.Pass = 3; run.Pass <= 8; ++run.Pass) {
        run.Mp[run.Pass] = TotalMoment(state, host, run.Alpha);
        if (run.Pass == 6) {
            KeepLargestMoment(state, host, lateral, run.RelY, run.OffY, run.Mp[6]);
        }
        (run.Pass <= 5 ? lateral : longitudinal)
            .Note(run.Mp[run.Pass], run.Pass <= 5 ? run.RelY[1] : run.RelX[1]);
        if (run.Pass <= 5) {
            StepMaxMomentSearch(run.NW, run.L, run.Mp[4], run.Mp[3], run.Mp[5], run.Pass, run.RelY,
                                run.OffY, run.ExtraSteps);
        } else {
            StepMaxMomentSearch(run.NW, run.L, run.Mp[7], run.Mp[6], run.Mp[8], run.Pass, run.RelX,
                                run.OffX, run.ExtraSteps);
        }
    }
    run.Pass = 9;
    double m = TotalMoment(state, host, run.Alpha);
    KeepLargestMoment(state, host, longitudinal, run.RelX, run.OffX, m);

    for (int i = 1; i <= nw; ++i) {
        run.RelY[i] = run.RelY[i] - run.OffY;
        run.RelX[i] = run.RelX[i] - run.OffX;
    }
    return m;
}

void StepMaxMomentSearch(Integer nw, double l, double& mMid, double& mPrev, double& mNext,
                         Integer& pass, Array1<Double, 0, kMaxGearTires>& coords, double& offset,
                         Integer& extraSteps) {
    const double d = l / 20;
    const int first = pass <= 5 ? 3 : 6;
    const auto move = [&](double by) {
        for (int i = 1; i <= nw; ++i) coords[i] = coords[i] + by;
    };

    if (pass == first) {
        extraSteps = 0;
        move(-d);
        return;
    }
    if (pass == first + 1) {
        move(mMid >= mPrev ? -d : 2 * d);
        return;
    }

    // A window slides only while its three moments are convex, and it started rising, so the
    // moment never falls along the way: at the step bound the last point is the best one.
    const double here = coords[1];
    double out = here;
    if (here < 0) {  // going forward: the three points lie at here + 2d, here + d, here
        if (2 * mMid - mPrev - mNext > 0) {
            out = ParabolaVertexOffset(mPrev, mNext, mMid, here, 1, l);
        } else if (extraSteps < kMaxExtraSearchSteps) {
            mPrev = mMid;
            mMid = mNext;
            --pass;
            ++extraSteps;
            move(-d);
            return;
        }
    } else {  // going backward: the three points lie at here - 2d (mMid), here - d, here
        if (2 * mPrev - mMid - mNext > 0) {
            out = ParabolaVertexOffset(mNext, mMid, mPrev, here, -1, l);
        } else if (extraSteps < kMaxExtraSearchSteps) {
            move(d);
            mMid = mPrev;
            mPrev = mNext;
            --pass;
            ++extraSteps;
            return;
        }
    }

    offset = out;
    const double by = out - coords[1];
    for (int i = 2; i <= nw; ++i) coords[i] = coords[i] + by;
    coords[1] = out;  // exactly, so the restore puts wheel 1 back on the origin
}

double ParabolaVertexOffset(double mMinus, double mPlus, double m0, double x0, double dir,
                            double l) {
    return (Div(mMinus - mPlus, 2 * m0 - mMinus - mPlus) + 2 * dir) * 0.025 * l + x0;
}

}  // namespace torvel
