#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/edge_stress.h"
#include "support/runtime_error.h"

namespace torvel {

namespace {

constexpr double kGoldenK1 = 0.38196601;
constexpr double kGoldenK2 = 0.61803399;
// When the best position is offset 0 the relative test shrinks with the interval and is
// never met. A thousandth of an inch ends such a search long before the numbers underflow;
// the stress is flat near its maximum, so a finer position changes nothing shown.
constexpr double kMinSearchInterval = 0.001;  // [in]

// The bits of v, a zero of either sign as +0: records equal by == hash alike.
std::uint64_t KeyBits(double v) {
    return std::bit_cast<std::uint64_t>(v == 0 ? 0.0 : v);
}

// The fields times odd constants of their own, summed: the products do not wait for each other.
std::uint64_t RecordHash(const H51Input& r) {
    std::uint64_t h = 0;
    std::uint64_t factor = 0x9e3779b97f4a7c15ULL;
    for (double v : {r.H, r.K, static_cast<double>(r.NGAMMA), r.GAMMA, r.G, r.P, r.DELTA, r.XNA,
                     r.XNB, r.XNC, r.XND, r.SA, r.SB, r.SC, r.SD}) {
        h += KeyBits(v) * factor;
        factor += 0x6a09e667f3bcc908ULL;  // stays odd
    }
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ULL;
    return h ^ (h >> 32);
}

// RunH51 of H51Rec, or the stress of an equal record run before: a run is a function of its
// record alone.
double CachedRunH51(ProgramState& state) {
    NonstandardEdgeState& ns = state.EdgeStress.Nonstandard;
    const H51Input& rec = state.H51Rec;
    if (ns.RunCache.empty()) ns.RunCache.resize(kNonstandardRunCacheSlots);
    constexpr std::uint64_t kMask = kNonstandardRunCacheSlots - 1;
    std::uint64_t i = RecordHash(rec) & kMask;
    for (; ns.RunCache[i].Generation == ns.RunCacheGeneration; i = (i + 1) & kMask) {
        const H51RunCacheEntry& entry = ns.RunCacheEntries[ns.RunCache[i].Entry];
        if (entry.Record == rec) return entry.Stress;
    }
    const double stress = RunH51(state.EdgeStress.Engine, rec);
    // Half full at most, so that a probe stays short and always meets a free slot.
    if (ns.RunCacheEntries.size() < kNonstandardRunCacheSlots / 2) {
        ns.RunCache[i] = {ns.RunCacheGeneration, static_cast<unsigned>(ns.RunCacheEntries.size())};
        ns.RunCacheEntries.push_back({rec, stress});
    }
    return stress;
}

// Empties the cache unless it holds the runs of an evaluation at the same thickness, subgrade,
// pressure and wheel load.
void StartRunCache(ProgramState& state) {
    NonstandardEdgeState& ns = state.EdgeStress.Nonstandard;
    const H51Input& rec = state.H51Rec;
    H51Input& last = ns.RunCacheEvaluation;
    if (!ns.RunCacheEntries.empty() && last.H == rec.H && last.K == rec.K && last.P == rec.P &&
        last.G == ns.WheelLoad) {
        return;
    }
    last.H = rec.H;
    last.K = rec.K;
    last.P = rec.P;
    last.G = ns.WheelLoad;
    ns.RunCacheEntries.clear();
    // When the count wraps around, the slots are freed one by one.
    if (++ns.RunCacheGeneration == 0) {
        for (H51RunCacheSlot& slot : ns.RunCache) slot.Generation = 0;
        ns.RunCacheGeneration = 1;
    }
}

// One H-51 run of a small layout around the reference wheel.
double LayoutStress(ProgramState& state, double xna, double xnc, double sa, double sc, double load,
                    double delta) {
    H51Input& rec = state.H51Rec;
    rec.G = load;
    rec.DELTA = delta;
    rec.XNA = xna;
    rec.XNB = 1;
    rec.XNC = xnc;
    rec.XND = 1;
    rec.SA = sa;
    rec.SB = 0;
    rec.SC = sc;
    rec.SD = 0;
    return CachedRunH51(state);
}

}  // namespace

double ComputeWheelEdgeStress(ProgramState& state, double dy, double dx) {
    const double w = state.EdgeStress.Nonstandard.WheelLoad;
    auto single = [&] { return LayoutStress(state, 1, 1, 0, 0, w, 0); };
    auto pairAcross = [&] { return LayoutStress(state, 2, 1, dy, 0, 2 * w, 0); };
    auto pairAlong = [&] { return LayoutStress(state, 1, 2, 0, dx, 2 * w, 0); };

    if (dy == 0 && dx == 0) return single();
    if (dx == 0) {
        const double a = single();
        return pairAcross() - a;
    }
    if (dy == 0) {
        const double a = single();
        return pairAlong() - a;
    }
    // b: the wheel offset along the edge alone; e: the reference and the wheel offset into
    // the slab; four minus both leaves the wheel at (dy, dx).
    double b, e;
    if (state.H51Rec.GAMMA == 0) {
        b = LayoutStress(state, 1, 1, 0, 0, w, dy);
        e = pairAlong();
    } else {
        b = LayoutStress(state, 1, 1, 0, 0, w, dx);
        e = pairAcross();
    }
    return LayoutStress(state, 2, 2, dy, dx, 4 * w, 0) - e - b;
}

double SumWheelEdgeStresses(ProgramState& state, double offset, bool angleZero) {
    NonstandardEdgeState& ns = state.EdgeStress.Nonstandard;
    ns.WheelSum = 0;
    for (int i = 1; i <= state.CurrentGear.NTires; ++i) {
        double dx, dy;
        if (angleZero) {
            dx = std::fabs(ns.XS[i]);
            dy = std::fabs(ns.YS[i] - offset);
        } else {
            dx = std::fabs(ns.XS[i] - offset);
            dy = std::fabs(ns.YS[i]);
        }
        ns.LastWheelStress = ComputeWheelEdgeStress(state, dy, dx);
        ns.WheelSum += ns.LastWheelStress;
    }
    return ns.WheelSum;
}

double FindMaxEdgeStressPosition(ProgramState& state, double start, double extent, bool angleZero) {
    auto f = [&](double x) { return -SumWheelEdgeStresses(state, x, angleZero); };
    double x0 = -0.25 * extent;
    double x3 = 1.25 * extent;
    double x1, x2;
    if (std::fabs(start - x0) < std::fabs(x3 - start)) {
        x1 = start;
        x2 = start + kGoldenK1 * (x3 - start);
    } else {
        x2 = start;
        x1 = start - kGoldenK1 * (start - x0);
    }
    double f1 = f(x1);
    double f2 = f(x2);
    while (std::fabs(x3 - x0) > 0.01 * (std::fabs(x1) + std::fabs(x2)) &&
           std::fabs(x3 - x0) > kMinSearchInterval) {
        if (f2 < f1) {
            x0 = x1;
            x1 = x2;
            x2 = kGoldenK2 * x1 + kGoldenK1 * x3;
            f1 = f2;
            f2 = f(x2);
        } else {
            x3 = x2;
            x2 = x1;
            x1 = kGoldenK2 * x2 + kGoldenK1 * x0;
            f2 = f1;
            f1 = f(x1);
        }
    }
    return f1 < f2 ? -f1 : -f2;
}

double ComputeNonstandardEdgeStress(ProgramState& state) {
    if (!state.RunControl.RigidComputing) return 0;
    const CurrentGearRecord& gear = state.CurrentGear;
    NonstandardEdgeState& ns = state.EdgeStress.Nonstandard;

    Single minX = 100000, maxX = -100000, minY = 100000, maxY = -100000;
    for (int i = 1; i <= gear.NTires; ++i) {
        if (gear.WheelX[i] < minX) minX = gear.WheelX[i];
        if (gear.WheelX[i] > maxX) maxX = gear.WheelX[i];
        if (gear.WheelY[i] < minY) minY = gear.WheelY[i];
        if (gear.WheelY[i] > maxY) maxY = gear.WheelY[i];
    }
    const double extentX = static_cast<double>(maxX) - minX;
    const double extentY = static_cast<double>(maxY) - minY;
    for (int i = 1; i <= gear.NTires; ++i) {
        ns.XS[i] = static_cast<double>(gear.WheelX[i]) - minX;
        ns.YS[i] = static_cast<double>(gear.WheelY[i]) - minY;
    }
    ns.WheelLoad =
        Div(Div(gear.PcntOnMainGears * gear.GrossWeight / 100, gear.NMainGears), gear.NTires);
    StartRunCache(state);

    state.H51Rec.GAMMA = 0;
    ns.MaxStressAngle0 = FindMaxEdgeStressPosition(state, ns.YS[1], extentY, true);
    state.H51Rec.GAMMA = 90;
    ns.MaxStressAngle90 = FindMaxEdgeStressPosition(state, ns.XS[1], extentX, false);
    return ns.MaxStressAngle0 > ns.MaxStressAngle90 ? ns.MaxStressAngle0 : ns.MaxStressAngle90;
}

}  // namespace torvel
