// The flexible and the rigid ACN batch of the "Boeing" group (35 aircraft) as the user runs
// it: the program's windows offscreen, ACN mode, "Batch" ticked, "&Flexible" then "&Rigid"
// through the dispatch, with every aircraft load, yield, grid refresh, plot and result file.
// Compared with the same 35 aircraft computed by the engines alone on a do-nothing host, the
// two run in pairs one right after the other. The windows may add at most 10 % to the engines'
// time; the program exits with 1 when they add more. The engines' own time within the windows'
// run is printed too: what it exceeds the engines alone by is the engines running slower there.
#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/flexible.h"
#include "engine/gear_geometry.h"
#include "engine/rigid.h"
#include "engine/traffic.h"
#include "evaluation/dispatch.h"
#include "library/aircraft_library.h"
#include "ui/main_window.h"
#include "ui/pass_to_coverage_memo.h"
#include "ui/startup.h"

namespace torvel {
namespace {

constexpr const char* kGroup = "Boeing";
constexpr double kAllowedOverhead = 0.10;

// Answers every box with its first button and counts them: a batch that shows one is wrong.
class QuietDialogs : public Dialogs {
public:
    int MessageBox(const MessageBoxRequest&) override {
        ++shown;
        return kMsgOK;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        ++shown;
        return {};
    }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return {}; }
    int shown = 0;
};

std::string ScratchFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("torvel_bench_batch_" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

int GroupNumber(const AircraftLibraryRecord& lib, const std::string& name) {
    for (int g = 1; g <= lib.GroupCount; ++g) {
        if (lib.GroupName[g] == name) return g;
    }
    return 0;
}

// The program started offscreen, in ACN mode with the group shown and "Batch" ticked.
struct Program {
    QuietDialogs dialogs;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    std::unique_ptr<frmGear> gear = std::make_unique<frmGear>(*state, dialogs);

    explicit Program(const std::string& folder) {
        ConnectEvaluationCommands(*gear, *state, dialogs);
        StartupPlace place;
        place.programFolder = folder;
        place.screenWidthPixels = 1920;
        place.screenHeightPixels = 1080;
        Main(*state, *gear, gear->frmACN, place);
        gear->btnMORE_Click();
        gear->optCalcMode.Choose(0);
        for (int r = 0; r < gear->lstACGroup.ListCount(); ++r) {
            if (gear->lstACGroup.List(r) == kGroup) gear->lstACGroup.SetListIndex(r);
        }
        gear->chkBatch.SetValue(1);
        dialogs.shown = 0;  // start-up's note on the missing external library file
    }
};

// One run of both batches through the windows.
void RunThroughTheWindows(Program& program) {
    cmdFlexibleCompute_Click(*program.gear, *program.state, program.dialogs);
    cmdRigidCompute_Click(*program.gear, *program.state, program.dialogs);
    benchmark::DoNotOptimize(program.state->Evaluation.ACNValues(34, 4));
}

// The same aircraft loaded as the list loads them, with the gear geometry and the
// pass-to-coverage ratios that every load gets (once for each of the two batches, through the
// same memo of ratios as the list's loads: a gear met before is not scanned again), and the two
// engines run in ACN mode.
struct EnginesAlone {
    QuietDialogs dialogs;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    NullEngineHost host;
    PassToCoverageMemo passToCoverage;
    int first = 0, last = -1;

    explicit EnginesAlone(const std::string& folder) {
        state->LibraryFiles.ProgramFolder = folder;
        state->LibraryFiles.ExternalAircraftFolder = folder;
        state->LibraryFiles.ExternalAircraftFileName = "TORVELaircraft";
        InitCBRCurveTables(*state);
        BuildAircraftLibrary(*state, dialogs);
        const AircraftLibraryRecord& lib = state->AircraftLibrary;
        const int group = GroupNumber(lib, kGroup);
        first = lib.GroupStart[group];
        last = lib.GroupStart[group + 1] - 1;
        state->ComputationModes.ACNMode = true;
    }
    int Count() const { return last - first + 1; }

    void Run() {
        const AircraftLibraryRecord& lib = state->AircraftLibrary;
        for (int slot = first; slot <= last; ++slot) {
            LoadCurrentGearFromLibrary(*state, static_cast<Integer>(slot));
            state->CurrentGear.ContactArea = lib.LibContactArea[slot];
            state->CurrentGear.LibraryAlpha = lib.LibAlpha[slot];
            EvaluationParametersRecord& ev = state->EvaluationParameters;
            ev.RigidCutoff = 3.0;
            ev.ConcreteFlexStrength = 650;
            ev.SubgradeCBR = 0;
            ev.SubgradeK = 0;
            state->RigidReferenceWheel = 0;
            CurrentGearRecord& gear = state->CurrentGear;
            Double cx = 0, cy = 0;
            ComputeGearGrid(*state, gear.WheelX, gear.WheelY, gear.NTires, cx, cy);
            passToCoverage.Compute(*state, host);
            passToCoverage.Compute(*state, host);
            ACNFlexComp(*state, host, dialogs);
            ACNRigComp(*state, host);
        }
        benchmark::DoNotOptimize(state->PavementResults.RigidACNResult[4]);
    }
};

void BM_BoeingACNBatchThroughTheWindows(benchmark::State& bench) {
    Program program(ScratchFolder());
    if (program.gear->lstLibFile.ListCount() != 35) {
        bench.SkipWithError("the group has not 35 aircraft");
    }
    for (auto _ : bench) RunThroughTheWindows(program);
    if (program.dialogs.shown > 0) bench.SkipWithError("a message box was shown");
    bench.counters["aircraft"] = program.gear->lstLibFile.ListCount();
}

void BM_BoeingACNEnginesAlone(benchmark::State& bench) {
    EnginesAlone engines(ScratchFolder());
    for (auto _ : bench) engines.Run();
    bench.counters["aircraft"] = engines.Count();
}

BENCHMARK(BM_BoeingACNBatchThroughTheWindows)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BoeingACNEnginesAlone)->Unit(benchmark::kMillisecond)->MinTime(2.0);

double Milliseconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The two taken in pairs, one right after the other and in turns which first, and the median
// of the pairs' ratios: a machine whose load changes from second to second weighs on both
// halves of a pair alike.
struct Comparison {
    double windows, engines, overhead;
    double enginesInside;  // the engines' own time within the windows' run
    int pairs;
    bool quiet;
};

Comparison ComparePairs(int pairs) {
    const std::string folder = ScratchFolder();
    Program program(folder);
    EnginesAlone engines(folder);
    std::vector<double> windowsTimes, enginesTimes, ratios, inside;
    for (int k = -2; k < pairs; ++k) {  // two pairs to warm up
        double w = 0, e = 0;
        const double engineSeconds = program.state->Evaluation.EngineSeconds;
        if (k % 2 == 0) {
            w = Milliseconds([&] { RunThroughTheWindows(program); });
            e = Milliseconds([&] { engines.Run(); });
        } else {
            e = Milliseconds([&] { engines.Run(); });
            w = Milliseconds([&] { RunThroughTheWindows(program); });
        }
        if (k < 0) continue;
        inside.push_back(1000 * (program.state->Evaluation.EngineSeconds - engineSeconds));
        windowsTimes.push_back(w);
        enginesTimes.push_back(e);
        ratios.push_back(w / e);
    }
    return {Median(windowsTimes),
            Median(enginesTimes),
            Median(ratios) - 1,
            Median(inside),
            pairs,
            program.dialogs.shown == 0 && program.gear->lstLibFile.ListCount() == 35};
}

}  // namespace
}  // namespace torvel

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    // Given arguments (--benchmark_filter=..., say, to profile one of them) the program runs
    // the benchmarks as asked; without, it compares the two.
    const bool asked = argc > 1;
    benchmark::Initialize(&argc, argv);
    int result = 0;
    if (asked) {
        benchmark::RunSpecifiedBenchmarks();
    } else {
        constexpr int kPairs = 31;
        const torvel::Comparison c = torvel::ComparePairs(kPairs);
        std::printf(
            "Boeing group, 35 aircraft, flexible and rigid ACN batch, medians of %d pairs:\n"
            "  through the windows %.1f ms (the engines' own share of it %.1f ms), engines "
            "alone %.1f ms\n",
            c.pairs, c.windows, c.enginesInside, c.engines);
        std::printf(
            "Windows, yields and grid refreshes add %.1f %% to the engines' time (held to %.0f "
            "%%)\n",
            100 * c.overhead, 100 * torvel::kAllowedOverhead);
        if (!c.quiet)
            std::printf(
                "The batch did not run as it should: a box was shown or the group is not as "
                "expected\n");
        result = c.quiet && c.overhead <= torvel::kAllowedOverhead ? 0 : 1;
    }
    std::error_code ec;
    std::filesystem::remove_all(torvel::ScratchFolder(), ec);
    benchmark::Shutdown();
    return result;
}
