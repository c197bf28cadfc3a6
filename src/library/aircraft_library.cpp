/*
 * Fills the library in slot order, the built-in groups first and the external group last, and then
 * writes the dump.
 */
#include "library/aircraft_library.h"

#include "library/builtin_aircraft.h"
#include "library/external_file.h"

namespace torvel {

void BuildAircraftLibrary(ProgramState& state, Dialogs& dialogs) {
    AircraftLibraryRecord& lib = state.AircraftLibrary;
    Integer slot = 1;
    // Counts apart from slot, because the General Aviation group takes slots but uses no row of
    // kBuiltinAircraft.
    std::size_t row = 0;
    for (int g = 1; g <= kBuiltinGroupCount; ++g) {
        const BuiltinGroup& group = kBuiltinGroups[static_cast<std::size_t>(g - 1)];
        lib.GroupName[g] = group.name;
        lib.GroupStart[g] = slot;
        if (g == kGeneralAviationGroup) {
            AddGeneralAviationAircraft(lib, slot);
            continue;
        }
        for (int k = 0; k < group.count; ++k) WriteBuiltinRow(lib, slot++, kBuiltinAircraft[row++]);
    }
    lib.LibraryCount = static_cast<Integer>(slot - 1);
    lib.GroupCount = kBuiltinGroupCount;

    // Loops up to LibraryCount, so the count must be set first; external aircraft must come later
    // or they would get the built-in defaults.
    GenerateGears(lib);

    lib.ExternalGroup = static_cast<Integer>(lib.GroupCount + 1);
    lib.GroupStart[lib.ExternalGroup] = static_cast<Integer>(lib.LibraryCount + 1);
    lib.GroupName[lib.ExternalGroup] = kExternalGroupName;
    lib.GroupCount = lib.ExternalGroup;
    ReadExternalLibraryFile(state, dialogs, lib.LibraryCount);

    WriteLibraryDump(state);
}

}  // namespace torvel
