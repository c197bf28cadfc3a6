// Rigid interior-stress engine: the four-subgrade rigid ACN and one PCA thickness design for
// five gears, and the rigid ACN of the built-in IL76T as the aircraft list loads it. Reports
// the time per run and the integration rays per second; every case is held to at least 20
// million rays per second on one core.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "builtin_gear.h"
#include "common/test_gear.h"
#include "engine/rigid.h"
#include "targets.h"

namespace torvel {
namespace {

using Wheel = testing::TestWheel;

struct Gear {
    const char* name;
    double grossWeight;  // [lb]
    double mainGears;
    double pressure;  // [psi]
    std::vector<Wheel> wheels;
};

std::vector<Gear> Gears() {
    std::vector<Wheel> fourteen;
    for (int row = 0; row < 7; ++row) {
        fourteen.push_back({60.0f * row, -22.0f});
        fourteen.push_back({60.0f * row, 22.0f});
    }
    return {
        {"single", 60000, 2, 150, {{0, 0}}},
        {"dual", 170000, 2, 190, {{0, -17}, {0, 17}}},
        {"dual tandem", 400000, 2, 200, {{-29, -17}, {-29, 17}, {29, -17}, {29, 17}}},
        {"six-wheel",
         660000,
         2,
         215,
         {{-57, -27.5}, {-57, 27.5}, {0, -27.5}, {0, 27.5}, {57, -27.5}, {57, 27.5}}},
        {"14-wheel", 1200000, 2, 200, fourteen},
    };
}

// Counts the yields: one before every ray and one after every row.
class CountingHost : public NullEngineHost {
public:
    void YieldNow() override { ++yields; }
    long yields = 0;
};

std::unique_ptr<ProgramState> StateFor(const Gear& gear, bool acn) {
    auto state = std::make_unique<ProgramState>();
    CurrentGearRecord& g = state->CurrentGear;
    g.AircraftName = gear.name;
    g.GrossWeight = gear.grossWeight;
    g.PcntOnMainGears = 95;
    g.NMainGears = gear.mainGears;
    g.TirePressure = gear.pressure;
    testing::SetWheels(g, gear.wheels);
    EvaluationParametersRecord& p = state->EvaluationParameters;
    p.RigidCutoff = 3;
    p.ConcreteFlexStrength = 650;
    p.Coverages = 10000;
    p.SubgradeK = acn ? 0 : 150;
    state->ComputationModes.ACNMode = acn;
    return state;
}

void Measure(benchmark::State& bench, ProgramState& state, bool acn) {
    CountingHost host;
    long runs = 0;
    for (auto _ : bench) {
        state.RigidReferenceWheel = 0;
        ACNRigComp(state, host);
        benchmark::DoNotOptimize(state.PavementResults.RigidThicknessResult[1]);
        ++runs;
    }
    const long rows = runs * (acn ? 4 : 1);
    bench.counters["rays/s"] =
        benchmark::Counter(static_cast<double>(host.yields - rows), benchmark::Counter::kIsRate);
    bench.counters["rays/run"] =
        static_cast<double>(host.yields - rows) / static_cast<double>(runs);
}

void RunRigid(benchmark::State& bench, int gearIndex, bool acn) {
    const Gear gear = Gears()[gearIndex];
    auto state = StateFor(gear, acn);
    Measure(bench, *state, acn);
    bench.SetLabel(gear.name);
}

void BM_RigidACN(benchmark::State& bench) {
    RunRigid(bench, static_cast<int>(bench.range(0)), true);
}
void BM_RigidPCAThickness(benchmark::State& bench) {
    RunRigid(bench, static_cast<int>(bench.range(0)), false);
}

void BM_RigidACNIL76T(benchmark::State& bench) {
    auto state = bench::BuiltinGear("IL76T", true);
    EvaluationParametersRecord& p = state->EvaluationParameters;
    p.RigidCutoff = 3;
    p.ConcreteFlexStrength = 650;
    p.SubgradeK = 0;
    Measure(bench, *state, true);
    bench.SetLabel("IL76T");
}

BENCHMARK(BM_RigidACN)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_RigidPCAThickness)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_RigidACNIL76T)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
}  // namespace torvel

int main(int argc, char** argv) {
    return torvel::bench::RunAgainstTargets(argc, argv, {{"BM_Rigid", "rays/s", 20e6}});
}
