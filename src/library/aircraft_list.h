// The aircraft list editor's entries: one aircraft of the working list, the copies between an
// entry and a library slot or the current gear, and the scratch block of library slots above
// the library through which the list is read from and written to external library files.
#pragma once

#include <string>

#include "model/program_state.h"
#include "platform/dialogs.h"
#include "support/arrays.h"
#include "support/numeric.h"

namespace torvel {

// One entry of the working list. The tire coordinates keep the library's convention: TX
// transverse, TY longitudinal.
struct ACWAircraftRecord {
    std::string ACName;
    Double GrossWeight = 0;                                 // [lb]
    Long NMainGears = 0;                                    // [count]
    Array1<Double, 0, 2> PcntOnMainGears;                   // [percent] the two library columns
    Long NTires = 0;                                        // 0 to 24
    Array1<Double, 0, kMaxLibraryTires> TY;                 // longitudinal [in]
    Array1<Double, 0, kMaxLibraryTires> TX;                 // transverse [in]
    Double TirePressure = 0;                                // [psi]
    Double ContactArea = 0;                                 // [in^2]
    Double XGridOrigin = 0, XGridMax = 0, XGridPoints = 0;  // along TY [in], [count]
    Double YGridOrigin = 0, YGridMax = 0, YGridPoints = 0;  // along TX [in], [count]
    Double AnnualDepartures = 0;
};

// Library slot to entry, as the window fills its list and takes a file's aircraft.
ACWAircraftRecord EntryFromSlot(const AircraftLibraryRecord& library, int slot);

// Entry to library slot, for writing the list: the 32-bit fields are converted first, so a
// value the slot cannot hold leaves the slot as it was.
void EntryToSlot(AircraftLibraryRecord& library, int slot, const ACWAircraftRecord& entry);

// The current gear into an entry that held before (whose grid counts decide whether the entry
// keeps the default grid). The gear must fit an entry: at most 24 tires.
ACWAircraftRecord EntryFromCurrentGear(const ProgramState& state, const ACWAircraftRecord& before);

// The list of count entries fits the scratch block: LibraryCount + count stays within 512.
bool ScratchBlockFits(const AircraftLibraryRecord& library, Long count);

// Writes the External Library group to the external library file, also while the list editor
// is open (the writer would take the editor's scratch block then). False after a reported
// failure.
bool WriteExternalGroupFile(ProgramState& state, Dialogs& dialogs);

}  // namespace torvel
