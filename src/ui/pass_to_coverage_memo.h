// The pass-to-coverage ratios of the gears loaded lately, kept with everything they were
// computed from: a PCN run loads each aircraft of the group again and again with the same values
// (the row selections of its two phases and every mode change reload it), and the lateral wander
// scan is the dearest part of a load.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/host.h"
#include "model/program_state.h"
#include "support/arrays.h"

namespace torvel {

class PassToCoverageMemo {
public:
    // What ComputePassToCoverage(state, host) leaves in the state, and its refresh of the
    // parameter grid; from the memo when the gear and the traffic are one it computed before
    // (no scan then, so none of the scan's yields either: the grid refresh still yields).
    void Compute(ProgramState& state, EngineHost& host);

    // Two kinds of traffic (ACN mode and the others) for every aircraft of the largest group.
    static constexpr std::size_t kKept = 256;

private:
    // Every value the computation reads, compared bit for bit.
    struct Inputs {
        std::size_t fingerprint = 0;  // of all the others: most entries differ in it
        Integer nTires = 0;
        Array1<Single, 0, kMaxGearTires> wheelX, wheelY;
        Double grossWeight = 0, pcntOnMainGears = 0, nMainGears = 0, tirePressure = 0;
        Double annualDepartures = 0, passToTrafficCycle = 0;
        static Inputs Of(const ProgramState& state);
        bool operator==(const Inputs& other) const;
    };
    // Every value it writes.
    struct Outputs {
        Double tireRadius = 0;
        Double flexiblePassToCoverage = 0, rigidPassToCoverage = 0;
        Double flexibleCoverages = 0, rigidCoverages = 0;
    };
    struct Entry {
        Inputs in;
        Outputs out;
    };

    std::vector<Entry> entries_;
    std::size_t next_ = 0;  // the entry replaced next once all are in use
};

}  // namespace torvel
