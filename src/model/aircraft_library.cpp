/*
 * Converts between the parallel slot tables and a single LibraryEntry. Entry and SetEntry cover
 * the same fields, so a field added to LibraryEntry must be copied in both or it is lost when an
 * aircraft moves between slots.
 */
#include "model/aircraft_library.h"

namespace torvel {

LibraryEntry AircraftLibraryRecord::Entry(int slot) const {
    LibraryEntry e;
    e.ACName = LibACName[slot];
    e.GrossWeight = LibGrossWeight[slot];
    e.NMainGears = LibNMainGears[slot];
    e.PcntOnMainGears[1] = LibPcntOnMainGears(slot, 1);
    e.PcntOnMainGears[2] = LibPcntOnMainGears(slot, 2);
    e.NTires = LibNTires[slot];
    // Runs on the count copied just above. It must not exceed 24, the last tire place of both the
    // entry and the tables.
    for (int n = 1; n <= e.NTires; ++n) {
        e.TX[n] = LibTX(slot, n);
        e.TY[n] = LibTY(slot, n);
    }
    e.TirePressure = LibTirePressure[slot];
    e.ContactArea = LibContactArea[slot];
    e.XGridOrigin = LibXGridOrigin[slot];
    e.XGridMax = LibXGridMax[slot];
    e.XGridPoints = LibXGridPoints[slot];
    e.YGridOrigin = LibYGridOrigin[slot];
    e.YGridMax = LibYGridMax[slot];
    e.YGridPoints = LibYGridPoints[slot];
    e.AnnualDepartures = LibAnnualDepartures[slot];
    return e;
}

// Group starts and LibraryCount are not updated here. Writing 4 tires over a slot that had 6
// leaves places 5 and 6 filled, so readers must stop at LibNTires.
void AircraftLibraryRecord::SetEntry(int slot, const LibraryEntry& e) {
    LibACName[slot] = e.ACName;
    LibGrossWeight[slot] = e.GrossWeight;
    LibNMainGears[slot] = e.NMainGears;
    LibPcntOnMainGears(slot, 1) = e.PcntOnMainGears[1];
    LibPcntOnMainGears(slot, 2) = e.PcntOnMainGears[2];
    LibNTires[slot] = e.NTires;
    for (int n = 1; n <= e.NTires; ++n) {
        LibTX(slot, n) = e.TX[n];
        LibTY(slot, n) = e.TY[n];
    }
    LibTirePressure[slot] = e.TirePressure;
    LibContactArea[slot] = e.ContactArea;
    LibXGridOrigin[slot] = e.XGridOrigin;
    LibXGridMax[slot] = e.XGridMax;
    LibXGridPoints[slot] = e.XGridPoints;
    LibYGridOrigin[slot] = e.YGridOrigin;
    LibYGridMax[slot] = e.YGridMax;
    LibYGridPoints[slot] = e.YGridPoints;
    LibAnnualDepartures[slot] = e.AnnualDepartures;
}

}  // namespace torvel
