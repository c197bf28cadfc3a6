/*
 * Moves aircraft between library slots, the current gear and the list editor's entries, with the
 * entry as the common form. Tire counts are checked before an entry is built from the gear or
 * written to a slot, and a slot is replaced in a single step. The last two functions support file
 * work: one tests whether a list fits above the library, the other writes the external group with
 * the editor's open flag lowered.
 */
#include "library/aircraft_list.h"

#include "library/external_file.h"
#include "support/runtime_error.h"

namespace torvel {

ACWAircraftRecord EntryFromSlot(const AircraftLibraryRecord& lib, int slot) {
    const LibraryEntry l = lib.Entry(slot);
    ACWAircraftRecord e;
    e.ACName = l.ACName;
    e.GrossWeight = l.GrossWeight;
    e.NMainGears = CLng(l.NMainGears);
    e.PcntOnMainGears[1] = l.PcntOnMainGears[1];
    e.PcntOnMainGears[2] = l.PcntOnMainGears[2];
    e.NTires = l.NTires;
    // Tires are numbered from 1, and elements beyond NTires keep their initial values.
    for (int n = 1; n <= e.NTires; ++n) {
        e.TY[n] = l.TY[n];
        e.TX[n] = l.TX[n];
    }
    e.TirePressure = l.TirePressure;
    e.ContactArea = l.ContactArea;
    e.XGridOrigin = l.XGridOrigin;
    e.XGridMax = l.XGridMax;
    e.XGridPoints = l.XGridPoints;
    e.YGridOrigin = l.YGridOrigin;
    e.YGridMax = l.YGridMax;
    e.YGridPoints = l.YGridPoints;
    e.AnnualDepartures = l.AnnualDepartures;
    return e;
}

void EntryToSlot(AircraftLibraryRecord& lib, int slot, const ACWAircraftRecord& e) {
    // The check guards both the array indexes below and the narrowing of NTires to Integer. Zero
    // tires are accepted.
    if (e.NTires < 0 || e.NTires > kMaxLibraryTires) RaiseError(kErrSubscript);
    // Every 32-bit field is converted before the slot is written.
    LibraryEntry l = lib.Entry(slot);
    l.ACName = e.ACName;
    l.GrossWeight = CSng(e.GrossWeight);
    l.NMainGears = CSng(e.NMainGears);
    l.PcntOnMainGears[1] = CSng(e.PcntOnMainGears[1]);
    l.PcntOnMainGears[2] = CSng(e.PcntOnMainGears[2]);
    l.TirePressure = CSng(e.TirePressure);
    l.NTires = static_cast<Integer>(e.NTires);
    for (int n = 1; n <= e.NTires; ++n) {
        l.TY[n] = CSng(e.TY[n]);
        l.TX[n] = CSng(e.TX[n]);
    }
    l.ContactArea = e.ContactArea;
    l.XGridOrigin = e.XGridOrigin;
    l.XGridMax = e.XGridMax;
    l.XGridPoints = e.XGridPoints;
    l.YGridOrigin = e.YGridOrigin;
    l.YGridMax = e.YGridMax;
    l.YGridPoints = e.YGridPoints;
    l.AnnualDepartures = e.AnnualDepartures;
    lib.SetEntry(slot, l);
}

ACWAircraftRecord EntryFromCurrentGear(const ProgramState& state, const ACWAircraftRecord& before) {
    const CurrentGearRecord& gear = state.CurrentGear;
    if (gear.NTires < 0 || gear.NTires > kMaxLibraryTires) RaiseError(kErrSubscript);
    ACWAircraftRecord e;
    e.ACName = gear.AircraftName;
    e.GrossWeight = gear.GrossWeight;
    e.NMainGears = CLng(gear.NMainGears);
    e.PcntOnMainGears[1] = gear.PcntOnMainGears;
    // The gear has one percentage, so both library columns receive it.
    e.PcntOnMainGears[2] = gear.PcntOnMainGears;
    e.TirePressure = gear.TirePressure;
    e.ContactArea = gear.ContactArea;
    e.AnnualDepartures = state.EvaluationParameters.AnnualDepartures;
    e.NTires = gear.NTires;
    for (int n = 1; n <= gear.NTires; ++n) {
        // The axes swap names here: the gear's X is the entry's longitudinal TY, and its Y the
        // transverse TX.
        e.TY[n] = gear.WheelX[n];
        e.TX[n] = gear.WheelY[n];
    }
    e.XGridOrigin = gear.XGridOrigin;
    e.XGridMax = gear.XGridMax;
    e.YGridOrigin = gear.YGridOrigin;
    e.YGridMax = gear.YGridMax;
    // An entry without a grid of its own stays on the default grid.
    const bool defaultGrid = before.XGridPoints == 0 || before.YGridPoints == 0;
    e.XGridPoints = defaultGrid ? 0 : CLng(gear.XGridPoints);
    e.YGridPoints = defaultGrid ? 0 : CLng(gear.YGridPoints);
    return e;
}

bool ScratchBlockFits(const AircraftLibraryRecord& lib, Long count) {
    // The limit itself still fits: with 500 aircraft in the library, a list of 12 passes and one
    // of 13 does not.
    return static_cast<Long>(lib.LibraryCount) + count <= kMaxAircraft;
}

bool WriteExternalGroupFile(ProgramState& state, Dialogs& dialogs) {
    bool& open = state.LibraryFiles.AircraftWindowOpen;
    const bool wasOpen = open;
    // The flag is lowered only for the write and restored on both the normal and the exception
    // path; otherwise the editor would seem closed afterwards.
    open = false;
    bool written = false;
    try {
        written = WriteExternalLibraryFile(state, dialogs);
    } catch (...) {
        open = wasOpen;
        throw;
    }
    open = wasOpen;
    return written;
}

}  // namespace torvel
