// The in-memory aircraft library: parallel tables over slots 1 to 512 (slot 0 unused), with
// up to 10 named groups laid over contiguous runs of slots. The last group is the external
// library; the seven built-in groups occupy slots 1 to 206.
#pragma once

#include <string>

#include "support/arrays.h"
#include "support/numeric.h"

namespace torvel {

inline constexpr int kMaxAircraft = 512;
inline constexpr int kMaxGroups = 10;
inline constexpr int kMaxLibraryTires = 24;

// One slot's evaluation data, read and written as a whole: what the external library file
// holds for an aircraft, what the current gear is loaded from and stored into, and what moves
// when the external group's slots shift. Tires 1 to NTires are the slot's; LibAlpha and the
// built-in base data are not part of it.
struct LibraryEntry {
    std::string ACName;
    Single GrossWeight = 0;                  // [lb]
    Single NMainGears = 0;                   // [count]
    Array1<Single, 1, 2> PcntOnMainGears;    // [percent] 1 evaluated, 2 design
    Integer NTires = 0;                      // 1 to 24
    Array1<Single, 0, kMaxLibraryTires> TX;  // transverse [in]
    Array1<Single, 0, kMaxLibraryTires> TY;  // longitudinal [in]
    Single TirePressure = 0;                 // [psi]
    Double ContactArea = 0;                  // [in^2]
    Double XGridOrigin = 0;                  // [in]
    Double XGridMax = 0;                     // [in]
    Double XGridPoints = 0;                  // 0 = no stored grid
    Double YGridOrigin = 0;                  // [in]
    Double YGridMax = 0;                     // [in]
    Double YGridPoints = 0;
    Double AnnualDepartures = 0;
};

struct AircraftLibraryRecord {
    // Counts and groups.
    Integer GroupCount = 0;
    Array1<Integer, 0, kMaxGroups> GroupStart;  // first slot of group g
    Array1<std::string, 0, kMaxGroups> GroupName;
    Integer LibraryCount = 0;   // highest slot in use
    Integer ExternalGroup = 0;  // the group "External Library"

    // Evaluation data, every aircraft.
    Array1<std::string, 0, kMaxAircraft> LibACName;
    Array1<Single, 0, kMaxAircraft> LibGrossWeight;              // [lb]
    Array1<Single, 0, kMaxAircraft> LibNMainGears;               // [count]
    Array2<Single, 0, kMaxAircraft, 0, 2> LibPcntOnMainGears;    // [percent] 1 evaluated, 2 design
    Array1<Integer, 0, kMaxAircraft> LibNTires;                  // 1 to 24
    Array2<Single, 0, kMaxAircraft, 0, kMaxLibraryTires> LibTX;  // transverse [in]
    Array2<Single, 0, kMaxAircraft, 0, kMaxLibraryTires> LibTY;  // longitudinal [in]
    Array1<Single, 0, kMaxAircraft> LibTirePressure;             // [psi]
    Array1<Double, 0, kMaxAircraft> LibContactArea;              // [in^2]
    Array1<Double, 0, kMaxAircraft> LibXGridOrigin;              // [in]
    Array1<Double, 0, kMaxAircraft> LibXGridMax;                 // [in]
    Array1<Double, 0, kMaxAircraft> LibXGridPoints;              // 0 = no stored grid
    Array1<Double, 0, kMaxAircraft> LibYGridOrigin;              // [in]
    Array1<Double, 0, kMaxAircraft> LibYGridMax;                 // [in]
    Array1<Double, 0, kMaxAircraft> LibYGridPoints;
    Array1<Double, 0, kMaxAircraft> LibAnnualDepartures;
    Array1<Double, 0, kMaxAircraft> LibAlpha;

    // Base data of the gear generator, built-in aircraft only.
    Array2<Single, 0, kMaxAircraft, 0, 2> LibFracOnGear;  // 1 evaluation, 2 design
    Array1<std::string, 0, kMaxAircraft> LibGearLetter;
    Array1<Integer, 0, kMaxAircraft> LibGearIDNumber;
    Array1<Single, 0, kMaxAircraft> LibTT;           // dual spacing [in]
    Array1<Single, 0, kMaxAircraft> LibTS;           // track between inside wheels [in]
    Array1<Single, 0, kMaxAircraft> LibTG;           // four-gear spacing [in]
    Array1<Single, 0, kMaxAircraft> LibB;            // tandem spacing [in]
    Array1<Single, 0, kMaxAircraft> LibTandemFront;  // six-wheel: middle to front axle [in]
    Array1<Single, 0, kMaxAircraft> LibTandemRear;   // six-wheel: middle to rear axle [in]

    // The entry of a slot, and a whole entry written into a slot (its tires 1 to NTires; the
    // slot's other tire places keep what they held).
    LibraryEntry Entry(int slot) const;
    void SetEntry(int slot, const LibraryEntry& entry);

    // Last slot of group g (before its first slot when the group is empty).
    int GroupEnd(int g) const {
        return g < GroupCount ? GroupStart[g + 1] - 1 : static_cast<int>(LibraryCount);
    }
};

}  // namespace torvel
