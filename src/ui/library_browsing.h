// Library browsing in the main window: the steps the group and aircraft lists, the save
// prompt, the close question and the library commands share, as plain functions.
#pragma once

#include <functional>
#include <string>

#include "model/program_state.h"
#include "platform/dialogs.h"

namespace torvel {

// The current gear equals its library entry in everything the save prompt compares: tires,
// gross weight, main gears, percent and pressure (in single precision), outside ACN mode the
// departures, and every wheel. Contact area, grid, alpha and the evaluation values are not
// compared. With no aircraft loaded (slot 0) there is nothing to compare: true.
bool CurrentGearMatchesLibrary(const ProgramState& state);

// The caption for a main window of the given outer width [twips]: the prefix, then the path
// whole, or "..." and as many of its last characters as fit.
std::string MainWindowCaption(const std::string& prefix, const std::string& path,
                              double windowWidthTwips);

// The list row under a point y [twips] of rows rowHeight high [twips], from the first row
// shown.
int ListRowAt(double y, double rowHeight, int topIndex);

// A library file chosen in a file dialog: its folder (ending in "/") and its name without the
// extension.
void SplitLibraryFilePath(const std::string& path, std::string& folder, std::string& name);

// Runs a library command; a failure that the reader or writer has not reported itself is
// shown as its description followed by tail, in a "File Error" box.
void RunReportingFileFailures(Dialogs& dialogs, const char* tail,
                              const std::function<void()>& command);

inline constexpr const char* kReadingTail = " occurred reading the external airplane file.";
inline constexpr const char* kWritingTail = " occurred writing the external airplane file.";

}  // namespace torvel
