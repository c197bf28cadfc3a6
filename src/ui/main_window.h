// frmGear, the main window: its controls at their design places, the layout that follows the
// window size, the unit switch and the two grids, the window-level commands (Help, Exit, the
// Esc key) and closing. It is the EngineHost of the engines: the texts they show and the
// grids and the plot they have redrawn.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/host.h"
#include "model/program_state.h"
#include "platform/dialogs.h"
#include "ui/about_box.h"
#include "ui/controls/controls.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/window_system.h"
#include "ui/detail_window.h"
#include "ui/pass_to_coverage_memo.h"
#include "ui/qt/event_pump.h"
#include "ui/qt/help.h"

namespace torvel {

class frmAircraft;

// Design size of the main window, outer [twips].
inline constexpr double kMainWindowDesignWidth = 12450;
inline constexpr double kMainWindowDesignHeight = 9555;
// The smallest size the layout allows [pixels].
inline constexpr int kMainWindowMinWidthPixels = 629;
inline constexpr int kMainWindowMinHeightPixels = 500;

inline constexpr const char* kTitlePrefix = "TORVEL 3.0, Jan. 20, 2011 - ";

class frmGear : public EngineHost {
public:
    // helpDesktop: where help is shown; the system desktop when none is given.
    frmGear(ProgramState& state, Dialogs& dialogs,
            std::unique_ptr<HelpDesktop> helpDesktop = nullptr);
    ~frmGear() override;
    frmGear(const frmGear&) = delete;
    frmGear& operator=(const frmGear&) = delete;

    // Window events and commands.
    void Form_Load();
    void Form_Resize();
    void Form_KeyPress(int& keyAscii);
    void Form_Unload();
    void cmdExit_Click();
    void cmdHelp_Click();
    void cmdAbout_Click();
    void cmdOutputDetails_Click();

    // Layout.
    void RecordMainWindowLayout();
    void ArrangeMainWindow();

    // The unit switch, the "PCA Thick" box and the grids.
    void chkUnitsConversion_Click();
    void chkPCAThicknessDesign_Click();
    void SetUpParmsAndOutputGrids();
    void FillParmsGrid() override;
    void FillOutputGrid() override;
    void ClearResults();

    // The rest of EngineHost.
    void YieldNow() override;
    void PlotGear() override;
    // Presses the wheel-selection command and blanks the selected-wheel labels.
    void ReferenceWheelChosen() override;
    std::string OutputText() const override;
    void SetOutputText(const std::string& text) override;
    void SetStressText(const std::string& text) override;
    void SelectDetailOption(int index) override;

    // What ends the program once the window has unloaded (the application's event loop);
    // the other windows are closed before it runs.
    void SetEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }

    // ---- Library browsing and commands, modes, parameter editors ----
    // (library_browsing.cpp, library_commands.cpp, mode_panel.cpp, parameter_editors.cpp)
    void lstACGroup_Click();
    void lstLibFile_Click();
    void lstLibFile_MouseDown(int button, int shift, double x, double y);
    void AskSaveChangedGear();
    void Form_QueryUnload(bool& cancel);
    void cmdLoadACfromLibrary_Click();
    void cmdSaveACinLibrary_Click();
    void cmdAddACtoLibrary_Click();
    void cmdRemoveACfromLibrary_Click();
    // Shows the aircraft list editor (aircraft_window.cpp).
    void cmdOpenAircraftWindow_Click();
    // The aircraft list editor once it has been opened; none before.
    frmAircraft* AircraftWindow() { return aircraftWindow_.get(); }
    // The caption: the prefix and as much of the external library file's path as fits.
    void SetMainWindowCaption();
    void optCalcMode_Click(int index);
    void btnLESS_Click();
    void btnMORE_Click();
    void grdParms_Click();
    void grdOutput_Click();
    void txtEvaluationThickness_Click();
    // Wires the handlers above to their controls (once, from the constructor).
    void ConnectBrowsingHandlers();
    // ---- end of library browsing, modes and editors ----

    // Wheel editing with the mouse in the footprint picture (wheel_editing.cpp); picture
    // positions are in inches of the gear, x lateral and y longitudinal.
    void cmdAddWheel_Click();
    void cmdMoveWheel_Click();
    void cmdRemoveWheel_Click();
    void cmdSelectWheel_Click();
    void picGear_MouseDown(int button, int shift, double x, double y);
    void picGear_MouseMove(int button, int shift, double x, double y);
    void picGear_MouseUp(int button, int shift, double x, double y);
    void lblXSelected_Click();
    void lblYSelected_Click();
    void ConnectWheelEditingHandlers();

    EventPump& Pump() { return pump_; }
    ProgramState& State() { return state_; }
    Dialogs& DialogsUsed() { return dialogs_; }

    // What the controls of the program's windows share: made first, gone last.
    WindowSystem system;
    Window window;

