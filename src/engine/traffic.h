// Traffic of the current gear: the pass-to-coverage ratios of flexible and rigid pavements
// from the lateral wander of the tires, and the coverages of 20 years of departures.
#pragma once

#include "engine/host.h"
#include "model/program_state.h"
#include "support/arrays.h"

namespace torvel {

// Largest summed coverage probabilities of one computation, flexible and rigid.
struct CoverageSums {
    double flexible = 0;
    double rigid = 0;
};

// Recomputes FlexiblePassToCoverage, RigidPassToCoverage, FlexibleCoverages and
// RigidCoverages from the gear and the traffic, then refreshes the parameter grid. The tire
// width comes from the contact radius of the gear's values in force, which it sets in
// TireRadius. With no tires it returns zero sums and changes nothing. A gear whose tires
// cover nothing (contact radius 0) has no ratio: both ratios and both coverages become 0.
CoverageSums ComputePassToCoverage(ProgramState& state, EngineHost& host);

// Scans lateral positions from the leftmost to the rightmost of the n tires t[1..n] [in] in
// steps of sigma / 30; best receives the largest summed probability that a tire of the given
// width, wandering with sigma [in], covers the position, and at the first position where it
// occurs.
void ScanMaxCoverage(EngineHost& host, double sigma, double width, Integer n,
                     const Array1<Single, 0, kMaxGearTires>& t, double& best, double& at);

// Probability that a normal variable of mean 0 and deviation sigma lies between a and b.
// Yields once for every evaluation.
double NormalProbability(EngineHost& host, double a, double b, double sigma);

}  // namespace torvel
