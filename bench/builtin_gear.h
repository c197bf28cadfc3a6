// A built-in aircraft loaded into a program state as the aircraft list loads it: the library
// entry, its contact area and alpha factor, and the gear grid.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/flexible.h"
#include "engine/gear_geometry.h"
#include "library/aircraft_library.h"

namespace torvel::bench {

class NoDialogs : public Dialogs {
public:
    int MessageBox(const MessageBoxRequest&) override { return kMsgOK; }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return {}; }
};

// Sets CurrentGroup to the aircraft's group; throws when the library has no such aircraft.
inline std::unique_ptr<ProgramState> BuiltinGear(const std::string& name, bool acnMode) {
    auto state = std::make_unique<ProgramState>();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "torvel_bench_library";
    std::filesystem::create_directories(folder);
    state->LibraryFiles.ProgramFolder = folder.string() + "/";
    state->LibraryFiles.ExternalAircraftFolder = folder.string() + "/";
    state->LibraryFiles.ExternalAircraftFileName = "TORVELaircraft";
    state->ComputationModes.ACNMode = acnMode;
    InitCBRCurveTables(*state);
    NoDialogs dialogs;
    BuildAircraftLibrary(*state, dialogs);
    const AircraftLibraryRecord& lib = state->AircraftLibrary;
    int slot = 0;
    for (int i = 1; i <= lib.LibraryCount; ++i) {
        if (lib.LibACName[i] == name) slot = i;
    }
    if (slot == 0) throw std::runtime_error("no built-in aircraft " + name);
    for (int g = 1; g <= lib.GroupCount; ++g) {
        if (lib.GroupStart[g] <= slot) state->Ui.CurrentGroup = g;
    }
    LoadCurrentGearFromLibrary(*state, static_cast<Integer>(slot));
    CurrentGearRecord& gear = state->CurrentGear;
    gear.ContactArea = lib.LibContactArea[slot];
    gear.LibraryAlpha = lib.LibAlpha[slot];
    Double cx = 0, cy = 0;
    ComputeGearGrid(*state, gear.WheelX, gear.WheelY, gear.NTires, cx, cy);
    return state;
}

}  // namespace torvel::bench