    Label lblACGroup;
    ListBox lstACGroup;
    Label lblLibAircraft;
    ListBox lstLibFile;
    Label lblCriticalAircraft;
    Label lblCriticalAircraftText;
    Label lblMessage;
    Label lblXcoord;
    Label lblYcoord;
    Label lblXSelected;
    Label lblYSelected;
    PictureBox picGear;
    Grid grdParms;

    Frame fraCompMode;
    OptionGroup optCalcMode;
    CommandButton cmdFlexibleCompute;
    CommandButton cmdRigidCompute;
    CommandButton btnLESS;

    Frame fraPCNBatchMode;
    CommandButton btnPCN_flexible;
    CommandButton btnPCN_rigid;
    CommandButton btnMORE;

    Grid grdOutput;
    Label lblEvaluationThickness;
    TextBox txtEvaluationThickness;
    Label lblStress;
    TextBox txtStress;

    Frame fraEditWheels;
    CommandButton cmdAddWheel;
    CommandButton cmdRemoveWheel;
    CommandButton cmdSelectWheel;
    CommandButton cmdMoveWheel;

    Frame fraLibraryFunctions;
    CommandButton cmdLoadACfromLibrary;
    CommandButton cmdSaveACinLibrary;
    CommandButton cmdAddACtoLibrary;
    CommandButton cmdRemoveACfromLibrary;
    CommandButton cmdOpenAircraftWindow;

    Frame fraMiscellaneousFunctions;
    CommandButton cmdOutputDetails;
    CommandButton cmdExit;
    CommandButton cmdHelp;
    CommandButton cmdAbout;

    Frame fraOptions;
    CheckBox chkBatch;
    CheckBox chkPCAThicknessDesign;
    CheckBox chkPCAforGrossWeight;
    CheckBox chkUnitsConversion;

    // The windows owned by this one.
    DetailWindow frmACN;
    AboutBox frmAboutBox;

private:
    void SetUpControls();
    void ConnectHandlers();
    void LayOutParmsGrid();
    void LayOutOutputGrid();
    // What a grid's layout is made from, and the grid's generation when it was made.
    struct GridLayoutKey {
        bool acn = false;
        std::string unitA, unitB;
        std::uint64_t font = 0;
        double twipsX = 0, twipsY = 0;
        std::uint64_t grid = ~std::uint64_t{0};
        bool operator==(const GridLayoutKey&) const = default;
    };
    // True when grid stands as laid out from key; else keeps key (completed) as its layout's.
    bool LaidOut(const Grid& grid, GridLayoutKey& last, GridLayoutKey key) const;
    // Height or width of a grid that shows all its cells: the last cell's far edge + 6 pixels.
    static void FitGridToCells(Grid& grid);
    // What a fill of the result grid shows: the results by category (1 to 4) and the
    // subgrade, in the units of the fill.
    struct OutputCells {
        bool acn = false, stress = false;
        std::array<double, 5> cbr{}, flexibleThickness{}, flexibleACN{}, k{}, rigidThickness{},
            rigidACN{};
        double subgradeCBR = 0, subgradeK = 0, lengthFactor = 0, modulusFactor = 0;
        std::string lengthFormat, modulusFormat;
    };
    std::string OutputCellText(const OutputCells& shown, int row, int col);
    // What a fill of the parameter grid shows: its rows (value cells in column 1, the
    // coverage captions in column 0) and the values as shown, in the units of the fill.
    static constexpr int kParmsValueRows = 11;  // all but the concrete strength's
    struct ParmsCells {
        bool acn = false;
        std::array<int, kParmsValueRows + 1> rows{};
        double grossWeight = 0, pcntOnMainGears = 0, nMainGears = 0, nTires = 0;
        double tirePressure = 0, alphaUsed = 0, passToTrafficCycle = 0, annualDepartures = 0;
        double flexibleCoverages = 0, rigidCoverages = 0, rigidCutoff = 0;
        bool captions = false;  // the coverage captions carry the pass-to-coverage ratios
        double flexiblePassToCoverage = 0, rigidPassToCoverage = 0, concreteFlexStrength = 0;
        std::string weightFormat, pressureFormat;
    };
    std::string ParmsCellText(const ParmsCells& shown, int row, int col);

    ProgramState& state_;
    Dialogs& dialogs_;
    EventPump pump_;
    std::vector<std::pair<int, int>> parmsCellList_, outputCellList_;  // the cells a fill sets
    GridLayoutKey parmsLayout_, outputLayout_;
    std::unique_ptr<HelpDesktop> helpDesktop_;
    HelpSystem help_;
    // The detail window as the engines reach it, also from const calls.
    DetailWindow& detailWindow_;
    std::function<void()> endProgram_;
    // The pass-to-coverage ratios of the gears loaded lately.
    PassToCoverageMemo passToCoverage_;
    // Made at its first opening; it must go before the window it belongs to.
    std::unique_ptr<frmAircraft> aircraftWindow_;
};

}  // namespace torvel
