/*
 * Turns the compact built-in tables into full library slots in two passes. The first pass,
 * WriteBuiltinRow and AddGeneralAviationAircraft, stores the base data and the contact area. The
 * second, GenerateGears, needs LibraryCount and the stored letters, fractions and spacings, and
 * derives the tires, the main gears and the percents from them. The contact area is thus worked
 * out before the tires exist, from a tire count that depends on the gear letter or is given by the
 * row.
 */
#include "library/builtin_aircraft.h"

#include <initializer_list>
#include <string>

namespace torvel {

namespace {

// Design fraction x gross weight / pressure / tires, in double precision from the 32-bit values.
Double ContactAreaByRule(Single fracDesign, Single grossWeight, Single pressure, int tires) {
    // For example, a fraction of 0.5 of 100000 lb at 200 psi on 2 tires gives 0.5 x 100000 / 200 /
    // 2 = 125 square inches a tire.
    return static_cast<Double>(fracDesign) * static_cast<Double>(grossWeight) /
           static_cast<Double>(pressure) / tires;
}

void SetTire(AircraftLibraryRecord& lib, int slot, int tire, Single tx, Single ty) {
    lib.LibTX(slot, tire) = tx;
    lib.LibTY(slot, tire) = ty;
}

// Both percent columns from the fractions: column c = fraction c x gears x 100, in 32 bits.
void SetPercents(AircraftLibraryRecord& lib, int slot, Single gears) {
    lib.LibNMainGears[slot] = gears;
    for (int c = 1; c <= 2; ++c) {
        // Both fractions must already be in the slot. A fraction of 0.475 on each of 2 gears gives
        // about 95 percent on all main gears.
        const Single f = lib.LibFracOnGear(slot, c);
        if (gears == 1.0f) {
            lib.LibPcntOnMainGears(slot, c) = f * 100.0f;
        } else if (gears == 2.0f) {
            lib.LibPcntOnMainGears(slot, c) = (f + f) * 100.0f;
        } else {
            lib.LibPcntOnMainGears(slot, c) = f * gears * 100.0f;
        }
    }
}

// Dual pairs at -h and h on each axle.
void SetDualAxles(AircraftLibraryRecord& lib, int slot, std::initializer_list<Single> axles) {
    // The tires lie evenly about the gear's centre line: a dual spacing of 34 gives tires at -17
    // and 17. They are numbered axle by axle, so two axles give tires 1 and 2, then 3 and 4.
    const Single h = lib.LibTT[slot] / 2.0f;
    int tire = 0;
    for (Single ty : axles) {
        SetTire(lib, slot, ++tire, -h, ty);
        SetTire(lib, slot, ++tire, h, ty);
    }
    lib.LibNTires[slot] = static_cast<Integer>(tire);
}

// Spacings that a letter does not use are set to 0, even if the row gave them a value; the ones it
// needs are read from the slot.
void GenerateGear(AircraftLibraryRecord& lib, int i) {
    const std::string& letter = lib.LibGearLetter[i];
    if (letter == "A" || letter == "B") {
        lib.LibNTires[i] = 1;
        SetTire(lib, i, 1, 0.0f, 0.0f);
        SetPercents(lib, i, letter == "A" ? 1.0f : 2.0f);
        lib.LibTS[i] = 0.0f;
        lib.LibTG[i] = 0.0f;
        lib.LibB[i] = 0.0f;
    } else if (letter == "D") {
        SetDualAxles(lib, i, {0.0f});
        SetPercents(lib, i, 2.0f);
        lib.LibTG[i] = 0.0f;
        lib.LibB[i] = 0.0f;
    } else if (letter == "F" || letter == "H" || letter == "J") {
        // The second axle lies one tandem spacing from the first, so the tires sit at TY 0 and TY
        // B.
        SetDualAxles(lib, i, {0.0f, lib.LibB[i]});
        SetPercents(lib, i, letter == "J" ? 4.0f : 2.0f);
        if (letter == "H") lib.LibTG[i] = 0.0f;
    } else if (letter == "N") {
        // The middle axle is the origin: with 57 to the front and 58 to the rear, the axles lie at
        // -57, 0 and 58.
        SetDualAxles(lib, i, {-lib.LibTandemFront[i], 0.0f, lib.LibTandemRear[i]});
        SetPercents(lib, i, 2.0f);
    }
    // Other letters keep the tires, gears and percents their rows give.
}

}  // namespace

// Must agree with the tires GenerateGear makes for the same letter, because the contact area is
// divided by this count. A new generator rule needs its letter here too.
int GeneratedTireCount(const std::string& letter) {
    if (letter == "A" || letter == "B") return 1;
    if (letter == "D") return 2;
    if (letter == "F" || letter == "H" || letter == "J") return 4;
    if (letter == "N") return 6;
    return 0;
}

void WriteBuiltinRow(AircraftLibraryRecord& lib, int slot, const BuiltinAircraftRow& row) {
    lib.LibACName[slot] = row.name;
    lib.LibGrossWeight[slot] = row.grossWeight;
    lib.LibFracOnGear(slot, 1) = row.fracAcn;
    lib.LibFracOnGear(slot, 2) = row.fracDesign;
    lib.LibTirePressure[slot] = row.tirePressure;
    lib.LibGearLetter[slot] = row.gearLetter;
    lib.LibGearIDNumber[slot] = row.gearId;
    lib.LibTT[slot] = row.tt;
    lib.LibTS[slot] = row.ts;
    lib.LibTG[slot] = row.tg;
    lib.LibB[slot] = row.b;
    lib.LibTandemFront[slot] = row.tandemFront;
    lib.LibTandemRear[slot] = row.tandemRear;

    int tires = GeneratedTireCount(row.gearLetter);
    // No generator rule: the row's own tires, gears and percents are final, since GenerateGear
    // leaves such letters alone. For the other letters these row fields are not read.
    if (tires == 0) {
        tires = row.nTires;
        lib.LibNTires[slot] = row.nTires;
        for (int n = 1; n <= row.nTires; ++n) {
            const BuiltinTire& t = row.tires[static_cast<std::size_t>(n - 1)];
            SetTire(lib, slot, n, t.TX, t.TY);
        }
        lib.LibNMainGears[slot] = row.nMainGears;
        lib.LibPcntOnMainGears(slot, 1) = row.pcnt1;
        lib.LibPcntOnMainGears(slot, 2) = row.pcnt2;
    }
    lib.LibContactArea[slot] =
        row.contactArea != 0.0
            ? row.contactArea
            : ContactAreaByRule(row.fracDesign, row.grossWeight, row.tirePressure, tires);
}

void AddGeneralAviationAircraft(AircraftLibraryRecord& lib, Integer& index) {
    const int first = index;
    for (const GeneralAviationRow& row : kGeneralAviationAircraft) {
        lib.LibACName[index] = row.name;
        lib.LibGrossWeight[index] = row.grossWeight;
        lib.LibFracOnGear(index, 1) = row.fraction;
        lib.LibTirePressure[index] = row.tirePressure;
        lib.LibGearLetter[index] = row.gearLetter;
        lib.LibGearIDNumber[index] = row.gearId;
        lib.LibTT[index] = row.tt;
        lib.LibTS[index] = row.ts;
        ++index;
    }
    // The rows hold a single fraction, so it is copied to the design column first; the area below
    // reads that column.
    for (int i = first; i < index; ++i) {
        lib.LibFracOnGear(i, 2) = lib.LibFracOnGear(i, 1);
        // Any letter but D counts as one tire, so this table must hold only gears of one or two
        // tires.
        const int tires = lib.LibGearLetter[i] == "D" ? 2 : 1;
        lib.LibContactArea[i] = ContactAreaByRule(lib.LibFracOnGear(i, 2), lib.LibGrossWeight[i],
                                                  lib.LibTirePressure[i], tires);
    }
}

void GenerateGears(AircraftLibraryRecord& lib) {
    for (int i = 1; i <= lib.LibraryCount; ++i) {
        GenerateGear(lib, i);
        // Zero grid points mark a slot without a grid of its own, which StoreCurrentGearInLibrary
        // tests for.
        lib.LibXGridOrigin[i] = 0;
        lib.LibXGridMax[i] = 0;
        lib.LibXGridPoints[i] = 0;
        lib.LibAlpha[i] = 0;
        lib.LibAnnualDepartures[i] = kBuiltinDepartures;
    }
}

}  // namespace torvel
