/*
 * Moves aircraft between library slots and the current gear. Loading and storing mirror each
 * other: the library keeps a tire as TX across and TY along, while the gear's WheelX takes TY and
 * WheelY takes TX. Inserting shifts the external group up by one slot, stores the current gear in
 * the gap and undoes the shift if the store throws. What is loaded or stored depends on ACNMode,
 * so the mode flags must be set before these calls.
 */
#include "library/aircraft_library.h"
#include "support/numeric.h"
#include "support/text_file.h"

namespace torvel {

namespace {

// A library entry holds 24 tires; the current gear may have up to 56 wheels.
bool FitsLibraryEntry(ProgramState& state, Dialogs& dialogs, const std::string& outcome) {
    // The outcome text lets each caller say what was left undone. The slot arrays are not touched
    // here, so a caller can stop at once on false.
    const int wheels = state.CurrentGear.NTires;
    if (wheels <= kMaxLibraryTires) return true;
    state.MsgAnswer = dialogs.MessageBox(
        {"The current gear has " + std::to_string(wheels) + " wheels." + kCrLf +
             "An aircraft in the library can have at most 24 wheels." + kCrLf + kCrLf + outcome,
         "Too Many Wheels", MsgButtons::OK, MsgIcon::Exclamation, 1});
    return false;
}

}  // namespace

void LoadCurrentGearFromLibrary(ProgramState& state, Integer index) {
    const AircraftLibraryRecord& lib = state.AircraftLibrary;
    CurrentGearRecord& gear = state.CurrentGear;
    // The index is used unchecked and slots start at 1; optCalcMode_Click skips the call when no
    // aircraft is selected.
    gear.AircraftName = lib.LibACName[index];
    gear.GrossWeight = lib.LibGrossWeight[index];
    gear.NMainGears = lib.LibNMainGears[index];
    gear.PcntOnMainGears = lib.LibPcntOnMainGears(index, 1);
    gear.TirePressure = lib.LibTirePressure[index];
    // Reads the mode now in force, which is why optCalcMode_Click sets the flags before it loads
    // the gear again.
    if (state.ComputationModes.ACNMode) {
        state.EvaluationParameters.Coverages = 10000;
    } else {
        state.EvaluationParameters.AnnualDepartures = lib.LibAnnualDepartures[index];
    }
    gear.NTires = lib.LibNTires[index];
    for (int n = 1; n <= gear.NTires; ++n) {
        // The axes change places here: a tire with TX 17 and TY 55 becomes WheelX 55 and WheelY
        // 17.
        gear.WheelX[n] = lib.LibTY(index, n);
        gear.WheelY[n] = lib.LibTX(index, n);
    }
    gear.XGridOrigin = lib.LibXGridOrigin[index];
    gear.XGridMax = lib.LibXGridMax[index];
    gear.XGridPoints = lib.LibXGridPoints[index];
    gear.YGridOrigin = lib.LibYGridOrigin[index];
    gear.YGridMax = lib.LibYGridMax[index];
    gear.YGridPoints = lib.LibYGridPoints[index];
}

bool StoreCurrentGearInLibrary(ProgramState& state, Dialogs& dialogs, Integer index) {
    if (!FitsLibraryEntry(state, dialogs, "The library data have not been changed.")) return false;
    AircraftLibraryRecord& lib = state.AircraftLibrary;
    const CurrentGearRecord& gear = state.CurrentGear;
    // Every conversion before the first write, so a failing one leaves the slot whole.
    const Single grossWeight = CSng(gear.GrossWeight);
    const Single mainGears = CSng(gear.NMainGears);
    const Single percent = CSng(gear.PcntOnMainGears);
    const Single pressure = CSng(gear.TirePressure);
    // A slot without a grid of its own stays on the default grid.
    const bool defaultGrid = lib.LibXGridPoints[index] == 0 || lib.LibYGridPoints[index] == 0;
    // Only the chosen side of the condition is evaluated, so for a default grid the gear's point
    // counts are not converted and cannot fail.
    const Double xPoints = defaultGrid ? 0 : CInt(gear.XGridPoints);
    const Double yPoints = defaultGrid ? 0 : CInt(gear.YGridPoints);

    lib.LibACName[index] = gear.AircraftName;
    lib.LibGrossWeight[index] = grossWeight;
    lib.LibNMainGears[index] = mainGears;
    lib.LibPcntOnMainGears(index, 1) = percent;
    lib.LibTirePressure[index] = pressure;
    // In ACN mode the design percent, the contact area and the departures in the slot stay as they
    // were; only the first percent column is written.
    if (!state.ComputationModes.ACNMode) {
        lib.LibPcntOnMainGears(index, 2) = percent;
        lib.LibContactArea[index] = gear.ContactArea;
        lib.LibAnnualDepartures[index] = state.EvaluationParameters.AnnualDepartures;
    }
    lib.LibNTires[index] = gear.NTires;
    for (int n = 1; n <= gear.NTires; ++n) {
        // The reverse of the exchange in LoadCurrentGearFromLibrary; change both together, or a
        // stored gear comes back turned.
        lib.LibTY(index, n) = gear.WheelX[n];
        lib.LibTX(index, n) = gear.WheelY[n];
    }
    lib.LibXGridOrigin[index] = gear.XGridOrigin;
    lib.LibXGridMax[index] = gear.XGridMax;
    lib.LibXGridPoints[index] = xPoints;
    lib.LibYGridOrigin[index] = gear.YGridOrigin;
    lib.LibYGridMax[index] = gear.YGridMax;
    lib.LibYGridPoints[index] = yPoints;
    return true;
}

bool InsertCurrentAircraft(ProgramState& state, Dialogs& dialogs, const std::string& name) {
    AircraftLibraryRecord& lib = state.AircraftLibrary;
    if (lib.LibraryCount >= kMaxAircraft) {
        state.MsgAnswer = dialogs.MessageBox(
            {std::string("The maximum number of aircraft allowed is 512.") + kCrLf +
                 "The library is full." + kCrLf + kCrLf + "The aircraft has not been added.",
             "Adding an Aircraft", MsgButtons::OK, MsgIcon::Exclamation, 1});
        return false;
    }
    if (!FitsLibraryEntry(state, dialogs, "The aircraft has not been added.")) return false;

    ++lib.LibraryCount;
    // The external group is the last one, so its start stays put and no other group's start has to
    // move with the insertion.
    const Integer pos = lib.GroupStart[lib.ExternalGroup];
    // Runs from the top down so that each slot is copied before it is overwritten. With 208
    // aircraft and pos 207, slot 208 goes to 209 and then 207 to 208. With an empty external group
    // pos equals the new count and nothing is copied.
    for (int j = lib.LibraryCount - 1; j >= pos; --j) CopyLibrarySlot(lib, j, j + 1);
    state.CurrentGear.AircraftName = name;
    try {
        // The result can be ignored, as the wheel count was checked above and has not changed;
        // only a failing conversion is left, and that throws.
        StoreCurrentGearInLibrary(state, dialogs, pos);
    } catch (...) {
        // A value the slot cannot hold: close the gap again.
        for (int j = pos; j < lib.LibraryCount; ++j) CopyLibrarySlot(lib, j + 1, j);
        // Lowered only after the slots have moved down, because the loop above uses the raised
        // count as its upper end.
        --lib.LibraryCount;
        throw;
    }
    // Reached only after a successful store, so a failed insertion leaves the selection request
    // unchanged.
    state.LibraryFiles.SlotToSelect = pos;
    return true;
}

void CopyLibrarySlot(AircraftLibraryRecord& lib, int from, int to) {
    lib.LibACName[to] = lib.LibACName[from];
    lib.LibGrossWeight[to] = lib.LibGrossWeight[from];
    lib.LibNMainGears[to] = lib.LibNMainGears[from];
    lib.LibPcntOnMainGears(to, 1) = lib.LibPcntOnMainGears(from, 1);
    lib.LibPcntOnMainGears(to, 2) = lib.LibPcntOnMainGears(from, 2);
    lib.LibNTires[to] = lib.LibNTires[from];
    lib.LibContactArea[to] = lib.LibContactArea[from];
    // Copies just the tires in use. Higher tires left in the target from a larger gear do no harm,
    // since the loops here stop at LibNTires.
    for (int n = 1; n <= lib.LibNTires[from]; ++n) {
        lib.LibTX(to, n) = lib.LibTX(from, n);
        lib.LibTY(to, n) = lib.LibTY(from, n);
    }
    lib.LibTirePressure[to] = lib.LibTirePressure[from];
    lib.LibAnnualDepartures[to] = lib.LibAnnualDepartures[from];
    lib.LibXGridOrigin[to] = lib.LibXGridOrigin[from];
    lib.LibXGridMax[to] = lib.LibXGridMax[from];
    lib.LibXGridPoints[to] = lib.LibXGridPoints[from];
    lib.LibYGridOrigin[to] = lib.LibYGridOrigin[from];
    lib.LibYGridMax[to] = lib.LibYGridMax[from];
    lib.LibYGridPoints[to] = lib.LibYGridPoints[from];
}

}  // namespace torvel
