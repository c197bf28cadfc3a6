/*
 * Exercises the copying between the current gear and the numbered slots of the aircraft library in
 * both directions, and the insertion of the gear as a new external aircraft. The fixture builds
 * one program state with two filled slots and an empty external group behind them. The tests then
 * load, store or insert on that state and read back slots, counters and recorded message boxes.
 * Loading and storing exchange the two tire axes, and ACN mode decides which extra fields take
 * part. Inserting follows the rules of the store, so its tests also show what stays untouched when
 * the gear cannot be stored.
 */
#include <gtest/gtest.h>

#include "library/aircraft_library.h"
#include "library/library_fixture.h"

namespace torvel {
namespace {

using testing::ScriptedDialogs;

// Slots 1 and 2 in a built-in group, the external group from slot 3 on.
class CurrentGear : public ::testing::Test {
protected:
    // GroupStart[2] = 3 with LibraryCount = 2 makes the external group empty: its first slot lies
    // one past the last used one, so a first insertion has to land in slot 3.
    void SetUp() override {
        lib.GroupCount = 2;
        lib.ExternalGroup = 2;
        lib.GroupStart[1] = 1;
        lib.GroupStart[2] = 3;
        lib.LibraryCount = 2;
        Entry(1, "Built-in", 100000.5f);
        Entry(2, "Second", 200000);
    }
    // Neighbouring fields get different numbers so that a swapped pair shows up, such as 94
    // against 95 percent. LibraryCount is left alone: a test that fills slot 3 must raise it
    // itself, or the slot does not belong to the external group.
    void Entry(int i, const std::string& name, Single weight) {
        lib.LibACName[i] = name;
        lib.LibGrossWeight[i] = weight;
        lib.LibNMainGears[i] = 2;
        lib.LibPcntOnMainGears(i, 1) = 94;
        lib.LibPcntOnMainGears(i, 2) = 95;
        lib.LibTirePressure[i] = 150;
        lib.LibContactArea[i] = 160;
        lib.LibNTires[i] = 2;
        lib.LibTX(i, 1) = -13;  // transverse
        lib.LibTY(i, 1) = 0;
        lib.LibTX(i, 2) = 13;
        lib.LibTY(i, 2) = 40;  // longitudinal
        lib.LibXGridOrigin[i] = -5;
        lib.LibXGridMax[i] = 45;
        lib.LibXGridPoints[i] = 10;
        lib.LibYGridOrigin[i] = -20;
        lib.LibYGridMax[i] = 20;
        lib.LibYGridPoints[i] = 8;
        lib.LibAnnualDepartures[i] = 3000;
    }
    // A gear unlike slot 1 in every stored field.
    void EditGear() {
        gear.AircraftName = "Edited";
        // This weight has no exact 32-bit form, so the slot that receives it is compared with the
        // float literal 123456.78f and not with the double.
        gear.GrossWeight = 123456.78;
        gear.NMainGears = 4;
        gear.PcntOnMainGears = 93.5;
        gear.TirePressure = 201.25;
        gear.ContactArea = 222;
        gear.NTires = 3;
        // Wheels are numbered from 1, as in the library's tire tables. Wheel 2 gets 20 along and
        // -3 across, so an exchange of the axes cannot go unnoticed.
        for (int n = 1; n <= 3; ++n) {
            gear.WheelX[n] = 10.0f * n;  // longitudinal
            gear.WheelY[n] = -1.5f * n;  // lateral
        }
        gear.XGridOrigin = 1;
        gear.XGridMax = 2;
        gear.XGridPoints = 7.5;
        gear.YGridOrigin = 3;
        gear.YGridMax = 4;
        gear.YGridPoints = 6.5;
        state->EvaluationParameters.AnnualDepartures = 4321;
    }

