// What the scalar rays and the four-rays-at-a-time kernel of the wheel moment share: the
// wheel as its rays see it, the fixed inside rays, the intersection of a ray with the
// contact ellipse and the tangents of the outside rays.
#pragma once

#include <array>
#include <cmath>
#include <utility>

#include "engine/host.h"
#include "engine/rigid_moment.h"
#include "model/program_state.h"
#include "support/runtime_error.h"

namespace torvel::rigid_rays {

inline constexpr double kPi = kRigidPi;
inline constexpr double kHalfPi = kPi / 2;
inline constexpr double kThreeHalfPi = 3 * kPi / 2;
inline constexpr double kTwoOverPi = 2 / kPi;
inline constexpr int kOutsideRays = 20;
inline constexpr int kInsideRays = 44;
inline constexpr double kInsideStep = 2 * kPi / 88;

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

const std::array<RayAngle, kInsideRays>& InsideRays();

// Yields before a ray; a stop request found there is cleared and throws RigidRunStopped.
inline void YieldBeforeRay(ProgramState& state, EngineHost& host) {
    host.Yield();
    if (state.RunControl.StopRequested) {
        state.RunControl.StopRequested = false;
        throw RigidRunStopped{};
    }
}

// The rays of a stress point outside the ellipse run between its two tangents: the first
// ray's direction and the step.
double OutsideRays(const WheelRays& w, double d, double& phi0);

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

// The moment of wheel w four rays at a time; d is q0, positive outside the ellipse.
bool HasAvx();
double WheelMomentAvx(ProgramState& state, EngineHost& host, WheelRays& w, double d);

}  // namespace torvel::rigid_rays
