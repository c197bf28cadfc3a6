/*
 * Brings the program from its start place to a main window on the screen. Main sets the order:
 * folders, aircraft library, window size from the design layout, lists, place on the screen,
 * right-hand column, and only then the window is shown. The helpers leave their results in
 * ProgramState and in the window's controls, where later steps read them. The two choices, of the
 * size and of the library name, change no state.
 */
#include "ui/startup.h"

#include <filesystem>

#include "engine/flexible.h"
#include "library/aircraft_library.h"
#include "library/external_file.h"
#include "support/text_file.h"
#include "ui/controls/handler.h"
#include "ui/controls/twips.h"
#include "ui/detail_window.h"
#include "ui/main_window.h"

namespace torvel {

// With a design width of 800 or less, a 1024 pixel screen and 15 twips a pixel, the width is 800 *
// 1.008 * 15 = 12096 twips and the height 600 * 1.06 * 15 = 9540.
StartupWindowSize MainWindowStartSize(double designClientWidthPixels, int screenWidthPixels,
                                      double optionsRight, double optionsBottom,
                                      double twipsPerPixelX, double twipsPerPixelY) {
    StartupWindowSize size;
    size.screenScale = designClientWidthPixels > 800 ? 1.25 : 1.0;
    const int s = screenWidthPixels;
    if (size.screenScale == 1.0 && s >= 800) {
        size.width = 800 * 1.008 * twipsPerPixelX;
        size.height = 600 * 1.06 * twipsPerPixelY;
    } else if (size.screenScale == 1.0) {
        size.width = 640 * twipsPerPixelX;
        size.height = 480 * twipsPerPixelY;
        size.smallScreen = true;
    } else if (s > 800) {
        // The far corner of the Options frame is in twips already, so no twips per pixel come in
        // here.
        size.width = optionsRight * 1.02;
        size.height = optionsBottom * 1.33 + 1600;
    } else {
        size.width = 1.25 * 640 * twipsPerPixelX;
        size.height = 1.25 * 480 * twipsPerPixelY;
        size.smallScreen = true;
    }
    return size;
}

std::string ChooseExternalLibraryName(const std::string& folder) {
    const std::string preferred = "TORVELaircraft";
    const std::string other = "AircraftLibrary";
    // With both files there, or neither, the preferred name stands.
    if (!FileExists(ExternalLibraryFilePath(folder, preferred)) &&
        FileExists(ExternalLibraryFilePath(folder, other))) {
        return other;
    }
    return preferred;
}

namespace {

void SetFolders(ProgramState& state, const std::string& programFolder) {
    std::string folder = programFolder;
    // The slash must be there before file names are appended. An empty folder stays empty, and the
    // working directory is then left alone.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    if (!folder.empty()) {
        // Given an error code, a failed change of directory throws nothing and start-up goes on.
        std::error_code ec;
        std::filesystem::current_path(folder, ec);
    }
    LibraryFilesState& files = state.LibraryFiles;
    files.ProgramFolder = folder;
    files.ExternalAircraftFolder = folder;
    state.Ui.HelpFilePath = folder + "TORVEL.chm";
    files.ExternalAircraftFileName = ChooseExternalLibraryName(folder);
}

void SizeForScreen(ProgramState& state, frmGear& gear, const StartupPlace& place) {
    const Frame& options = gear.fraOptions;
    // The design width and the frame's corner are read before the window is resized, and before
    // StackRightHandColumn moves the frame.
    const StartupWindowSize size =
        MainWindowStartSize(gear.window.ScaleWidth() / TwipsPerPixelX(), place.screenWidthPixels,
                            options.Left() + options.Width(), options.Top() + options.Height(),
                            TwipsPerPixelX(), TwipsPerPixelY());
    state.Ui.ScreenScale = size.screenScale;
    state.Ui.SmallScreen = size.smallScreen;
    gear.window.SetWidth(size.width);
    gear.window.SetHeight(size.height);
}

// Row 0 of both lists at start-up: the first aircraft of the first group.
void FillAndSelectLists(ProgramState& state, frmGear& gear) {
    const AircraftLibraryRecord& lib = state.AircraftLibrary;
    for (int g = 1; g <= lib.GroupCount; ++g) gear.lstACGroup.AddItem(lib.GroupName[g]);
    UiState& ui = state.Ui;
    // The aircraft row is kept across the group's selection and put back, so the second list gets
    // the row meant for it whatever the first selection did to the index.
    const Integer kept = ui.LibFileListIndex;
    gear.lstACGroup.SetListIndex(ui.ACGroupListIndex);
    ui.LibFileListIndex = kept;
    gear.lstLibFile.SetListIndex(ui.LibFileListIndex);
}

// Needs the window's final size. At 15 twips a pixel a 1920 pixel screen is 28800 twips wide, so a
// window of 12096 gets its left edge at 8352.
void Centre(frmGear& gear, const StartupPlace& place) {
    Window& w = gear.window;
    w.SetLeft((place.screenWidthPixels * TwipsPerPixelX() - w.Width()) / 2);
    w.SetTop((place.screenHeightPixels * TwipsPerPixelY() - w.Height()) / 2);
}

// Works from top to bottom, as each top is reckoned from the frame above. By these numbers the
// frames start at 70, 1554, 3546 and 5010, and the last ends at 6000.
void StackRightHandColumn(frmGear& gear) {
    for (CommandButton* button :
         {&gear.cmdAddWheel, &gear.cmdRemoveWheel, &gear.cmdMoveWheel, &gear.cmdSelectWheel,
          &gear.cmdOutputDetails, &gear.cmdExit, &gear.cmdHelp, &gear.cmdAbout}) {
        button->SetHeight(468);
    }
    gear.fraEditWheels.SetTop(70);
    gear.fraEditWheels.SetHeight(1404);
    gear.fraLibraryFunctions.SetTop(gear.fraEditWheels.Top() + gear.fraEditWheels.Height() + 80);
    gear.fraLibraryFunctions.SetHeight(1932);
    gear.fraMiscellaneousFunctions.SetTop(gear.fraLibraryFunctions.Top() +
                                          gear.fraLibraryFunctions.Height() + 60);
    gear.fraMiscellaneousFunctions.SetHeight(1404);
    gear.fraOptions.SetTop(gear.fraMiscellaneousFunctions.Top() +
                           gear.fraMiscellaneousFunctions.Height() + 60);
    gear.fraOptions.SetHeight(990);
}

}  // namespace

void Main(ProgramState& state, frmGear& gear, DetailWindow& detail, const StartupPlace& place) {
    state.ComputationModes.ACNMode = true;
    state.ComputationModes.TirePressureInput = true;
    // The handlers run here as they do from their controls: an error that ends one is shown
    // and start-up goes on.
    RunHandler(gear.window.Widget(), [&] { gear.chkUnitsConversion_Click(); });
    SetFolders(state, place.programFolder);
    InitCBRCurveTables(state);
    BuildAircraftLibrary(state, gear.DialogsUsed());
    detail.Load();
    // At the design width, before the window is sized, and not again on a resize.
    gear.SetMainWindowCaption();
    SizeForScreen(state, gear, place);
    gear.RecordMainWindowLayout();
    gear.SetUpParmsAndOutputGrids();
    FillAndSelectLists(state, gear);
    Centre(gear, place);
    StackRightHandColumn(gear);
    // Showing the window raises its first resize event, which lays it out and draws the gear.
    state.Ui.MainWindowReady = true;
    gear.window.Show();
    RunHandler(gear.window.Widget(), [&] { gear.optCalcMode_Click(1); });
    gear.lstACGroup.SetListIndex(gear.lstACGroup.ListCount() - 1);
}

}  // namespace torvel