    // Must stay the first member: lib and gear are references into this object and are bound in
    // declaration order. Replacing the object in a test would leave both dangling.
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    AircraftLibraryRecord& lib = state->AircraftLibrary;
    CurrentGearRecord& gear = state->CurrentGear;
    ScriptedDialogs dialogs;
};

// Tire 2 of the slot has LibTX 13 and LibTY 40 and arrives as WheelX 40 and WheelY 13. Of the two
// stored percentages the load takes the first, 94.
TEST_F(CurrentGear, LoadSwapsTheAxes) {
    // Neither 77 nor 9 occurs in slot 1, so finding them after the load proves that these two
    // fields were not copied.
    gear.ContactArea = 77;
    gear.CurrentLibIndex = 9;
    LoadCurrentGearFromLibrary(*state, 1);
    EXPECT_EQ(gear.AircraftName, "Built-in");
    EXPECT_EQ(gear.GrossWeight, 100000.5);
    EXPECT_EQ(gear.NMainGears, 2);
    EXPECT_EQ(gear.PcntOnMainGears, 94);
    EXPECT_EQ(gear.TirePressure, 150);
    ASSERT_EQ(gear.NTires, 2);
    EXPECT_EQ(gear.WheelX[1], 0.0f);
    EXPECT_EQ(gear.WheelY[1], -13.0f);
    EXPECT_EQ(gear.WheelX[2], 40.0f);
    EXPECT_EQ(gear.WheelY[2], 13.0f);
    EXPECT_EQ(gear.XGridOrigin, -5);
    EXPECT_EQ(gear.XGridMax, 45);
    EXPECT_EQ(gear.XGridPoints, 10);
    EXPECT_EQ(gear.YGridOrigin, -20);
    EXPECT_EQ(gear.YGridMax, 20);
    EXPECT_EQ(gear.YGridPoints, 8);
    // Not part of the plain copy.
    EXPECT_EQ(gear.ContactArea, 77);
    EXPECT_EQ(gear.CurrentLibIndex, 9);
}

// Each mode sets one of the two traffic values and must leave the other: ACN mode sets Coverages
// to a fixed 10000, the other mode takes the slot's 3000 departures.
TEST_F(CurrentGear, LoadSetsCoveragesInACNModeAndDeparturesOtherwise) {
    state->EvaluationParameters.AnnualDepartures = 55;
    state->EvaluationParameters.Coverages = 66;
    state->ComputationModes.ACNMode = true;
    LoadCurrentGearFromLibrary(*state, 1);
    EXPECT_EQ(state->EvaluationParameters.Coverages, 10000);
    EXPECT_EQ(state->EvaluationParameters.AnnualDepartures, 55);

    // The first load has changed Coverages to 10000. Without this reset the second load could not
    // show that it leaves the value alone.
    state->EvaluationParameters.Coverages = 66;
    state->ComputationModes.ACNMode = false;
    LoadCurrentGearFromLibrary(*state, 1);
    EXPECT_EQ(state->EvaluationParameters.Coverages, 66);
    EXPECT_EQ(state->EvaluationParameters.AnnualDepartures, 3000);
}

// The gear has a single percentage while the slot has two columns. Outside ACN mode it goes into
// both, so 94 and 95 both become 93.5.
TEST_F(CurrentGear, StoreOutsideACNModeWritesEveryField) {
    EditGear();
    ASSERT_TRUE(StoreCurrentGearInLibrary(*state, dialogs, 1));
    EXPECT_EQ(lib.LibACName[1], "Edited");
    EXPECT_EQ(lib.LibGrossWeight[1], 123456.78f);
    EXPECT_EQ(lib.LibNMainGears[1], 4.0f);
    EXPECT_EQ(lib.LibPcntOnMainGears(1, 1), 93.5f);
    EXPECT_EQ(lib.LibPcntOnMainGears(1, 2), 93.5f);
    EXPECT_EQ(lib.LibTirePressure[1], 201.25f);
    EXPECT_EQ(lib.LibContactArea[1], 222);
    EXPECT_EQ(lib.LibAnnualDepartures[1], 4321);
    ASSERT_EQ(lib.LibNTires[1], 3);
    // The inverse of the exchange made by the load: WheelX goes to LibTY and WheelY to LibTX.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(lib.LibTY(1, n), 10.0f * n) << n;
        EXPECT_EQ(lib.LibTX(1, n), -1.5f * n) << n;
    }
    // Both stored counts were nonzero: the edited grid, counts to the nearest (halves even).
    EXPECT_EQ(lib.LibXGridOrigin[1], 1);
    EXPECT_EQ(lib.LibXGridMax[1], 2);
    EXPECT_EQ(lib.LibXGridPoints[1], 8);
    EXPECT_EQ(lib.LibYGridOrigin[1], 3);
    EXPECT_EQ(lib.LibYGridMax[1], 4);
    EXPECT_EQ(lib.LibYGridPoints[1], 6);
    EXPECT_TRUE(dialogs.shown.empty());
}

// In ACN mode the first percentage column follows the gear, but the second keeps 95, the area
// stays 160 although the gear has 222, and the departures stay 3000 although 4321 is set.
TEST_F(CurrentGear, StoreInACNModeKeepsDesignPercentAreaAndDepartures) {
    EditGear();
    state->ComputationModes.ACNMode = true;
    ASSERT_TRUE(StoreCurrentGearInLibrary(*state, dialogs, 1));
    EXPECT_EQ(lib.LibPcntOnMainGears(1, 1), 93.5f);
    EXPECT_EQ(lib.LibTirePressure[1], 201.25f);
    EXPECT_EQ(lib.LibPcntOnMainGears(1, 2), 95.0f);
    EXPECT_EQ(lib.LibContactArea[1], 160);
    EXPECT_EQ(lib.LibAnnualDepartures[1], 3000);
    EXPECT_EQ(lib.LibGrossWeight[1], 123456.78f);
    EXPECT_EQ(lib.LibNTires[1], 3);
}

// One zero among the two stored counts is enough: with 12 and 0 in the slot, both counts end as 0
// even though the gear asks for 7.5 and 6.5.
TEST_F(CurrentGear, StoreKeepsASlotWithoutAGridOnTheDefaultGrid) {
    const std::pair<double, double> storedCounts[] = {{12, 0}, {0, 5}, {0, 0}};
    for (const auto& [x, y] : storedCounts) {
        SCOPED_TRACE(std::to_string(x) + " " + std::to_string(y));
        // Set anew in each round, because the previous store has left zeros in both counts.
        lib.LibXGridPoints[1] = x;
        lib.LibYGridPoints[1] = y;
        EditGear();
        ASSERT_TRUE(StoreCurrentGearInLibrary(*state, dialogs, 1));
        EXPECT_EQ(lib.LibXGridPoints[1], 0);
        EXPECT_EQ(lib.LibYGridPoints[1], 0);
        // Origins and limits are still taken from the gear; the rule for the default grid concerns
        // the counts alone.
        EXPECT_EQ(lib.LibXGridOrigin[1], 1);
        EXPECT_EQ(lib.LibYGridMax[1], 4);
    }
}

TEST_F(CurrentGear, StoreRefusesMoreThan24Wheels) {
    EditGear();
    gear.NTires = 25;
    dialogs.ExpectMessages(1);
    EXPECT_FALSE(StoreCurrentGearInLibrary(*state, dialogs, 1));
    // Name and tire count are still those from Entry, so the wheel check comes before either is
    // written.
    EXPECT_EQ(lib.LibACName[1], "Built-in");
    EXPECT_EQ(lib.LibNTires[1], 2);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].title, "Too Many Wheels");
    EXPECT_EQ(dialogs.Messages()[0].text,
              "The current gear has 25 wheels.\r\n"
              "An aircraft in the library can have at most 24 wheels.\r\n\r\n"
              "The library data have not been changed.");

    // 24 is the largest count accepted: the same gear with one wheel fewer is stored.
    gear.NTires = 24;
    EXPECT_TRUE(StoreCurrentGearInLibrary(*state, dialogs, 1));
    EXPECT_EQ(lib.LibNTires[1], 24);
}

