/*
 * Stores one aircraft entry in a numbered slot of the library record, then checks it twice: in the
 * per-slot arrays and in the entry read back from them.
 */
#include "model/aircraft_library.h"

#include <gtest/gtest.h>

#include <memory>

namespace torvel {
namespace {

TEST(LibraryEntryTest, AnEntryIsReadAndWrittenWhole) {
    auto lib = std::make_unique<AircraftLibraryRecord>();
    LibraryEntry e;
    e.ACName = "Dual";
    // 120000.5, 4.5 and 171.25 are exact in binary, so the plain equality checks below cannot fail
    // through rounding.
    e.GrossWeight = 120000.5f;
    e.NMainGears = 2;
    e.PcntOnMainGears[1] = 94;
    e.PcntOnMainGears[2] = 95;
    e.NTires = 2;
    e.TX[1] = -13;
    e.TX[2] = 13;
    e.TY[2] = 4.5f;
    e.TirePressure = 160;
    e.ContactArea = 171.25;
    e.XGridOrigin = 1;
    e.XGridMax = 2;
    e.XGridPoints = 3;
    e.YGridOrigin = 4;
    e.YGridMax = 5;
    e.YGridPoints = 6;
    e.AnnualDepartures = 2500;
    // Tire places past the entry's tires keep what the slot held.
    lib->LibTX(7, 3) = 99;
    lib->SetEntry(7, e);
    EXPECT_EQ(lib->LibACName[7], "Dual");
    EXPECT_EQ(lib->LibPcntOnMainGears(7, 2), 95);
    EXPECT_EQ(lib->LibTX(7, 1), -13);
    EXPECT_EQ(lib->LibTY(7, 2), 4.5f);
    EXPECT_EQ(lib->LibTX(7, 3), 99);
    EXPECT_EQ(lib->LibYGridPoints[7], 6);
    EXPECT_EQ(lib->LibAnnualDepartures[7], 2500);

    // The slot still holds 99 at tire 3, so comparing the whole TX array shows that only the first
    // NTires places are read back.
    const LibraryEntry back = lib->Entry(7);
    EXPECT_EQ(back.ACName, e.ACName);
    EXPECT_EQ(back.GrossWeight, e.GrossWeight);
    EXPECT_EQ(back.PcntOnMainGears, e.PcntOnMainGears);
    EXPECT_EQ(back.NTires, 2);
    EXPECT_EQ(back.TX, e.TX);  // tire 3 is not the entry's: 0 as in e
    EXPECT_EQ(back.TY, e.TY);
    EXPECT_EQ(back.ContactArea, 171.25);
    EXPECT_EQ(back.XGridPoints, 3);
    EXPECT_EQ(back.YGridOrigin, 4);
    // LibAlpha is no part of an entry.
    lib->LibAlpha[7] = 0.5;
    // Writing a default entry blanks the name but does not reset the whole slot.
    lib->SetEntry(7, LibraryEntry{});
    EXPECT_EQ(lib->LibAlpha[7], 0.5);
    EXPECT_EQ(lib->LibACName[7], "");
}

}  // namespace
}  // namespace torvel
