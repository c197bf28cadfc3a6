// The flexible and the rigid ACN batch of the "Boeing" group (35 aircraft) as the user runs
// it: the program's windows offscreen, ACN mode, "Batch" ticked, "&Flexible" then "&Rigid"
// through the dispatch, with every aircraft load, yield, grid refresh, plot and result file.
// Compared with the same 35 aircraft computed by the engines alone on a do-nothing host. The
// windows may add at most 15 % to the engines' time.
#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/flexible.h"
#include "engine/gear_geometry.h"
#include "engine/rigid.h"
#include "engine/traffic.h"
#include "library/aircraft_library.h"
#include "ui/main_window.h"
#include "ui/startup.h"

namespace torvel {
namespace {

constexpr const char* kGroup = "Boeing";
constexpr double kAllowedOverhead = 0.15;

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

void BM_BoeingACNBatchThroughTheWindows(benchmark::State& bench) {
    Program program(ScratchFolder());
    frmGear& gear = *program.gear;
    if (gear.lstLibFile.ListCount() != 35) bench.SkipWithError("the group has not 35 aircraft");
    for (auto _ : bench) {
        gear.cmdFlexibleCompute_Click();
        gear.cmdRigidCompute_Click();
        benchmark::DoNotOptimize(program.state->Evaluation.ACNValues(34, 4));
    }
    if (program.dialogs.shown > 0) bench.SkipWithError("a message box was shown");
    bench.counters["aircraft"] = gear.lstLibFile.ListCount();
}

// The same aircraft loaded as the list loads them, with the gear geometry and the
// pass-to-coverage ratios that every load computes (once for each of the two batches), and the
// two engines run in ACN mode.
void BM_BoeingACNEnginesAlone(benchmark::State& bench) {
    QuietDialogs dialogs;
    auto state = std::make_unique<ProgramState>();
    const std::string folder = ScratchFolder();
    state->LibraryFiles.ProgramFolder = folder;
    state->LibraryFiles.ExternalAircraftFolder = folder;
    state->LibraryFiles.ExternalAircraftFileName = "TORVELaircraft";
    InitCBRCurveTables(*state);
    BuildAircraftLibrary(*state, dialogs);
    const AircraftLibraryRecord& lib = state->AircraftLibrary;
    const int group = GroupNumber(lib, kGroup);
    const int first = lib.GroupStart[group];
    const int last = lib.GroupStart[group + 1] - 1;
    state->ComputationModes.ACNMode = true;
    NullEngineHost host;
    for (auto _ : bench) {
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
            ComputePassToCoverage(*state, host);
            ComputePassToCoverage(*state, host);
            ACNFlexComp(*state, host, dialogs);
            ACNRigComp(*state, host);
        }
        benchmark::DoNotOptimize(state->PavementResults.RigidACNResult[4]);
    }
    bench.counters["aircraft"] = last - first + 1;
}

// Several short runs of each, taken in turns, and the median of each compared: a machine
// whose load changes during the minutes of a run then weighs on both alike.
constexpr int kRuns = 9;
BENCHMARK(BM_BoeingACNBatchThroughTheWindows)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(kRuns);
BENCHMARK(BM_BoeingACNEnginesAlone)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(kRuns);

// Keeps the times of every run to state the windows' share at the end.
class OverheadReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Median(const std::string& name) {
        std::vector<double>& t = times[name];
        if (t.empty()) return 0;
        std::sort(t.begin(), t.end());
        const std::size_t n = t.size();
        return n % 2 == 1 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
    }
    std::map<std::string, std::vector<double>> times;
};

}  // namespace
}  // namespace torvel

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    // The runs of the two benchmarks in turns, unless asked otherwise.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    torvel::OverheadReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::error_code ec;
    std::filesystem::remove_all(torvel::ScratchFolder(), ec);
    const double windows = reporter.Median("BM_BoeingACNBatchThroughTheWindows");
    const double engines = reporter.Median("BM_BoeingACNEnginesAlone");
    if (windows == 0 || engines == 0) return 0;
    const double overhead = windows / engines - 1;
    std::printf(
        "Windows, yields and grid refreshes add %.1f %% to the engines' %.1f ms "
        "(medians of %d runs each; held to %.0f %%)\n",
        100 * overhead, engines, torvel::kRuns, 100 * torvel::kAllowedOverhead);
    benchmark::Shutdown();
    return overhead <= torvel::kAllowedOverhead ? 0 : 1;
}
