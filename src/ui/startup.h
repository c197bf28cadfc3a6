// Start-up: Main, the steps from the start flags to the idle main window in Thickness mode
// with the "External Library" group selected, and the choices it makes from the program
// folder and the screen.
#pragma once

#include <string>

#include "model/program_state.h"

namespace torvel {

class frmGear;
class DetailWindow;

// Where the program starts: its folder and the screen it shows on.
struct StartupPlace {
    std::string programFolder;  // the executable's folder
    int screenWidthPixels = 0;
    int screenHeightPixels = 0;
};

// The main window's starting size.
struct StartupWindowSize {
    double width = 0;   // outer [twips]
    double height = 0;  // outer [twips]
    Double screenScale = 1.0;
    bool smallScreen = false;  // sized from the 640 x 480 pixel base
};

// From the design client width [pixels], the screen width [pixels], the far corner of the
// Options frame at its design place [twips] and the screen's twips per pixel.
StartupWindowSize MainWindowStartSize(double designClientWidthPixels, int screenWidthPixels,
                                      double optionsRight, double optionsBottom,
                                      double twipsPerPixelX, double twipsPerPixelY);

// "TORVELaircraft", or "AircraftLibrary" when only that library file is in the folder.
std::string ChooseExternalLibraryName(const std::string& folder);

// Runs the start-up on the two windows, which exist already (the main window loaded).
void Main(ProgramState& state, frmGear& gear, DetailWindow& detail, const StartupPlace& place);

}  // namespace torvel
