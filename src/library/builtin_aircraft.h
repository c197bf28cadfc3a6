// The built-in aircraft: the fixed table of base data (program data, compiled into the
// program), the writer of its rows into the library and the gear generator that turns a gear
// letter and its spacings into main gears, percents and the tires of one main gear.
#pragma once

#include <array>
#include <string>

#include "model/aircraft_library.h"

namespace torvel {

inline constexpr int kBuiltinGroupCount = 7;
inline constexpr int kBuiltinAircraftCount = 206;
inline constexpr int kGeneralAviationCount = 69;
inline constexpr int kBuiltinTableCount = kBuiltinAircraftCount - kGeneralAviationCount;
inline constexpr int kGeneralAviationGroup = 6;
inline constexpr Double kBuiltinDepartures = 1200;

struct BuiltinTire {
    Single TX;  // transverse [in]
    Single TY;  // longitudinal [in]
};

// One aircraft of every group but "General Aviation", in slot order.
struct BuiltinAircraftRow {
    const char* name;
    Single grossWeight;   // [lb]
    Single fracAcn;       // fraction of the gross weight on one main gear, ACN and evaluation
    Single fracDesign;    // the same, design
    Single tirePressure;  // [psi]
    const char* gearLetter;
    Integer gearId;
    Single tt, ts, tg, b;            // dual spacing, track, four-gear spacing, tandem [in]
    Single tandemFront, tandemRear;  // six-wheel gears: middle axle to front and rear [in]
    // The gear as the row gives it, for the letters without a generator rule.
    Single nMainGears;
    Single pcnt1, pcnt2;  // [percent] on all main gears, columns 1 and 2
    Integer nTires;
    std::array<BuiltinTire, kMaxLibraryTires> tires;
    Double contactArea;  // [in^2] given by the row; 0 = from load and pressure
};

// One "General Aviation" aircraft; its design fraction is its ACN fraction.
struct GeneralAviationRow {
    const char* name;
    Single grossWeight;   // [lb]
    Single fraction;      // on one main gear
    Single tirePressure;  // [psi]
    const char* gearLetter;
    Integer gearId;
    Single tt, ts;  // [in]
};

struct BuiltinGroup {
    const char* name;
    int count;
};

extern const std::array<BuiltinGroup, kBuiltinGroupCount> kBuiltinGroups;
extern const std::array<BuiltinAircraftRow, kBuiltinTableCount> kBuiltinAircraft;
extern const std::array<GeneralAviationRow, kGeneralAviationCount> kGeneralAviationAircraft;

// Tires on one main gear of a letter the generator knows; 0 for the others.
int GeneratedTireCount(const std::string& letter);

// Writes a row's base data, given gear and contact area into the slot.
void WriteBuiltinRow(AircraftLibraryRecord& library, int slot, const BuiltinAircraftRow& row);

// Writes the 69 "General Aviation" rows from slot index on; index ends on the slot after them.
void AddGeneralAviationAircraft(AircraftLibraryRecord& library, Integer& index);

// Main gears, percents and tires from the gear letter for slots 1 to LibraryCount, then the
// defaults every built-in aircraft starts with (no stored grid, alpha 0, 1200 departures).
void GenerateGears(AircraftLibraryRecord& library);

}  // namespace torvel
