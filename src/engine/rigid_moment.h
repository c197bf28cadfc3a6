// Interior bending moment of the gear at a stress point (ray integration over each wheel's
// contact ellipse) and the nine-pass search for the point and direction of the largest moment.
// Lengths are in units of the radius of relative stiffness l unless said otherwise.
#pragma once

#include "engine/host.h"
#include "model/program_state.h"

namespace torvel {

// Thrown when a yield before a ray finds a stop request; ends the whole rigid run.
struct RigidRunStopped {};

inline constexpr double kRigidPi = 3.1415926535898;

// A line search gives up after this many steps beyond its first three points.
inline constexpr int kMaxExtraSearchSteps = 200;

// Direction of a wheel seen from the stress point [rad].
double WheelDirection(double relX, double relY);

// Direction parameter from the sums of the principal-direction step.
double PrincipalDirection(double sSigma, double cSigma);

// Moment of wheel i (1 to NW of the run state) for direction parameter a [in^2 per psi].
// Reads L, A, B, RelX, RelY and Row of state.RigidRun and RigidCutoff; updates CutMark and
// ClipMark of the row. Yields before every ray; a stop request found there throws
// RigidRunStopped after clearing it.
double WheelMoment(ProgramState& state, EngineHost& host, int i, double a);

// The ray sums one ray at a time, or four rays at a time where the processor has AVX; both
// give the same bits. WheelMoment takes the best the processor allows.
enum class RayKernel { Scalar, Avx };
RayKernel BestRayKernel();
double WheelMoment(ProgramState& state, EngineHost& host, int i, double a, RayKernel kernel);

// Sum of the wheel moments, every wheel with direction parameter a.
double TotalMoment(ProgramState& state, EngineHost& host, double a);

// The nine passes of one configuration; returns the moment of pass 9 and leaves wheel 1 at
// the origin again. Sets ClipMark of the row to NW first.
double MaxMomentSearch(ProgramState& state, EngineHost& host);

// One step of a line search after pass `pass` (3 to 5 or 6 to 8). coords is RelY or RelX,
// offset receives the coordinate of wheel 1 at the vertex, extraSteps counts the steps taken
// beyond the three points (reset at the first pass of the search).
void StepMaxMomentSearch(Integer nw, double l, double& mMid, double& mPrev, double& mNext,
                         Integer& pass, Array1<Double, 0, kMaxGearTires>& coords, double& offset,
                         Integer& extraSteps);

// Coordinate of wheel 1 at the vertex of the parabola through three moments l/20 apart.
double ParabolaVertexOffset(double mMinus, double mPlus, double m0, double x0, double dir,
                            double l);

}  // namespace torvel
