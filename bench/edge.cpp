// One edge-stress thickness design of the current gear, from the classification to the
// report. Held to: a standard gear (by H-51) under 5 ms, a six-wheel gear that is not a
// regular group (by superposition) under 100 ms, on one core.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "common/test_gear.h"
#include "engine/edge_stress.h"

namespace {

using torvel::Integer;
using Wheels = torvel::testing::TestWheels;

// Gear fills this library slot and points CurrentLibIndex at it, so the letter, spacings and
// wheels stored in the library belong to the current gear.
constexpr int kSlot = 1;

// Builds the state by hand instead of loading the aircraft library: one group name and one slot
// are filled.
std::unique_ptr<torvel::ProgramState> Gear(const Wheels& wheels, const std::string& letter,
                                           double grossWeight, double pressure, bool standard) {
    auto state = std::make_unique<torvel::ProgramState>();
    auto& lib = state->AircraftLibrary;
    lib.GroupName[1] = "Generic";
    lib.LibGearLetter[kSlot] = letter;
    // These spacings fit the two standard gears below: 17 - (-17) = 34 for both, and 28 - (-28) =
    // 56 for the dual tandem. They do not follow the wheels argument, so a standard gear with
    // other spacings needs its own values here.
    lib.LibTT[kSlot] = 34;
    lib.LibB[kSlot] = 56;
    auto& gear = state->CurrentGear;
    gear.AircraftName = "Bench";
    gear.CurrentLibIndex = kSlot;
    torvel::testing::SetWheels(gear, wheels);
    // The library slot gets the same wheels as the current gear, so the two agree even for the
    // gears marked as modified.
    torvel::testing::SetLibraryWheels(lib, kSlot, wheels);
    // A gear whose wheels were edited and are no longer symmetric is designed by
    // superposition.
    gear.GearSymmetry = standard ? 1 : 2;
    state->GearModified = !standard;
    gear.GrossWeight = grossWeight;
    gear.PcntOnMainGears = 95;
    gear.NMainGears = 2;
    gear.TirePressure = pressure;
    auto& ep = state->EvaluationParameters;
    ep.SubgradeK = 150;
    ep.ConcreteFlexStrength = 650;
    ep.Coverages = 50000;
    state->RunControl.RigidComputing = true;
    return state;
}

// The state is built once, outside the timed loop, and every iteration designs the same gear again
// on top of the previous results.
void Design(benchmark::State& bench, const Wheels& wheels, const std::string& letter,
            double grossWeight, double pressure, bool standard) {
    torvel::NullEngineHost host;
    auto state = Gear(wheels, letter, grossWeight, pressure, standard);
    for (auto _ : bench) {
        torvel::DesignEdgeThickness(*state, host, 1);
        benchmark::DoNotOptimize(state->PavementResults.RigidThicknessResult[1]);
    }
    // Reports the last design's thickness next to the time, so a speed gain that changes the
    // answer shows up.
    bench.counters["thickness_in"] = state->PavementResults.RigidThicknessResult[1];
}

void StandardDual(benchmark::State& bench) {
    Design(bench, {{0, -17}, {0, 17}}, "D", 170000, 180, true);
}
void StandardDualTandem(benchmark::State& bench) {
    Design(bench, {{-28, -17}, {-28, 17}, {28, -17}, {28, 17}}, "F", 380000, 200, true);
}
void NonstandardSixWheel(benchmark::State& bench) {
    Design(bench, {{-57, -27.5f}, {-57, 27.5f}, {0, -27.5f}, {0, 27.5f}, {57, -27.5f}, {57, 27.5f}},
           "", 775000, 215, false);
}
void NonstandardFourteenWheel(benchmark::State& bench) {
    // Seven rows of two wheels, 7 x 2 = 14, with x running from 0 to 360 rather than centred on 0
    // as in the other gears.
    Wheels wheels;
    for (int row = 0; row < 7; ++row) {
        wheels.push_back({row * 60.0f, -22});
        wheels.push_back({row * 60.0f, 22});
    }
    Design(bench, wheels, "", 1300000, 160, false);
}

BENCHMARK(StandardDual)->Unit(benchmark::kMillisecond);
BENCHMARK(StandardDualTandem)->Unit(benchmark::kMillisecond);
BENCHMARK(NonstandardSixWheel)->Unit(benchmark::kMillisecond);
BENCHMARK(NonstandardFourteenWheel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
