// Flexible ACN for the four standard subgrades (CBR 3, 6, 10, 15) of gears from a single wheel
// to 24 wheels, and of the built-in C-5 as the aircraft list loads it: time per ACN run, and
// deflection terms per second (one term: one angle of one wheel at one grid point). The
// deflection pass alone is held to 400 million terms a second on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "builtin_gear.h"
#include "common/test_gear.h"
#include "engine/alpha.h"
#include "engine/flexible.h"
#include "engine/flexible_deflection.h"
#include "engine/gear_geometry.h"
#include "targets.h"

// Every allocation of the program is counted, so the passes can show they make none.
namespace {
// Only the count matters and no other data is ordered by it, so relaxed increments are enough.
std::atomic<long> allocations{0};
}  // namespace

// Replaces the global operator for the whole program; the default array form forwards here and is
// counted too. malloc(0) may return null, so an empty request asks for one byte and null can only
// mean that memory ran out.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// Compilers may call this sized form, so it has to release with free as well, to match the malloc
// above.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace torvel {
namespace {

struct BenchGear {
    const char* name;
    double grossWeight;  // [lb]
    double nMainGears;
    double pressure;  // [psi]
    testing::TestWheels wheels;
    // Computed keeps the result of ComputeGearGrid, Default sets both point counts to zero, and
    // Full35 puts 35 by 35 points over the rectangle spanned by the wheels.
    enum Grid { Computed, Default, Full35 } grid;
};

// Rows start at 0 along the gear, while the wheels of a row are centred across it: two at pitch 20
// lie at -10 and 10, six at pitch 34 run from -85 to 85. The 2.0F keeps the half, which integer
// division would drop.
testing::TestWheels Block(int along, int across, Single pitchAlong, Single pitchAcross) {
    testing::TestWheels wheels;
    for (int i = 0; i < along; ++i) {
        for (int j = 0; j < across; ++j) {
            wheels.push_back({pitchAlong * i, pitchAcross * (j - (across - 1) / 2.0F)});
        }
    }
    return wheels;
}

const BenchGear kGears[] = {
    {"single", 50000, 1, 180, Block(1, 1, 0, 0), BenchGear::Computed},
    {"dual", 100000, 2, 140, Block(1, 2, 0, 20), BenchGear::Computed},
    {"dual_tandem", 200000, 2, 160, Block(2, 2, 45, 20), BenchGear::Computed},
    {"six_wheel", 775000, 2, 215, Block(3, 2, 57, 55), BenchGear::Computed},
    {"fourteen_wheel", 1300000, 2, 160, Block(7, 2, 60, 34), BenchGear::Default},
    {"twenty_four_wheel", 1000000, 1, 200, Block(4, 6, 58, 34), BenchGear::Full35},
};

std::unique_ptr<ProgramState> MakeState(const BenchGear& g) {
    auto state = std::make_unique<ProgramState>();
    InitCBRCurveTables(*state);
    CurrentGearRecord& gear = state->CurrentGear;
    gear.AircraftName = g.name;
    gear.GrossWeight = g.grossWeight;
    gear.PcntOnMainGears = 95;
    gear.NMainGears = g.nMainGears;
    gear.TirePressure = g.pressure;
    testing::SetWheels(gear, g.wheels);
    double cx = 0, cy = 0;
    // The wheels must be set before this call, which reads them, and the grid choices below must
    // come after it because they overwrite its result.
    ComputeGearGrid(*state, gear.WheelX, gear.WheelY, gear.NTires, cx, cy);
    if (g.grid == BenchGear::Default) gear.XGridPoints = gear.YGridPoints = 0;
    if (g.grid == BenchGear::Full35) {
        // The limits start far outside any wheel position so that the first wheel replaces them
        // all. For the 24 wheels they end at 0 to 174 in x and -85 to 85 in y.
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const auto& [x, y] : g.wheels) {
            minX = std::min<double>(minX, x), maxX = std::max<double>(maxX, x);
            minY = std::min<double>(minY, y), maxY = std::max<double>(maxY, y);
        }
        gear.XGridOrigin = minX, gear.XGridMax = maxX, gear.XGridPoints = 35;
        gear.YGridOrigin = minY, gear.YGridMax = maxY, gear.YGridPoints = 35;
    }
    state->ComputationModes.ACNMode = true;
    state->EvaluationParameters.Coverages = 10000;
    return state;
}

class CountingHost : public NullEngineHost {
public:
    void YieldNow() override { ++yields; }
    long yields = 0;
};

class SilentDialogs : public Dialogs {
public:
    int MessageBox(const MessageBoxRequest&) override {
        ++boxes;
        return kMsgOK;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return {}; }
    int boxes = 0;
};