TEST_F(CurrentGear, InsertIntoAnEmptyExternalGroup) {
    LoadCurrentGearFromLibrary(*state, 1);
    ASSERT_TRUE(InsertCurrentAircraft(*state, dialogs, "New"));
    EXPECT_EQ(lib.LibraryCount, 3);
    // The group keeps its start while LibraryCount grows from 2 to 3, so the new aircraft is the
    // group's first and only one.
    EXPECT_EQ(lib.GroupStart[2], 3);
    EXPECT_EQ(lib.LibACName[3], "New");
    EXPECT_EQ(lib.LibGrossWeight[3], 100000.5f);
    EXPECT_EQ(lib.LibTX(3, 2), 13.0f);
    EXPECT_EQ(lib.LibTY(3, 2), 40.0f);
    EXPECT_EQ(state->LibraryFiles.SlotToSelect, 3);
    EXPECT_EQ(gear.AircraftName, "New");
    EXPECT_EQ(lib.LibACName[1], "Built-in");  // the source entry keeps its values
}

// New aircraft go to the head of the external group and push the others up. "Old external" moves
// from slot 3 to 4 and then to 5, and the first "Twin" from 3 to 4. Equal names are allowed.
TEST_F(CurrentGear, InsertTwiceUnderOneNamePutsTheNewerFirst) {
    Entry(3, "Old external", 50000);
    lib.LibraryCount = 3;
    LoadCurrentGearFromLibrary(*state, 1);
    ASSERT_TRUE(InsertCurrentAircraft(*state, dialogs, "Twin"));
    // With equal names, the weight is what tells the newer entry from the older one.
    gear.GrossWeight = 111111;
    ASSERT_TRUE(InsertCurrentAircraft(*state, dialogs, "Twin"));
    EXPECT_EQ(lib.LibraryCount, 5);
    EXPECT_EQ(lib.LibACName[3], "Twin");
    EXPECT_EQ(lib.LibGrossWeight[3], 111111.0f);
    EXPECT_EQ(lib.LibACName[4], "Twin");
    EXPECT_EQ(lib.LibGrossWeight[4], 100000.5f);
    EXPECT_EQ(lib.LibACName[5], "Old external");
    EXPECT_EQ(lib.LibGrossWeight[5], 50000.0f);
    EXPECT_EQ(lib.LibTY(5, 2), 40.0f);
    EXPECT_EQ(lib.LibAnnualDepartures[5], 3000);
    EXPECT_EQ(state->LibraryFiles.SlotToSelect, 3);
}

