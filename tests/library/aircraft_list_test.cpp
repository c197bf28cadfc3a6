// The list editor's entries: slot to entry and back, the current gear into an entry with the
// default-grid rule, the room of the scratch block, and the write of the External Library
// group while the editor is open.
#include <gtest/gtest.h>

#include "library/aircraft_list.h"
#include "library/external_file.h"
#include "library/library_fixture.h"
#include "support/text_file.h"

namespace torvel {
namespace {

using testing::ScratchFolder;
using testing::ScriptedDialogs;

// Every test starts from its own ProgramState with one aircraft in slot 1, in a group that is both
// the only one and the external one. The two tires, the two percent columns and the two grid axes
// hold different numbers, so a value copied to the wrong place shows.
class AircraftList : public ::testing::Test {
protected:
    void SetUp() override {
        lib.GroupCount = 1;
        lib.ExternalGroup = 1;
        lib.GroupStart[1] = 1;
        lib.LibraryCount = 1;
        lib.LibACName[1] = "Slot One";
        // A single holds 150000.5 exactly, so the tests can compare it for equality with the
        // entry's value.
        lib.LibGrossWeight[1] = 150000.5f;
        lib.LibNMainGears[1] = 2.5f;  // halves to even: 2
        lib.LibPcntOnMainGears(1, 1) = 94;
        lib.LibPcntOnMainGears(1, 2) = 95;
        lib.LibNTires[1] = 2;
        lib.LibTX(1, 1) = -13;
        lib.LibTY(1, 1) = 0;
        lib.LibTX(1, 2) = 13;
        lib.LibTY(1, 2) = 40;
        lib.LibTirePressure[1] = 150;
        lib.LibContactArea[1] = 160.25;
        lib.LibXGridOrigin[1] = -5;
        lib.LibXGridMax[1] = 45;
        lib.LibXGridPoints[1] = 10;
        lib.LibYGridOrigin[1] = -20;
        lib.LibYGridMax[1] = 20;
        lib.LibYGridPoints[1] = 8;
        lib.LibAnnualDepartures[1] = 3000;
    }

