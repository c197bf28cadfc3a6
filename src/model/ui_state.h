// Program-wide values of the windows and start-up: the rows of the parameter grid, the main
// window's layout anchors and screen scale, the help file, the footprint plot's switch and the
// wheel-editing state.
#pragma once

#include <string>

#include "support/numeric.h"

namespace torvel {

// The places that the main window's layout follows, recorded once [twips].
struct MainWindowAnchors {
    Double ReferenceHeight = 0, ReferenceWidth = 0;
    Double ListHeight = 0;
    Double CriticalAircraftTop = 0, CriticalAircraftTextTop = 0, MessageTop = 0;
    Double ParmsGridTop = 0, ParmsGridLeft = 0, OutputGridTop = 0, OutputGridLeft = 0;
    Double EditWheelsLeft = 0, LibraryFunctionsLeft = 0, MiscellaneousFunctionsLeft = 0;
    Double OptionsLeft = 0;
    Double CompModeTop = 0, CompModeLeft = 0;
    Double PictureHeight = 0, PictureWidth = 0;
};

struct UiState {
    // Rows of the parameter grid, set by its layout.
    Integer RowGrossWeight = 0;
    Integer RowPcntOnMainGears = 0;
    Integer RowNMainGears = 0;
    Integer RowNTires = 0;
    Integer RowTirePressure = 0;
    Integer RowAlphaUsed = 0;
    Integer RowPassToTrafficCycle = 0;
    Integer RowAnnualDepartures = 0;
    Integer RowFlexibleCoverages = 0;
    Integer RowRigidCoverages = 0;
    Integer RowRigidCutoff = 0;
    Integer RowConcreteFlexStrength = 0;  // only laid out outside ACN mode

    // Main window size and layout.
    Double ScreenScale = 0;        // 1.0, or 1.25 for a screen of large fonts
    bool SmallScreen = false;      // sized from the 640 x 480 pixel base
    bool MainWindowReady = false;  // false until just before the window is first shown
    MainWindowAnchors Anchors;

    std::string TitlePrefix;   // caption prefix of the main window
    std::string HelpFilePath;  // the help file

    // The footprint picture leaves out the ACN graph (a double click on it toggles this).
    bool HideACNGraph = false;

    // Wheel editing: the armed command (0 none, 1 Move, 2 Add, 3 Remove, 4 Select), the last
    // completed one, the wheels picked and selected and the selected wheel's place [in].
    Integer WheelEditCommand = 0;
    Integer LastWheelAction = 0;
    Integer PickedWheel = 0;
    Integer SelectedWheel = 0;
    Double SelectedWheelX = 0;
    Double SelectedWheelY = 0;
    // The main window's drag of an outline circle: in progress, and the circle's centre in
    // picture x (lateral) and picture y (longitudinal) [in].
    bool WheelDragging = false;
    Single DragWheelY = 0;
    Single DragWheelX = 0;

    // The library lists: the group shown (1-based) and its group-list row, the aircraft-list
    // row of the current aircraft, and the state of the save prompt (0 none in progress, 6
    // answered Yes or No, 2 answered Cancel), which tells a user's click from a reselection.
    Integer CurrentGroup = 0;
    Integer ACGroupListIndex = 0;
    Integer LibFileListIndex = 0;
    Integer SavePromptAnswer = 0;
};

}  // namespace torvel
