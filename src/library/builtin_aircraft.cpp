/*
 * Fills library slots from the fixed aircraft tables in two stages. WriteBuiltinRow and
 * AddGeneralAviationAircraft store weights, fractions, letters, spacings and contact areas;
 * GenerateGears then turns each letter it has a rule for into tires, a gear count and percents.
 * The second stage works from what the slots already hold, so the rows and LibraryCount must be in
 * place before it runs.
 */
#include "library/builtin_aircraft.h"

#include <initializer_list>
#include <string>

namespace torvel {

namespace {

// Design fraction x gross weight / pressure / tires, in double precision from the 32-bit values.
Double ContactAreaByRule(Single fracDesign, Single grossWeight, Single pressure, int tires) {
    // The fraction is the share of one main gear, so tires counts that gear's tires and must not
    // be 0. For example, 0.475 x 100000 lb / 200 psi / 4 tires gives 59.375 in^2 per tire.
    return static_cast<Double>(fracDesign) * static_cast<Double>(grossWeight) /
           static_cast<Double>(pressure) / tires;
}

void SetTire(LibraryEntry& e, int tire, Single tx, Single ty) {
    e.TX[tire] = tx;
    e.TY[tire] = ty;
}

// Both percent columns from the fractions: column c = fraction c x gears x 100, in 32 bits.
void SetPercents(LibraryEntry& e, const AircraftLibraryRecord& lib, int slot, Single gears) {
    e.NMainGears = gears;
    for (int c = 1; c <= 2; ++c) {
        // Column 1 holds the ACN fraction, column 2 the design one; 0.475 on each of 2 gears gives
        // 95 percent.
        const Single f = lib.LibFracOnGear(slot, c);
        if (gears == 1.0f) {
            e.PcntOnMainGears[c] = f * 100.0f;
        } else if (gears == 2.0f) {
            e.PcntOnMainGears[c] = (f + f) * 100.0f;
        } else {
            e.PcntOnMainGears[c] = f * gears * 100.0f;
        }
    }
}

// Dual pairs at -h and h on each axle.
void SetDualAxles(LibraryEntry& e, Single dualSpacing, std::initializer_list<Single> axles) {
    // Tires are numbered from 1, axle by axle, the -h wheel first. Spacing 34 with axles 0 and 55
    // gives (-17, 0), (17, 0), (-17, 55), (17, 55).
    const Single h = dualSpacing / 2.0f;
    int tire = 0;
    for (Single ty : axles) {
        SetTire(e, ++tire, -h, ty);
        SetTire(e, ++tire, h, ty);
    }
    e.NTires = static_cast<Integer>(tire);
}

// The entry's gear from the slot's base data; the spacings a letter does not use become 0.
void GenerateGear(AircraftLibraryRecord& lib, int i, LibraryEntry& e) {
    const std::string& letter = lib.LibGearLetter[i];
    if (letter == "A" || letter == "B") {
        e.NTires = 1;
        SetTire(e, 1, 0.0f, 0.0f);
        SetPercents(e, lib, i, letter == "A" ? 1.0f : 2.0f);
        lib.LibTS[i] = 0.0f;
        lib.LibTG[i] = 0.0f;
        lib.LibB[i] = 0.0f;
    } else if (letter == "D") {
        SetDualAxles(e, lib.LibTT[i], {0.0f});
        SetPercents(e, lib, i, 2.0f);
        lib.LibTG[i] = 0.0f;
        lib.LibB[i] = 0.0f;
    } else if (letter == "F" || letter == "H" || letter == "J") {
        SetDualAxles(e, lib.LibTT[i], {0.0f, lib.LibB[i]});
        SetPercents(e, lib, i, letter == "J" ? 4.0f : 2.0f);
        if (letter == "H") lib.LibTG[i] = 0.0f;
    } else if (letter == "N") {
        // The middle axle is the origin, so the front distance is negated: 57 and 57 put the axles
        // at -57, 0 and 57.
        SetDualAxles(e, lib.LibTT[i], {-lib.LibTandemFront[i], 0.0f, lib.LibTandemRear[i]});
        SetPercents(e, lib, i, 2.0f);
    }
    // Other letters keep the tires, gears and percents their rows give.
}

}  // namespace

// These counts must match the tires GenerateGear places, because contact areas are computed from
// them before the gear is generated. A 0 makes WriteBuiltinRow use the row's own tires.
int GeneratedTireCount(const std::string& letter) {
    if (letter == "A" || letter == "B") return 1;
    if (letter == "D") return 2;
    if (letter == "F" || letter == "H" || letter == "J") return 4;
    if (letter == "N") return 6;
    return 0;
}

void WriteBuiltinRow(AircraftLibraryRecord& lib, int slot, const BuiltinAircraftRow& row) {
    // Starting from the slot's present entry keeps the fields a row does not set. For letters with
    // a rule, the tires, gears and percents also stay as they were until GenerateGears runs.
    LibraryEntry e = lib.Entry(slot);
    e.ACName = row.name;
    e.GrossWeight = row.grossWeight;
    e.TirePressure = row.tirePressure;
    lib.LibFracOnGear(slot, 1) = row.fracAcn;
    lib.LibFracOnGear(slot, 2) = row.fracDesign;
    lib.LibGearLetter[slot] = row.gearLetter;
    lib.LibGearIDNumber[slot] = row.gearId;
    lib.LibTT[slot] = row.tt;
    lib.LibTS[slot] = row.ts;
    lib.LibTG[slot] = row.tg;
    lib.LibB[slot] = row.b;
    lib.LibTandemFront[slot] = row.tandemFront;
    lib.LibTandemRear[slot] = row.tandemRear;

    int tires = GeneratedTireCount(row.gearLetter);
    if (tires == 0) {
        tires = row.nTires;
        e.NTires = row.nTires;
        for (int n = 1; n <= row.nTires; ++n) {
            const BuiltinTire& t = row.tires[static_cast<std::size_t>(n - 1)];
            SetTire(e, n, t.TX, t.TY);
        }
        e.NMainGears = row.nMainGears;
        e.PcntOnMainGears[1] = row.pcnt1;
        e.PcntOnMainGears[2] = row.pcnt2;
    }
    // A nonzero area in the row takes precedence over the rule.
    e.ContactArea = row.contactArea != 0.0 ? row.contactArea
                                           : ContactAreaByRule(row.fracDesign, row.grossWeight,
                                                               row.tirePressure, tires);
    lib.SetEntry(slot, e);
}

void AddGeneralAviationAircraft(AircraftLibraryRecord& lib, Integer& index) {
    const int first = index;
    for (const GeneralAviationRow& row : kGeneralAviationAircraft) {
        LibraryEntry e = lib.Entry(index);
        e.ACName = row.name;
        e.GrossWeight = row.grossWeight;
        e.TirePressure = row.tirePressure;
        lib.SetEntry(index, e);
        lib.LibFracOnGear(index, 1) = row.fraction;
        lib.LibGearLetter[index] = row.gearLetter;
        lib.LibGearIDNumber[index] = row.gearId;
        lib.LibTT[index] = row.tt;
        lib.LibTS[index] = row.ts;
        ++index;
    }
    for (int i = first; i < index; ++i) {
        // The area below reads the design column, so it must be filled first.
        lib.LibFracOnGear(i, 2) = lib.LibFracOnGear(i, 1);
        const int tires = lib.LibGearLetter[i] == "D" ? 2 : 1;
        LibraryEntry e = lib.Entry(i);
        e.ContactArea =
            ContactAreaByRule(lib.LibFracOnGear(i, 2), e.GrossWeight, e.TirePressure, tires);
        lib.SetEntry(i, e);
    }
}

// Contact areas stay as the rows set them; departures, alpha and the X grid are overwritten in
// every slot up to LibraryCount.
void GenerateGears(AircraftLibraryRecord& lib) {
    for (int i = 1; i <= lib.LibraryCount; ++i) {
        LibraryEntry e = lib.Entry(i);
        GenerateGear(lib, i, e);
        e.XGridOrigin = 0;
        e.XGridMax = 0;
        // Zero X points alone make StoreCurrentGearInLibrary treat the slot as being on the
        // default grid.
        e.XGridPoints = 0;
        e.AnnualDepartures = kBuiltinDepartures;
        lib.SetEntry(i, e);
        lib.LibAlpha[i] = 0;
    }
}

}  // namespace torvel