    // Must stay ahead of lib, which refers to a record inside it: members are initialised in the
    // order they are declared.
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    AircraftLibraryRecord& lib = state->AircraftLibrary;
};

TEST_F(AircraftList, SlotToEntryAndBackKeepsEveryValue) {
    const ACWAircraftRecord e = EntryFromSlot(lib, 1);
    EXPECT_EQ(e.ACName, "Slot One");
    EXPECT_EQ(e.GrossWeight, 150000.5);
    EXPECT_EQ(e.NMainGears, 2);
    EXPECT_EQ(e.PcntOnMainGears[1], 94);
    EXPECT_EQ(e.PcntOnMainGears[2], 95);
    EXPECT_EQ(e.NTires, 2);
    EXPECT_EQ(e.TX[1], -13);  // the library's convention, unswapped
    EXPECT_EQ(e.TY[2], 40);
    EXPECT_EQ(e.ContactArea, 160.25);
    EXPECT_EQ(e.XGridPoints, 10);
    EXPECT_EQ(e.YGridOrigin, -20);
    EXPECT_EQ(e.AnnualDepartures, 3000);

    // The gear count was rounded on its way into the entry, so slot 7 receives 2 while slot 1
    // still holds 2.5.
    EntryToSlot(lib, 7, e);
    EXPECT_EQ(lib.LibACName[7], "Slot One");
    EXPECT_EQ(lib.LibGrossWeight[7], 150000.5f);
    EXPECT_EQ(lib.LibNMainGears[7], 2);
    EXPECT_EQ(lib.LibPcntOnMainGears(7, 2), 95);
    EXPECT_EQ(lib.LibNTires[7], 2);
    EXPECT_EQ(lib.LibTX(7, 1), -13);
    EXPECT_EQ(lib.LibTY(7, 2), 40);
    EXPECT_EQ(lib.LibContactArea[7], 160.25);
    EXPECT_EQ(lib.LibYGridPoints[7], 8);
    EXPECT_EQ(lib.LibAnnualDepartures[7], 3000);
}

// The name is the witness. If EntryToSlot stored it before finding that the weight or the tire
// count does not fit, slot 1 would read "Too Heavy" after the exception.
TEST_F(AircraftList, AValueASlotCannotHoldLeavesTheSlotWhole) {
    ACWAircraftRecord e = EntryFromSlot(lib, 1);
    e.ACName = "Too Heavy";
    e.GrossWeight = 1e300;  // beyond single precision
    EXPECT_THROW(EntryToSlot(lib, 1, e), RuntimeError);
    EXPECT_EQ(lib.LibACName[1], "Slot One");
    // With the weight valid again, the tire count alone must cause the second exception.
    e.GrossWeight = 1000;
    e.NTires = 25;
    EXPECT_THROW(EntryToSlot(lib, 1, e), RuntimeError);
    EXPECT_EQ(lib.LibACName[1], "Slot One");
}

// WheelX runs lengthwise and lands in TY, WheelY lands in TX: wheel 2 at (20, 1.5) becomes TX 1.5,
// TY 20. The grid values are not swapped, the single percentage fills both columns, and the
// departures come from EvaluationParameters.
TEST_F(AircraftList, TheCurrentGearSwapsTheAxesAndKeepsTheDefaultGridRule) {
    CurrentGearRecord& g = state->CurrentGear;
    g.AircraftName = "Gear";
    g.GrossWeight = 123456.78;
    g.NMainGears = 3.5;  // halves to even: 4
    g.PcntOnMainGears = 93.5;
    g.TirePressure = 201.25;
    g.ContactArea = 222;
    g.NTires = 2;
    g.WheelX[1] = 10;  // longitudinal
    g.WheelY[1] = -1.5f;
    g.WheelX[2] = 20;
    g.WheelY[2] = 1.5f;
    g.XGridOrigin = 1;
    g.XGridMax = 2;
    g.XGridPoints = 7.5;  // halves to even: 8
    g.YGridOrigin = 3;
    g.YGridMax = 4;
    g.YGridPoints = 6.5;  // 6
    state->EvaluationParameters.AnnualDepartures = 4321;

    // The grid the entry had before decides. Counts of 10 and 8 let the gear's 7.5 and 6.5 in, as
    // 8 and 6; a 0 on either axis leaves the entry with 0 and 0.
    const struct {
        double xBefore, yBefore, x, y;
    } cases[] = {{10, 8, 8, 6}, {0, 8, 0, 0}, {10, 0, 0, 0}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        ACWAircraftRecord before;
        before.XGridPoints = c.xBefore;
        before.YGridPoints = c.yBefore;
        const ACWAircraftRecord e = EntryFromCurrentGear(*state, before);
        EXPECT_EQ(e.XGridPoints, c.x) << c.xBefore << " " << c.yBefore;
        EXPECT_EQ(e.YGridPoints, c.y) << c.xBefore << " " << c.yBefore;
        EXPECT_EQ(e.ACName, "Gear");
        EXPECT_EQ(e.GrossWeight, 123456.78);
        EXPECT_EQ(e.NMainGears, 4);
        EXPECT_EQ(e.PcntOnMainGears[1], 93.5);
        EXPECT_EQ(e.PcntOnMainGears[2], 93.5);
        EXPECT_EQ(e.TirePressure, 201.25);
        EXPECT_EQ(e.ContactArea, 222);
        EXPECT_EQ(e.AnnualDepartures, 4321);
        EXPECT_EQ(e.NTires, 2);
        EXPECT_EQ(e.TY[2], 20);
        EXPECT_EQ(e.TX[2], 1.5);
        EXPECT_EQ(e.XGridOrigin, 1);
        EXPECT_EQ(e.YGridMax, 4);
    }
    g.NTires = 25;
    EXPECT_THROW(EntryFromCurrentGear(*state, ACWAircraftRecord()), RuntimeError);
}

TEST_F(AircraftList, TheScratchBlockEndsAtSlot512) {
    // The last slot used is libraryCount + count: 206 + 306 = 512 fits, 206 + 307 and 500 + 13
    // give 513 and do not. An empty block fits even behind a full library.
    const struct {
        Integer libraryCount;
        Long count;
        bool fits;
    } cases[] = {{206, 306, true}, {206, 307, false}, {512, 0, true}, {500, 13, false}};
    for (const auto& c : cases) {
        lib.LibraryCount = c.libraryCount;
        EXPECT_EQ(ScratchBlockFits(lib, c.count), c.fits) << c.libraryCount << " " << c.count;
    }
}

TEST_F(AircraftList, TheGroupIsWrittenAlsoWhileTheEditorIsOpen) {
    ScratchFolder folder("library");
    ScriptedDialogs dialogs;
    LibraryFilesState& files = state->LibraryFiles;
    files.ExternalAircraftFolder = folder.Folder();
    files.ExternalAircraftFileName = "Lib";
    files.AircraftWindowOpen = true;
    // The editor's scratch entry sits in slot 2, just past LibraryCount, so the write must stop at
    // the group's end and leave it out.
    files.ACWStart = 2;
    files.ACWCount = 1;
    lib.LibACName[2] = "Scratch";
    lib.LibNTires[2] = 0;
    EXPECT_TRUE(WriteExternalGroupFile(*state, dialogs));
    EXPECT_TRUE(files.AircraftWindowOpen);
    const std::string text = folder.Read("Lib.Ext");
    // The line breaks on both sides require the name to stand on a line of its own.
    EXPECT_NE(text.find("\r\nSlot One\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Scratch"), std::string::npos);
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace torvel
