// Runs every aircraft of the library through the real main window (offscreen) as a user
// would: ACN mode; Thickness mode at CBR 6 and k 150 pci, by PCA and by edge stress; Int.
// Stress and Edge Stress mode at 12 in and k 150 pci. It prints every result in full precision,
// one line per aircraft and run, with the stress box and a hash of the detail report. Two builds
// agree bit for bit when their outputs are the same:
//   QT_QPA_PLATFORM=offscreen build/tools/torvel_results_dump > results.txt
#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "evaluation/dispatch.h"
#include "model/computation_modes.h"
#include "model/program_state.h"
#include "ui/main_window.h"
#include "ui/startup.h"

namespace torvel {
namespace {

// Answers every box with its first button and prints it, so a box in a run shows in the diff.
class PrintingDialogs : public Dialogs {
public:
    int MessageBox(const MessageBoxRequest& request) override {
        std::printf("  box [%s] %s\n", request.title.c_str(), OneLine(request.text).c_str());
        return request.buttons == MsgButtons::YesNo || request.buttons == MsgButtons::YesNoCancel
                   ? kMsgNo
                   : kMsgOK;
    }
    std::string InputBox(const std::string& prompt, const std::string&,
                         const std::string&) override {
        std::printf("  input %s\n", OneLine(prompt).c_str());
        return {};
    }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return {}; }

private:
    static std::string OneLine(std::string text) {
        const std::size_t folder = text.find("/torvel_results_dump_");
        if (folder != std::string::npos) text.erase(folder, text.find('/', folder + 1) - folder);
        for (char& c : text) {
            if (c == '\r' || c == '\n') c = '|';
        }
        return text;
    }
};

void PrintRows(const char* name, const Array1<Double, 0, 4>& values) {
    std::printf(" %s", name);
    for (int i = 1; i <= 4; ++i) std::printf(" %.17g", values[i]);
}

// FNV-1a: a short fingerprint of a long report text.
unsigned long long Hash(const std::string& text) {
    unsigned long long h = 14695981039346656037ull;
    for (const unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

void PrintResults(const char* run, const ProgramState& state, frmGear& gear) {
    const PavementResultsRecord& r = state.PavementResults;
    std::printf("%-10s", run);
    PrintRows("FACN", r.FlexibleACNResult);
    PrintRows("CBR", r.CBRResult);
    PrintRows("FT", r.FlexibleThicknessResult);
    PrintRows("RACN", r.RigidACNResult);
    PrintRows("K", r.KResult);
    PrintRows("RT", r.RigidThicknessResult);
    PrintRows("RS", r.RigidStressResult);
    std::printf(" ESWL %.17g CR %.17g FC %.17g RC %.17g", r.FlexibleESWL, r.CutoffRadius,
                state.EvaluationParameters.FlexibleCoverages,
                state.EvaluationParameters.RigidCoverages);
    std::printf(" ES %.17g EH %.17g stress '%s' report %016llx\n", state.EdgeStress.EdgeStress,
                state.EdgeStress.DesignThickness, gear.txtStress.Text().c_str(),
                Hash(gear.frmACN.txtOutput.Text()));
}

int Run(const std::string& folder) {
    PrintingDialogs dialogs;
    auto state = std::make_unique<ProgramState>();
    auto gear = std::make_unique<frmGear>(*state, dialogs);
    ConnectEvaluationCommands(*gear, *state, dialogs);
    StartupPlace place;
    place.programFolder = folder;
    place.screenWidthPixels = 1920;
    place.screenHeightPixels = 1080;
    Main(*state, *gear, gear->frmACN, place);
    gear->btnMORE_Click();

    for (int g = 0; g < gear->lstACGroup.ListCount(); ++g) {
        gear->lstACGroup.SetListIndex(g);
        for (int row = 0; row < gear->lstLibFile.ListCount(); ++row) {
            std::printf("# %s / %s\n", gear->lstACGroup.List(g).c_str(),
                        gear->lstLibFile.List(row).c_str());
            struct Mode {
                int option;
                const char* flexible;
                const char* rigid;
                bool pca;
            };
            for (const Mode& mode : {Mode{kModeACN, "acn-flex", "acn-rigid", true},
                                     Mode{kModeThickness, "thick-flex", "thick-pca", true},
                                     Mode{kModeThickness, nullptr, "thick-edge", false},
                                     Mode{kModeIntStress, nullptr, "int-stress", true},
                                     Mode{kModeEdgeStress, nullptr, "edge-stress", false}}) {
                gear->optCalcMode.Choose(mode.option);
                gear->lstLibFile.SetListIndex(row);
                gear->chkPCAThicknessDesign.SetValue(mode.pca ? 1 : 0);
                if (mode.option != kModeACN) {
                    state->EvaluationParameters.SubgradeCBR = 6;
                    state->EvaluationParameters.SubgradeK = 150;
                    state->EvaluationParameters.EvaluationThickness = 12;
                }
                if (mode.flexible) {
                    gear->cmdFlexibleCompute.Press();
                    PrintResults(mode.flexible, *state, *gear);
                }
                gear->cmdRigidCompute.Press();
                PrintResults(mode.rigid, *state, *gear);
            }
        }
    }
    return 0;
}

}  // namespace
}  // namespace torvel

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("torvel_results_dump_" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(folder);
    const int result = torvel::Run(folder.string() + "/");
    std::filesystem::remove_all(folder);
    return result;
}
