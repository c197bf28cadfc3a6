// The aircraft library at start-up and in use: the build of the seven built-in groups and
// the external group, the library text dump, and the copies between a library entry and the
// current gear (load, store, and the insertion of the current aircraft into the external
// group).
#pragma once

#include <string>

#include "model/program_state.h"
#include "platform/dialogs.h"

namespace torvel {

inline constexpr const char* kAircraftDataFileName = "TORVEL Aircraft Data.txt";
inline constexpr const char* kExternalGroupName = "External Library";

// Fills the empty library: the seven built-in groups (slots 1 to 206), the "External Library"
// group from the external library file, then the library text dump. Needs ProgramFolder,
// ExternalAircraftFolder and ExternalAircraftFileName.
void BuildAircraftLibrary(ProgramState& state, Dialogs& dialogs);

// The library text dump of slots 1 to LibraryCount.
std::string LibraryDumpText(const AircraftLibraryRecord& library);

// Sets AircraftDataFilePath and replaces the dump there. A dump that cannot be written is
// skipped (nothing reads it back) and any older dump is removed; returns false then.
bool WriteLibraryDump(ProgramState& state);

// Copies the evaluation data of slot from into slot to (the external group's slots shift with
// it when an aircraft is inserted or removed).
void CopyLibrarySlot(AircraftLibraryRecord& library, int from, int to);

// Copies slot index into the current gear (tire TX to WheelY, TY to WheelX). In ACN mode it
// sets Coverages to 10000, in the other modes it loads the annual departures.
void LoadCurrentGearFromLibrary(ProgramState& state, Integer index);

// Copies the current gear into slot index. A gear of more than 24 tires does not fit a library
// entry: the user is told and the slot is left as it was (returns false).
bool StoreCurrentGearInLibrary(ProgramState& state, Dialogs& dialogs, Integer index);

// Puts the current gear, named name, at the head of the External Library group and sets
// SlotToSelect to it. Refused with a message when the library already holds 512 aircraft or
// the gear does not fit a library entry (returns false; nothing changes).
bool InsertCurrentAircraft(ProgramState& state, Dialogs& dialogs, const std::string& name);

}  // namespace torvel
