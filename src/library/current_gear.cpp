/*
 * Moves an aircraft between a library slot and the current gear, in both directions, and can
 * insert the current gear as a new slot. The two sides name their axes the other way round, so
 * wheel coordinates are swapped on each crossing. Inserting shifts the later slots up, stores
 * through the same path as an overwrite, and undoes the shift if that store throws.
 */
#include "library/aircraft_library.h"
#include "support/numeric.h"
#include "support/text_file.h"

namespace torvel {

namespace {

// A library entry holds 24 tires; the current gear may have up to 56 wheels.
bool FitsLibraryEntry(ProgramState& state, Dialogs& dialogs, const std::string& outcome) {
    // Callers check this before they change the library, so a refusal leaves nothing to undo.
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
    const LibraryEntry e = state.AircraftLibrary.Entry(index);
    CurrentGearRecord& gear = state.CurrentGear;
    gear.AircraftName = e.ACName;
    gear.GrossWeight = e.GrossWeight;
    gear.NMainGears = e.NMainGears;
    // Column 1 is loaded in both modes; the design percent in column 2 is not read here.
    gear.PcntOnMainGears = e.PcntOnMainGears[1];
    gear.TirePressure = e.TirePressure;
    if (state.ComputationModes.ACNMode) {
        state.EvaluationParameters.Coverages = 10000;
    } else {
        state.EvaluationParameters.AnnualDepartures = e.AnnualDepartures;
    }
    gear.NTires = e.NTires;
    for (int n = 1; n <= gear.NTires; ++n) {
        // TX is transverse, while WheelX runs lengthwise: a tire at TX -17, TY 55 becomes WheelX
        // 55, WheelY -17.
        gear.WheelX[n] = e.TY[n];
        gear.WheelY[n] = e.TX[n];
    }
    gear.XGridOrigin = e.XGridOrigin;
    gear.XGridMax = e.XGridMax;
    gear.XGridPoints = e.XGridPoints;
    gear.YGridOrigin = e.YGridOrigin;
    gear.YGridMax = e.YGridMax;
    gear.YGridPoints = e.YGridPoints;
}

bool StoreCurrentGearInLibrary(ProgramState& state, Dialogs& dialogs, Integer index) {
    if (!FitsLibraryEntry(state, dialogs, "The library data have not been changed.")) return false;
    AircraftLibraryRecord& lib = state.AircraftLibrary;
    const CurrentGearRecord& gear = state.CurrentGear;
    // The entry is written whole at the end, so a failing conversion leaves the slot as it was.
    LibraryEntry e = lib.Entry(index);
    // A slot without a grid of its own stays on the default grid.
    const bool defaultGrid = e.XGridPoints == 0 || e.YGridPoints == 0;
    e.ACName = gear.AircraftName;
    e.GrossWeight = CSng(gear.GrossWeight);
    e.NMainGears = CSng(gear.NMainGears);
    e.PcntOnMainGears[1] = CSng(gear.PcntOnMainGears);
    e.TirePressure = CSng(gear.TirePressure);
    // The gear has a single percent. Outside ACN mode it goes to both columns; in ACN mode the
    // design percent, contact area and departures of the slot are kept.
    if (!state.ComputationModes.ACNMode) {
        e.PcntOnMainGears[2] = e.PcntOnMainGears[1];
        e.ContactArea = gear.ContactArea;
        e.AnnualDepartures = state.EvaluationParameters.AnnualDepartures;
    }
    e.NTires = gear.NTires;
    for (int n = 1; n <= gear.NTires; ++n) {
        e.TY[n] = gear.WheelX[n];
        e.TX[n] = gear.WheelY[n];
    }
    e.XGridOrigin = gear.XGridOrigin;
    e.XGridMax = gear.XGridMax;
    // A slot with 0 points stays at 0 even when the gear carries, say, 20.
    e.XGridPoints = defaultGrid ? 0 : CInt(gear.XGridPoints);
    e.YGridOrigin = gear.YGridOrigin;
    e.YGridMax = gear.YGridMax;
    e.YGridPoints = defaultGrid ? 0 : CInt(gear.YGridPoints);
    lib.SetEntry(index, e);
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
    // Checked before the count rises and slots move; the store below repeats the test, so its
    // result needs no look.
    if (!FitsLibraryEntry(state, dialogs, "The aircraft has not been added.")) return false;

    ++lib.LibraryCount;
    const Integer pos = lib.GroupStart[lib.ExternalGroup];
    // Runs from the top down so that no slot is overwritten before it is copied. With pos 207 and
    // the count raised from 210 to 211, it copies 210 to 211 first and 207 to 208 last.
    for (int j = lib.LibraryCount - 1; j >= pos; --j) CopyLibrarySlot(lib, j, j + 1);
    // The store takes the slot's name from the gear, so the name must be set first.
    state.CurrentGear.AircraftName = name;
    try {
        StoreCurrentGearInLibrary(state, dialogs, pos);
    } catch (...) {
        // A value the slot cannot hold: close the gap again.
        for (int j = pos; j < lib.LibraryCount; ++j) CopyLibrarySlot(lib, j + 1, j);
        // Lowered only after the loop, which needs the raised count to bring the last slot back
        // down.
        --lib.LibraryCount;
        throw;
    }
    state.LibraryFiles.SlotToSelect = pos;
    return true;
}

void CopyLibrarySlot(AircraftLibraryRecord& lib, int from, int to) {
    lib.SetEntry(to, lib.Entry(from));
}

}  // namespace torvel
