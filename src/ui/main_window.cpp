/*
 * Builds the main window, connects its controls to their handlers and carries the engines' display
 * calls to those controls. The controls are made in the order of the member declarations; the
 * constructor body then adds the mode options, sets the looks, connects the handlers and runs the
 * load step. After that, control runs both ways: user events change the shared ProgramState or
 * call a command, and the engines reach the plot, the labels and the detail window through the
 * EngineHost methods at the end. Closing passes through Form_Unload, which shuts the help and the
 * event pump before it ends the program.
 */
#include "ui/main_window.h"
#include "ui/qt/vector_state.h"

#include <QApplication>

#include "ui/aircraft_window.h"
#include "ui/gear_plot.h"
#include "ui/unexpected_error.h"

namespace torvel {

namespace {

// The classic main window font: "MS Sans Serif" 8.25 bold.
constexpr double kWindowFontPoints = 8.25;
constexpr double kBatchButtonFontPoints = 12;

// Runs before the first control is made, so that every control takes the window's font.
Window& PrepareWindow(Window& window) {
    window.SetFont(SansFont(kWindowFontPoints, true));
    window.SetBackColor(kGrey);
    window.Move(0, 0, kMainWindowDesignWidth, kMainWindowDesignHeight);
    // Without the preview, a key pressed while a control has the focus would not come to
    // Form_KeyPress first, and Esc could not stop a run from there.
    window.SetKeyPreview(true);
    return window;
}

}  // namespace

// Every control at its design place (Left, Top, Width, Height in twips of its container).
frmGear::frmGear(ProgramState& state, Dialogs& dialogs, std::unique_ptr<HelpDesktop> helpDesktop)
    : window(system, Window::Border::FixedSingle),
      lblACGroup(PrepareWindow(window), "Aircraft Group", 150, 240, 2415, 255),
      lstACGroup(window, 150, 495, 2415, 1620),
      lblLibAircraft(window, "Library Aircraft", 150, 2160, 2415, 255),
      lstLibFile(window, 150, 2400, 2415, 5520),
      lblCriticalAircraft(window, "Critical Aircraft", 150, 8040, 2415, 255),
      lblCriticalAircraftText(window, "", 150, 8280, 2415, 255),
      lblMessage(window, "", 0, 8640, 2775, 495),
      lblXcoord(window, "", 2760, 0, 1575, 255),
      lblYcoord(window, "", 6480, 0, 1575, 255),
      lblXSelected(window, "", 4440, 0, 1865, 255),
      lblYSelected(window, "", 8160, 0, 1815, 255),
      picGear(window, 2700, 240, 6975, 5655),
      grdParms(window, 2700, 5925, 2775, 615),
      fraCompMode(window, "Computational Modes", 6360, 6000, 6015, 1215),
      cmdFlexibleCompute(fraCompMode, "&Flexible", 2040, 600, 1330, 400),
      cmdRigidCompute(fraCompMode, "&Rigid", 3600, 600, 1335, 400),
      btnLESS(fraCompMode, "LESS <<<", 5160, 600, 735, 495),
      fraPCNBatchMode(window, "Computational Mode", 6360, 7800, 6015, 1215),
      btnPCN_flexible(fraPCNBatchMode, "PCN Flexible Batch", 240, 360, 2100, 735),
      btnPCN_rigid(fraPCNBatchMode, "PCN Rigid Batch", 2520, 360, 2100, 735),
      btnMORE(fraPCNBatchMode, "MORE >>>", 4800, 480, 1095, 375),
      grdOutput(window, 6360, 7320, 4215, 975),
      lblEvaluationThickness(window, "Evaluation Thickness =", 6600, 8640, 2175, 285),
      txtEvaluationThickness(window, 8880, 8640, 975, 285),
      lblStress(window, "Stress =", 10320, 8640, 855, 285),
      txtStress(window, 11280, 8640, 855, 285),
      fraEditWheels(window, "Edit Wheels", 9840, 0, 2535, 1440),
      cmdAddWheel(fraEditWheels, "&Add", 120, 240, 1095, 450),
      cmdRemoveWheel(fraEditWheels, "&Remove", 1320, 240, 1095, 450),
      cmdSelectWheel(fraEditWheels, "Se&lect", 120, 840, 1095, 450),
      cmdMoveWheel(fraEditWheels, "&Move", 1320, 840, 1095, 450),
      fraLibraryFunctions(window, "Library Functions", 9840, 1560, 2535, 1815),
      cmdLoadACfromLibrary(fraLibraryFunctions, "Load Ext File", 120, 240, 1095, 450),
      cmdSaveACinLibrary(fraLibraryFunctions, "Save Ext File", 1320, 240, 1095, 450),
      cmdAddACtoLibrary(fraLibraryFunctions, "Add Aircraft", 120, 840, 1095, 450),
      cmdRemoveACfromLibrary(fraLibraryFunctions, "Remove Aircraft", 1320, 840, 1095, 450),
      cmdOpenAircraftWindow(fraLibraryFunctions, "Open Aircraft Window", 240, 1440, 2055, 375),
      fraMiscellaneousFunctions(window, "Miscellaneous Functions", 9840, 3480, 2535, 1455),
      cmdOutputDetails(fraMiscellaneousFunctions, "&Details", 120, 240, 1095, 450),
      cmdExit(fraMiscellaneousFunctions, "E&xit", 1320, 240, 1095, 450),
      cmdHelp(fraMiscellaneousFunctions, "&Help", 120, 840, 1095, 450),
      cmdAbout(fraMiscellaneousFunctions, "About", 1320, 840, 1095, 450),
      fraOptions(window, "Options", 9840, 4920, 2535, 1095),
      chkBatch(fraOptions, "Batch", 120, 240, 960, 375),
      chkPCAThicknessDesign(fraOptions, "PCA Thick", 1200, 240, 1275, 375),
      chkPCAforGrossWeight(fraOptions, "PCA MGW", 1200, 600, 1215, 375),
      chkUnitsConversion(fraOptions, "Metric", 120, 600, 960, 375),
      frmACN(state, window, *this, [this] { return chkBatch.Checked(); }),
      frmAboutBox(window),
      state_(state),
      dialogs_(dialogs),
      pump_(system),
      helpDesktop_(helpDesktop ? std::move(helpDesktop) : MakeSystemHelpDesktop()),
      help_(*helpDesktop_, dialogs),
      detailWindow_(frmACN) {
    // Hands over the address of the pump's own due state, not a copy, so later changes in the pump
    // are seen without another call.
    SetYieldDue(&pump_.Due());
    // The four arrays run in parallel, and an entry's position becomes the option's index. Index
    // order is not screen order: "Life" is index 6 but stands at left 2280 in the top row, between
    // "Thickness" (index 1, left 960) and "Int. Stress" (index 4, left 3120).
    const double tops[] = {240, 240, 720, 720, 240, 240, 240};
    const double lefts[] = {120, 960, 120, 960, 3120, 4440, 2280};
    const double widths[] = {735, 1215, 735, 855, 1215, 1455, 855};
    const char* captions[] = {"ACN",         "Thickness",   "PCN", "MGW",
                              "Int. Stress", "Edge Stress", "Life"};
    for (int i = 0; i < 7; ++i) {
        optCalcMode.Add(fraCompMode, captions[i], lefts[i], tops[i], widths[i], 300);
    }
    // Index 1 is "Thickness". The choice is made before ConnectHandlers, so it cannot set off
    // optCalcMode_Click while the window is still being built.
    optCalcMode.SetInitial(1);
    SetUpControls();
    ConnectHandlers();
    // Must follow SetUpControls, because it replaces the white that SetUpControls gives the
    // read-out labels.
    Form_Load();
}

// Defined here, where aircraft_window.h is included: the header only declares frmAircraft, and the
// unique_ptr that owns one needs the complete type to delete it.
frmGear::~frmGear() = default;

void frmGear::SetUpControls() {
    for (Label* title : {&lblACGroup, &lblLibAircraft, &lblCriticalAircraft,
                         &lblEvaluationThickness, &lblStress}) {
        title->SetAlignment(Label::Alignment::Center);
        title->SetBorder(true);
        title->SetBackColor(kLightYellow);
    }
    lblCriticalAircraftText.SetBorder(true);
    lblCriticalAircraftText.SetBackColor(kWhite);
    lblMessage.SetAlignment(Label::Alignment::Center);
    for (Label* label : {&lblMessage, &lblXcoord, &lblYcoord, &lblXSelected, &lblYSelected}) {
        label->SetBackColor(kWhite);
    }
    lstACGroup.SetBackColor(kWhite);
    lstLibFile.SetBackColor(kWhite);
    for (Frame* frame : {&fraCompMode, &fraPCNBatchMode, &fraEditWheels, &fraLibraryFunctions,
                         &fraMiscellaneousFunctions, &fraOptions}) {
        frame->SetBackColor(kGrey);
    }
    // The options exist only once the constructor body has added them; called earlier, this loop
    // would find none to colour.
    for (int i = 0; i < optCalcMode.Count(); ++i) optCalcMode[i].SetBackColor(kGrey);
    for (CheckBox* box :
         {&chkBatch, &chkPCAThicknessDesign, &chkPCAforGrossWeight, &chkUnitsConversion}) {
        box->SetBackColor(kGrey);
    }
    btnPCN_flexible.SetFont(SansFont(kBatchButtonFontPoints, true));
    btnPCN_rigid.SetFont(SansFont(kBatchButtonFontPoints, true));
    SetUpGearPicture(picGear);
    // The text boxes change only through their editors.
    txtEvaluationThickness.SetLocked(true);
    txtStress.SetLocked(true);
    // Column 0 holds the captions and there is no title row, so only that column is fixed.
    grdParms.SetFixedRows(0);
    grdParms.SetFixedCols(1);
    // Row 0 of this grid holds the column titles but is an ordinary row to the grid; the fills
    // leave it alone by starting at row 1.
    grdOutput.SetFixedRows(0);
    grdOutput.SetFixedCols(0);
}

void frmGear::ConnectHandlers() {
    // A run-time error that ends a handler of this window or of the windows it owns.
    window.OnUnhandledError([this](const RuntimeError& error) {
        dialogs_.MessageBox({UnexpectedErrorText(kHandlerErrorHead, error), kUnexpectedErrorTitle,
                             MsgButtons::OK, MsgIcon::None, 1});
    });
    window.OnResize([this] { Form_Resize(); });
    window.OnKeyPress([this](int& key) { Form_KeyPress(key); });
    window.OnUnload([this] { Form_Unload(); });
    cmdExit.OnClick([this] { cmdExit_Click(); });
    cmdHelp.OnClick([this] { cmdHelp_Click(); });
    cmdAbout.OnClick([this] { cmdAbout_Click(); });
    cmdOutputDetails.OnClick([this] { cmdOutputDetails_Click(); });
    chkUnitsConversion.OnClick([this] { chkUnitsConversion_Click(); });
    chkPCAThicknessDesign.OnClick([this] { chkPCAThicknessDesign_Click(); });
    picGear.OnDblClick([this] { PicGearDblClick(state_, picGear, *this); });
    ConnectBrowsingHandlers();
    ConnectWheelEditingHandlers();
}

// The load handler: caption prefix, the picture kept between repaints, the read-outs on the
// window's grey, and the short PCN batch panel in the place of the mode panel.
void frmGear::Form_Load() {
    state_.Ui.TitlePrefix = kTitlePrefix;
    picGear.SetVisible(true);
    for (Label* label : {&lblXcoord, &lblYcoord, &lblXSelected, &lblYSelected, &lblMessage}) {
        label->SetBackColor(window.BackColor());
    }
    fraCompMode.SetVisible(false);
    fraPCNBatchMode.SetVisible(true);
    // Only the position is taken over; the panel keeps its own size. At first load it moves from
    // top 7800 to top 6000, with left 6360 unchanged.
    fraPCNBatchMode.Move(fraCompMode.Left(), fraCompMode.Top(), fraPCNBatchMode.Width(),
                         fraPCNBatchMode.Height());
}

void frmGear::Form_Resize() {
    // Resize events that come before the window is marked ready are ignored, as are those of a
    // minimized window, which has no useful size to lay out.
    if (!state_.Ui.MainWindowReady || window.Minimized()) return;
    ArrangeMainWindow();
    PlotGear();
}

// The window sees every key first: Esc asks the running computation to stop, and no key
// reaches a control.
void frmGear::Form_KeyPress(int& keyAscii) {
    if (keyAscii == 27) {
        // Only a request: this handler can run inside a computation that is yielding, so it leaves
        // a flag and a count behind and returns. The computation has to end itself.
        state_.RunControl.StopRequested = true;
        ++state_.Evaluation.StopRequests;
    }
    keyAscii = 0;
}

// The engines follow the box through the program state, whoever ticks it.
void frmGear::chkPCAThicknessDesign_Click() {
    state_.ComputationModes.PCAThicknessDesign = chkPCAThicknessDesign.Checked();
}

void frmGear::cmdExit_Click() {
    // Closes the window instead of ending the program directly, so the steps in Form_Unload run
    // for this button too.
    window.Unload();
}

void frmGear::cmdHelp_Click() {
    // Done at each click, so nothing needs to prepare the help at start-up; Form_Unload holds the
    // matching Uninitialize.
    help_.Initialize();
    // Pending events run here and again after the topic is shown, so other handlers may run in the
    // middle of this one.
    pump_.ProcessNow();
    help_.DisplayTopic(state_.Ui.HelpFilePath);
    pump_.ProcessNow();
}

void frmGear::cmdAbout_Click() {
    frmAboutBox.ShowAbout();
}

void frmGear::cmdOutputDetails_Click() {
    frmACN.ShowDetails();
}

// The window has closed: close the help, let what is pending run, then end the program with
// every other window.
void frmGear::Form_Unload() {
    help_.CloseAll();
    help_.Uninitialize();
    pump_.ProcessNow();
    // Comes after the last ProcessNow, so that events left by closing the help are still handled.
    pump_.Stop();
    for (QWidget* other : QApplication::topLevelWidgets()) {
        // This window is already closing and must not be closed again from its own unload handler.
        if (other != window.Widget() && other->isVisible()) other->close();
    }
    // Calling an empty std::function throws, so a window that was given no end action just closes.
    if (endProgram_) endProgram_();
}

void frmGear::YieldNow() {
    pump_.Yield();
}

void frmGear::PlotGear() {
    // The object has a name so that it lives until the method returns; an unnamed temporary would
    // be gone before the next statement.
    const VectorStateReset reset;
    // The qualifier is needed: inside the class, plain PlotGear finds this member, which takes no
    // arguments and hides the free function.
    torvel::PlotGear(state_, picGear, *this);
}

// The rigid set-up presses the wheel-selection command, which during a rigid run only shows
// "Dese&lect", and empties the selection labels.
void frmGear::ReferenceWheelChosen() {
    const VectorStateReset reset;
    cmdSelectWheel.Press();
    // Emptied after the press, so nothing the command writes there stays. An empty X label also
    // tells chkUnitsConversion_Click that there is no selection to rewrite in the new units.
    lblXSelected.SetCaption("");
    lblYSelected.SetCaption("");
}

// The detail window's text box; touching it loads the window, as it always did.
std::string frmGear::OutputText() const {
    const VectorStateReset reset;
    // Goes through the reference member because frmACN itself is const inside a const method,
    // while the reference still gives a window that can be changed.
    return detailWindow_.OutputText();
}

void frmGear::SetOutputText(const std::string& text) {
    const VectorStateReset reset;
    frmACN.SetOutputText(text);
}

void frmGear::SetStressText(const std::string& text) {
    const VectorStateReset reset;
    txtStress.SetText(text);
}

void frmGear::SelectDetailOption(int index) {
    const VectorStateReset reset;
    // The index is passed on as it is, so it has to be one of the detail window's own option
    // numbers.
    frmACN.SelectPavementType(index);
}

}  // namespace torvel
