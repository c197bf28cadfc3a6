// The flexible and the rigid (PCA interior stress) PCN batch of the "Boeing" group (35
// aircraft) as the user runs it: the program's windows offscreen, "PCN Flexible Batch" and
// "PCN Rigid Batch" with every aircraft load, mode change, yield, grid refresh, plot, report
// and file. Each run gives its time and the share of it spent inside the engines (ACNFlexComp,
// ACNRigComp, DesignEdgeThickness: their wall time without the events let run at their yields
// and the grid and plot refreshes they ask for). The windows, reloads and yields may take at
// most 15 % of a run; the program exits with 1 when they take more.
#include <QApplication>
#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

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

}  // namespace
}  // namespace torvel

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    int result = 0;
    for (const bool rigid : {false, true}) {
        const torvel::RunFigures f = torvel::RunPCNBatch(rigid);
        const double share = 1 - f.engineSeconds / f.seconds;
        std::printf(
            "Boeing group, %s PCN batch: %.2f s, %.2f s inside the engines; windows, reloads "
            "and yields %.1f %% (held to %.0f %%)\n",
            rigid ? "rigid (PCA)" : "flexible", f.seconds, f.engineSeconds, 100 * share,
            100 * torvel::kAllowedWindowShare);
        if (f.boxes != 0) {
            std::printf(
                "The batch did not run as it should: %d boxes shown or the group is not "
                "as expected\n",
                f.boxes);
            result = 1;
        }
        if (share > torvel::kAllowedWindowShare) result = 1;
    }
    std::error_code ec;
    std::filesystem::remove_all(torvel::ScratchFolder(), ec);
    return result;
}
