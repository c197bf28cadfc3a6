/*
 * Answers repeated pass-to-coverage computations from kept results. Compute takes a snapshot of
 * the inputs with Inputs::Of and searches the entries for an equal one; on a hit it copies the
 * stored outputs into the state, on a miss it runs ComputePassToCoverage and stores what that left
 * there. Of and the comparison must cover the same values: an input missing from either would let
 * a result computed from other data be returned.
 */
#include "ui/pass_to_coverage_memo.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/traffic.h"

namespace torvel {

namespace {

// Compares bits, not values: 0.0 and -0.0 differ, which costs only a new computation, while a NaN
// matches itself, which == would never allow.
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Mixes a word into the fingerprint, which only sorts out the entries that differ.
void Mix(std::uint64_t& hash, std::uint64_t word) {
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
    // Multiplying carries a difference only towards the high bits; the shift brings it back down
    // before the next word is mixed in.
    hash ^= hash >> 29;
}

}  // namespace

PassToCoverageMemo::Inputs PassToCoverageMemo::Inputs::Of(const ProgramState& state) {
    const CurrentGearRecord& gear = state.CurrentGear;
    const EvaluationParametersRecord& ev = state.EvaluationParameters;
    Inputs in;
    in.nTires = gear.NTires;
    // Only the wheels in use: the slots beyond them keep whatever an earlier gear left.
    for (int i = 1; i <= gear.NTires && i <= kMaxGearTires; ++i) {
        in.wheelX[i] = gear.WheelX[i];
        in.wheelY[i] = gear.WheelY[i];
    }
    in.grossWeight = gear.GrossWeight;
    in.pcntOnMainGears = gear.PcntOnMainGears;
    in.nMainGears = gear.NMainGears;
    in.tirePressure = gear.TirePressure;
    in.annualDepartures = ev.AnnualDepartures;
    in.passToTrafficCycle = ev.PassToTrafficCycle;
    std::uint64_t hash = 14695981039346656037ULL;
    Mix(hash, static_cast<std::uint64_t>(in.nTires));
    for (int i = 1; i <= gear.NTires && i <= kMaxGearTires; ++i) {
        // The x bits fill the low half of the word and the y bits the high half, so exchanging x
        // and y gives another word.
        Mix(hash, std::bit_cast<std::uint32_t>(in.wheelX[i]) |
                      std::uint64_t{std::bit_cast<std::uint32_t>(in.wheelY[i])} << 32);
    }
    for (const Double v : {in.grossWeight, in.pcntOnMainGears, in.nMainGears, in.tirePressure,
                           in.annualDepartures, in.passToTrafficCycle}) {
        Mix(hash, std::bit_cast<std::uint64_t>(v));
    }
    in.fingerprint = hash;
    return in;
}

bool PassToCoverageMemo::Inputs::operator==(const Inputs& other) const {
    // Different fingerprints prove different inputs; equal ones prove nothing, so the values are
    // still compared below.
    if (fingerprint != other.fingerprint || nTires != other.nTires) return false;
    for (int i = 1; i <= nTires && i <= kMaxGearTires; ++i) {
        if (!SameBits(wheelX[i], other.wheelX[i]) || !SameBits(wheelY[i], other.wheelY[i]))
            return false;
    }
    return SameBits(grossWeight, other.grossWeight) &&
           SameBits(pcntOnMainGears, other.pcntOnMainGears) &&
           SameBits(nMainGears, other.nMainGears) && SameBits(tirePressure, other.tirePressure) &&
           SameBits(annualDepartures, other.annualDepartures) &&
           SameBits(passToTrafficCycle, other.passToTrafficCycle);
}

void PassToCoverageMemo::Compute(ProgramState& state, EngineHost& host) {
    CurrentGearRecord& gear = state.CurrentGear;
    EvaluationParametersRecord& ev = state.EvaluationParameters;
    // A gear without tires changes nothing and refreshes nothing: the computation says so.
    if (gear.NTires <= 0 || gear.NTires > kMaxGearTires) {
        ComputePassToCoverage(state, host);
        return;
    }
    const Inputs in = Inputs::Of(state);
    for (const Entry& e : entries_) {
        if (!(e.in == in)) continue;
        gear.TireRadius = e.out.tireRadius;
        ev.FlexiblePassToCoverage = e.out.flexiblePassToCoverage;
        ev.RigidPassToCoverage = e.out.rigidPassToCoverage;
        ev.FlexibleCoverages = e.out.flexibleCoverages;
        ev.RigidCoverages = e.out.rigidCoverages;
        host.FillParmsGrid();
        return;
    }
    ComputePassToCoverage(state, host);
    // Kept only when nothing run at its yields changed what it was computed from.
    if (!(Inputs::Of(state) == in)) return;
    Entry* e = nullptr;
    if (entries_.size() < kKept) {
        e = &entries_.emplace_back();
    } else {
        // The entries form a ring: with 256 kept, slot 0 is overwritten first, and after slot 255
        // comes slot 0 again. The oldest entry goes, however often it was hit.
        e = &entries_[next_];
        next_ = (next_ + 1) % kKept;
    }
    e->in = in;
    e->out = {gear.TireRadius, ev.FlexiblePassToCoverage, ev.RigidPassToCoverage,
              ev.FlexibleCoverages, ev.RigidCoverages};
}

}  // namespace torvel