// The grid test of the store reads the counts of the aircraft that stood at the head before.
TEST_F(CurrentGear, InsertTakesTheGridRuleFromTheFormerHead) {
    // Entry gives slot 3 the counts 10 and 8, and clearing the first puts it on the default grid.
    // The new aircraft then gets 0 and 0 despite the gear's 7.5 and 6.5, while the old one carries
    // its own 0 and 8 to slot 4.
    Entry(3, "Old external", 50000);
    lib.LibraryCount = 3;
    lib.LibXGridPoints[3] = 0;
    EditGear();
    ASSERT_TRUE(InsertCurrentAircraft(*state, dialogs, "New"));
    EXPECT_EQ(lib.LibXGridPoints[3], 0);
    EXPECT_EQ(lib.LibYGridPoints[3], 0);
    EXPECT_EQ(lib.LibXGridPoints[4], 0);
    EXPECT_EQ(lib.LibYGridPoints[4], 8);
}

TEST_F(CurrentGear, InsertRefusesPastSlot512) {
    lib.LibraryCount = 512;
    lib.LibACName[512] = "Last";
    LoadCurrentGearFromLibrary(*state, 1);
    dialogs.ExpectMessages(1);
    EXPECT_FALSE(InsertCurrentAircraft(*state, dialogs, "One too many"));
    EXPECT_EQ(lib.LibraryCount, 512);
    // The first external slot is still unnamed, so the refusal comes before any slot is moved or
    // filled.
    EXPECT_EQ(lib.LibACName[3], "");
    EXPECT_EQ(lib.LibACName[512], "Last");
    EXPECT_EQ(state->LibraryFiles.SlotToSelect, 0);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].title, "Adding an Aircraft");
    EXPECT_EQ(dialogs.Messages()[0].text,
              "The maximum number of aircraft allowed is 512.\r\nThe library is full.\r\n\r\n"
              "The aircraft has not been added.");

    // Slot 512 now lies beyond the count, so its old name "Last" may be overwritten when the group
    // moves up by one.
    lib.LibraryCount = 511;
    EXPECT_TRUE(InsertCurrentAircraft(*state, dialogs, "Fits"));
    EXPECT_EQ(lib.LibraryCount, 512);
    EXPECT_EQ(lib.LibACName[512], "");  // slot 511 moved up
}

// The gear keeps the name "Edited", so the check comes before the new name is taken over. The box
// ends with another sentence than the one shown by a plain store.
TEST_F(CurrentGear, InsertRefusesAGearOfMoreThan24Wheels) {
    EditGear();
    gear.NTires = 30;
    dialogs.ExpectMessages(1);
    EXPECT_FALSE(InsertCurrentAircraft(*state, dialogs, "Wide"));
    EXPECT_EQ(lib.LibraryCount, 2);
    EXPECT_EQ(gear.AircraftName, "Edited");
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text,
              "The current gear has 30 wheels.\r\n"
              "An aircraft in the library can have at most 24 wheels.\r\n\r\n"
              "The aircraft has not been added.");
}

TEST_F(CurrentGear, InsertThatCannotStoreLeavesTheGroupAsItWas) {
    Entry(3, "Old external", 50000);
    lib.LibraryCount = 3;
    EditGear();
    // Entry gave slot 3 nonzero grid counts, so the edited count is really converted and
    // overflows. After the exception the old aircraft must be back at the head, with count and
    // selection unchanged.
    gear.XGridPoints = 1e6;  // beyond a 16-bit count
    EXPECT_THROW(InsertCurrentAircraft(*state, dialogs, "New"), RuntimeError);
    EXPECT_EQ(lib.LibraryCount, 3);
    EXPECT_EQ(lib.LibACName[3], "Old external");
    EXPECT_EQ(state->LibraryFiles.SlotToSelect, 0);
}

}  // namespace
}  // namespace torvel