// Terms of one ACN run: its passes, told apart by the yields (once per longitudinal grid line
// and once per wheel over a point inside its contact circle in every pass, and those of the
// alpha search).
double TermsOfRun(ProgramState& state) {
    // The full run comes first because the wheel count and the grid used below are taken from the
    // FlexibleRunData it leaves.
    CountingHost run;
    SilentDialogs dialogs;
    ACNFlexComp(state, run, dialogs);
    CountingHost alpha;
    // Repeats the alpha search on a host of its own so that its yields can be subtracted from the
    // run's. The 10000 equals the Coverages set in MakeState; keep the two in step.
    RevisedAlphaFactor(alpha, state.FlexibleRunData.FlexWheelCount, 10000);
    DeflectionGrid grid(state.FlexibleRunData);
    grid.Load(state.FlexibleRunData);
    CountingHost pass;
    double dmax = 0;
    grid.Pass(pass, state.RunControl, 20, dmax);
    // With 1050 yields in the run, 50 in the alpha search and 10 in one pass, this gives (1050 -
    // 50) / 10 = 100 passes. The cast avoids an integer division that would cut off a fraction.
    const double passes = static_cast<double>(run.yields - alpha.yields) / pass.yields;
    return passes * grid.Points() * grid.Wheels() * DeflectionGrid::kAngles;
}

std::unique_ptr<ProgramState> StateOf(const BenchGear* gear) {
    if (gear != nullptr) return MakeState(*gear);
    auto state = bench::BuiltinGear("C-5", true);
    state->EvaluationParameters.SubgradeCBR = 0;
    return state;
}

// gear: one of kGears, or nullptr for the C-5.
void BM_FlexibleACN(benchmark::State& bench, const BenchGear* gear) {
    auto state = StateOf(gear);
    // Counted before the timed loop, which then runs on a host that does not count, so the
    // counting costs no measured time.
    const double terms = TermsOfRun(*state);
    NullEngineHost host;
    SilentDialogs dialogs;
    for (auto _ : bench) {
        ACNFlexComp(*state, host, dialogs);
        benchmark::DoNotOptimize(state->PavementResults.FlexibleACNResult[1]);
    }
    if (dialogs.boxes > 0) bench.SkipWithError("the run ended in the error box");
    // The rate multiplies the terms of one run by the iterations and divides by the time: 2
    // million terms, 100 iterations and 0.5 s give 400 million terms a second.
    bench.counters["terms/s"] =
        benchmark::Counter(terms, benchmark::Counter::kIsIterationInvariantRate);
    bench.counters["ACN_D"] = state->PavementResults.FlexibleACNResult[1];
}

// An untimed ACN run first fills FlexibleRunData for the grid and supplies a computed thickness,
// which serves as the depth of every timed pass.
void BM_DeflectionPass(benchmark::State& bench, const BenchGear* gear) {
    auto state = StateOf(gear);
    NullEngineHost host;
    SilentDialogs dialogs;
    ACNFlexComp(*state, host, dialogs);
    DeflectionGrid grid(state->FlexibleRunData);
    grid.Load(state->FlexibleRunData);
    const double z = state->PavementResults.FlexibleThicknessResult[2];
    double dmax = 0;
    // Read after the grid is built and loaded, so setup allocations do not count. The counter
    // covers the whole process, so an allocation made by other code during the loop would also
    // fail the check.
    const long allocationsBefore = allocations.load();
    for (auto _ : bench) {
        grid.Pass(host, state->RunControl, z, dmax);
        benchmark::DoNotOptimize(dmax);
    }
    if (allocations.load() != allocationsBefore) bench.SkipWithError("a pass allocated");
    bench.counters["terms/s"] = benchmark::Counter(
        static_cast<double>(grid.Points()) * grid.Wheels() * DeflectionGrid::kAngles,
        benchmark::Counter::kIsIterationInvariantRate);
}

// Has to run before the benchmarks are started. The registered pointers refer to kGears, which
// lives as long as the program, so they are still valid when the benchmarks run.
void RegisterAll() {
    auto add = [](const std::string& name, const BenchGear* gear) {
        benchmark::RegisterBenchmark(("FlexibleACN/" + name).c_str(), BM_FlexibleACN, gear)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5);
        benchmark::RegisterBenchmark(("DeflectionPass/" + name).c_str(), BM_DeflectionPass, gear)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5);
    };
    for (const BenchGear& gear : kGears) add(gear.name, &gear);
    add("C-5", nullptr);
}

}  // namespace
}  // namespace torvel

int main(int argc, char** argv) {
    torvel::RegisterAll();
    // The prefix and the counter name must match those used in RegisterAll and BM_DeflectionPass,
    // so rename them together. The FlexibleACN cases have no target here.
    return torvel::bench::RunAgainstTargets(argc, argv, {{"DeflectionPass/", "terms/s", 400e6}});
}
