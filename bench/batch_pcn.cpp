// The flexible and the rigid (PCA interior stress) PCN batch of the "Boeing" group (35
// aircraft) as the user runs it: the program's windows offscreen, "PCN Flexible Batch" and
// "PCN Rigid Batch" with every aircraft load, mode change, yield, grid refresh, plot, report
// and file. Each run gives its time and the share of it spent inside the engines (ACNFlexComp,
// ACNRigComp, DesignEdgeThickness: their wall time without the events let run at their yields
// and the grid and plot refreshes they ask for).
//
// The first run of a process also pays the program's first-time costs (fonts loaded, first
// layouts and paints, pages touched for the first time), which a user pays once: so one run of
// each batch warms up first, then the two batches run in turns, each run on a fresh program,
// and the figure is the median of the runs, each run's figure printed. The windows, reloads
// and yields may take at most 15 % of a run (median); the program exits with 1 when they take
// more.
#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "evaluation/dispatch.h"
#include "ui/main_window.h"
#include "ui/startup.h"

namespace torvel {
namespace {

constexpr const char* kGroup = "Boeing";
constexpr double kAllowedWindowShare = 0.15;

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
        ("torvel_bench_pcn_" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

struct RunFigures {
    double seconds = 0;        // the whole run
    double engineSeconds = 0;  // inside the engines
    int boxes = 0;
};

// A fresh program on the group: CBR 8, k 200 pci, 30 in of flexible or 16 in of rigid
// pavement (about what the group's aircraft need), "PCA Thick" and "PCA MGW" ticked.
RunFigures RunPCNBatch(bool rigid) {
    QuietDialogs dialogs;
    auto state = std::make_unique<ProgramState>();
    auto gear = std::make_unique<frmGear>(*state, dialogs);
    ConnectEvaluationCommands(*gear, *state, dialogs);
    StartupPlace place;
    place.programFolder = ScratchFolder();
    place.screenWidthPixels = 1920;
    place.screenHeightPixels = 1080;
    Main(*state, *gear, gear->frmACN, place);
    for (int r = 0; r < gear->lstACGroup.ListCount(); ++r) {
        if (gear->lstACGroup.List(r) == kGroup) gear->lstACGroup.SetListIndex(r);
    }
    EvaluationParametersRecord& ev = state->EvaluationParameters;
    ev.SubgradeCBR = 8;
    ev.SubgradeK = 200;
    ev.EvaluationThickness = rigid ? 16 : 30;
    gear->txtEvaluationThickness.SetText(rigid ? "16.00" : "30.00");
    gear->chkPCAThicknessDesign.SetValue(1);
    gear->chkPCAforGrossWeight.SetValue(1);
    dialogs.shown = 0;  // start-up's note on the missing external library file
    // The window shown and painted, as the user sees it before pressing the button.
    QCoreApplication::processEvents();
    state->Evaluation.EngineSeconds = 0;

    const auto start = std::chrono::steady_clock::now();
    (rigid ? gear->btnPCN_rigid : gear->btnPCN_flexible).Press();
    RunFigures figures;
    figures.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.engineSeconds = state->Evaluation.EngineSeconds;
    figures.boxes = dialogs.shown;
    if (std::getenv("TORVEL_BENCH_SHOW"))
        std::printf("%s\n", state->PavementResults.PCNText.c_str());
    if (gear->lstLibFile.ListCount() != 35) figures.boxes = -1;
    return figures;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const char* BatchName(bool rigid) {
    return rigid ? "rigid (PCA)" : "flexible";
}

// The runs of one batch, their figures as printed.
struct Runs {
    std::vector<double> seconds, engineSeconds, shares;
    bool quiet = true;
    void Add(bool rigid, const RunFigures& f) {
        const double share = 1 - f.engineSeconds / f.seconds;
        std::printf("  %s run %zu: %.3f s, %.3f s inside the engines, windows %.1f %%\n",
                    BatchName(rigid), seconds.size() + 1, f.seconds, f.engineSeconds, 100 * share);
        seconds.push_back(f.seconds);
        engineSeconds.push_back(f.engineSeconds);
        shares.push_back(share);
        if (f.boxes != 0) {
            std::printf(
                "The batch did not run as it should: %d boxes shown or the group is not "
                "as expected\n",
                f.boxes);
            quiet = false;
        }
    }
};

}  // namespace
}  // namespace torvel

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    constexpr int kRuns = 7;
    bool quiet = true;
    for (const bool rigid : {false, true}) {
        const torvel::RunFigures f = torvel::RunPCNBatch(rigid);
        std::printf("Warm-up, %s PCN batch: %.3f s, %.3f s inside the engines\n",
                    torvel::BatchName(rigid), f.seconds, f.engineSeconds);
        if (f.boxes != 0) quiet = false;
    }
    torvel::Runs runs[2];
    for (int k = 0; k < kRuns; ++k) {
        for (const bool rigid : {false, true}) runs[rigid].Add(rigid, torvel::RunPCNBatch(rigid));
    }
    int result = quiet ? 0 : 1;
    for (const bool rigid : {false, true}) {
        const torvel::Runs& r = runs[rigid];
        const double share = torvel::Median(r.shares);
        std::printf(
            "Boeing group, %s PCN batch, medians of %d runs: %.3f s, %.3f s inside the "
            "engines; windows, reloads and yields %.1f %% (held to %.0f %%)\n",
            torvel::BatchName(rigid), kRuns, torvel::Median(r.seconds),
            torvel::Median(r.engineSeconds), 100 * share, 100 * torvel::kAllowedWindowShare);
        if (!r.quiet || share > torvel::kAllowedWindowShare) result = 1;
    }
    std::error_code ec;
    std::filesystem::remove_all(torvel::ScratchFolder(), ec);
    return result;
}
