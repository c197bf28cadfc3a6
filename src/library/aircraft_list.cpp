#include "library/aircraft_list.h"

#include "library/external_file.h"
#include "support/runtime_error.h"

namespace torvel {

ACWAircraftRecord EntryFromSlot(const AircraftLibraryRecord& lib, int slot) {
    ACWAircraftRecord e;
    e.ACName = lib.LibACName[slot];
    e.GrossWeight = lib.LibGrossWeight[slot];
    e.NMainGears = CLng(lib.LibNMainGears[slot]);
    e.PcntOnMainGears[1] = lib.LibPcntOnMainGears(slot, 1);
    e.PcntOnMainGears[2] = lib.LibPcntOnMainGears(slot, 2);
    e.NTires = lib.LibNTires[slot];
    for (int n = 1; n <= e.NTires; ++n) {
        e.TY[n] = lib.LibTY(slot, n);
        e.TX[n] = lib.LibTX(slot, n);
    }
    e.TirePressure = lib.LibTirePressure[slot];
    e.ContactArea = lib.LibContactArea[slot];
    e.XGridOrigin = lib.LibXGridOrigin[slot];
    e.XGridMax = lib.LibXGridMax[slot];
    e.XGridPoints = lib.LibXGridPoints[slot];
    e.YGridOrigin = lib.LibYGridOrigin[slot];
    e.YGridMax = lib.LibYGridMax[slot];
    e.YGridPoints = lib.LibYGridPoints[slot];
    e.AnnualDepartures = lib.LibAnnualDepartures[slot];
    return e;
}

void EntryToSlot(AircraftLibraryRecord& lib, int slot, const ACWAircraftRecord& e) {
    if (e.NTires < 0 || e.NTires > kMaxLibraryTires) RaiseError(kErrSubscript);
    const Single grossWeight = CSng(e.GrossWeight);
    const Single mainGears = CSng(e.NMainGears);
    const Single percent1 = CSng(e.PcntOnMainGears[1]);
    const Single percent2 = CSng(e.PcntOnMainGears[2]);
    const Single pressure = CSng(e.TirePressure);
    Array1<Single, 0, kMaxLibraryTires> ty, tx;
    for (int n = 1; n <= e.NTires; ++n) {
        ty[n] = CSng(e.TY[n]);
        tx[n] = CSng(e.TX[n]);
    }
    lib.LibACName[slot] = e.ACName;
    lib.LibGrossWeight[slot] = grossWeight;
    lib.LibNMainGears[slot] = mainGears;
    lib.LibPcntOnMainGears(slot, 1) = percent1;
    lib.LibPcntOnMainGears(slot, 2) = percent2;
    lib.LibNTires[slot] = static_cast<Integer>(e.NTires);
    for (int n = 1; n <= e.NTires; ++n) {
        lib.LibTY(slot, n) = ty[n];
        lib.LibTX(slot, n) = tx[n];
    }
    lib.LibTirePressure[slot] = pressure;
    lib.LibContactArea[slot] = e.ContactArea;
    lib.LibXGridOrigin[slot] = e.XGridOrigin;
    lib.LibXGridMax[slot] = e.XGridMax;
    lib.LibXGridPoints[slot] = e.XGridPoints;
    lib.LibYGridOrigin[slot] = e.YGridOrigin;
    lib.LibYGridMax[slot] = e.YGridMax;
    lib.LibYGridPoints[slot] = e.YGridPoints;
    lib.LibAnnualDepartures[slot] = e.AnnualDepartures;
}

ACWAircraftRecord EntryFromCurrentGear(const ProgramState& state, const ACWAircraftRecord& before) {
    const CurrentGearRecord& gear = state.CurrentGear;
    if (gear.NTires < 0 || gear.NTires > kMaxLibraryTires) RaiseError(kErrSubscript);
    ACWAircraftRecord e;
    e.ACName = gear.AircraftName;
    e.GrossWeight = gear.GrossWeight;
    e.NMainGears = CLng(gear.NMainGears);
    e.PcntOnMainGears[1] = gear.PcntOnMainGears;
    e.PcntOnMainGears[2] = gear.PcntOnMainGears;
    e.TirePressure = gear.TirePressure;
    e.ContactArea = gear.ContactArea;
    e.AnnualDepartures = state.EvaluationParameters.AnnualDepartures;
    e.NTires = gear.NTires;
    for (int n = 1; n <= gear.NTires; ++n) {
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
    return static_cast<Long>(lib.LibraryCount) + count <= kMaxAircraft;
}

bool WriteExternalGroupFile(ProgramState& state, Dialogs& dialogs) {
    bool& open = state.LibraryFiles.AircraftWindowOpen;
    const bool wasOpen = open;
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
