#include "engine/rigid_moment.h"

#include <array>
#include <cmath>

#include "engine/rigid_moment_rays.h"
#include "support/runtime_error.h"

namespace torvel {

namespace rigid_rays {

const std::array<RayAngle, kInsideRays>& InsideRays() {
    static const std::array<RayAngle, kInsideRays> table = [] {
        std::array<RayAngle, kInsideRays> rays{};
        double phi = 0;
        for (RayAngle& ray : rays) {
            ray = {phi, std::sin(phi), std::cos(phi)};
            phi = phi + kInsideStep;
        }
        return rays;
    }();
    return table;
}

double OutsideRays(const WheelRays& w, double d, double& phi0) {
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
    return (phi1 - phi0) / kOutsideRays;
}

}  // namespace rigid_rays

namespace {

using namespace rigid_rays;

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

// Stress point outside the ellipse: 20 rays between the two tangents from the stress point.
double OutsideMoment(ProgramState& state, EngineHost& host, WheelRays& w, double d) {
    double phi0;
    const double step = OutsideRays(w, d, phi0);
    w.stepTerm = std::fabs(step) * 1.15;
    w.sinStep = std::sin(std::fabs(step));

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
    w.stepTerm = std::fabs(kInsideStep) * 1.15;
    w.sinStep = std::sin(std::fabs(kInsideStep));

    double mw = 0;
    for (const RayAngle& ray : InsideRays()) {
        YieldBeforeRay(state, host);
        if (!AddRay<-1>(w, ray, mw)) return 0;
    }
    return mw;
}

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
    return HasAvx() ? RayKernel::Avx : RayKernel::Scalar;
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

    if (kernel == RayKernel::Avx && HasAvx()) return WheelMomentAvx(state, host, w, d);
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
