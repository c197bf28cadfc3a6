// The load-repetition factor alpha of the CBR method, by the revised model: a straight line in
// log10 of the coverages below 10 coverages, an exponential curve through 0.38 at 10 and the
// tabulated value at 10,000 coverages above.
#pragma once

#include "engine/host.h"
#include "support/numeric.h"

namespace torvel {

// Alpha for a gear of nWheels wheels at the given coverages. Yields once per pass of the
// curve-parameter search. Coverages of 0 with at least one wheel raise 5 (log of 0).
double RevisedAlphaFactor(EngineHost& host, Integer nWheels, double coverages);

}  // namespace torvel
