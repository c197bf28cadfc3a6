/*
 * Builds the aircraft library once, with no external file present, and checks the result from
 * several sides. BuiltLibrary keeps that one state for its whole suite, and its tests only read it
 * through Lib(), so they can run in any order. Some tests compare chosen slots with tabulated
 * values; others walk all 206 slots and check the rules that tie fractions, percentages, contact
 * areas and grids together. ExpectShown does the comparing wherever the expected number is a
 * rounded, printed one. The last test stands apart: it fills a fresh state to check one group's
 * builder alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "library/aircraft_library.h"
#include "library/builtin_aircraft.h"
#include "library/library_fixture.h"

namespace torvel {
namespace {

using testing::ScratchFolder;
using testing::ScriptedDialogs;

// The library as start-up leaves it with no external library file.
class BuiltLibrary : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The file name is set but no such file is
    // written to the scratch folder, which leads to the one message counted below.
    static void SetUpTestSuite() {
        ScratchFolder folder{"library"};
        // release() hands the state over to the raw static pointer; TearDownTestSuite deletes it.
        state_ = std::make_unique<ProgramState>().release();
        state_->LibraryFiles.ProgramFolder = folder.Folder();
        state_->LibraryFiles.ExternalAircraftFolder = folder.Folder();
        state_->LibraryFiles.ExternalAircraftFileName = "TORVELaircraft";
        ScriptedDialogs dialogs;
        BuildAircraftLibrary(*state_, dialogs);
        // Only the count is kept, because the dialogs object ends with this function.
        messages_ = dialogs.Messages().size();
    }
    static void TearDownTestSuite() { delete state_; }

    // Const, so that no test can change the state the others share.
    static const AircraftLibraryRecord& Lib() { return state_->AircraftLibrary; }
    // Searches from slot 1 up and returns the first slot with exactly this name.
    static int SlotOf(const std::string& name) {
        for (int i = 1; i <= Lib().LibraryCount; ++i) {
            if (Lib().LibACName[i] == name) return i;
        }
        // Slots count from 1, so 0 means that no aircraft has the name.
        return 0;
    }

    static ProgramState* state_;
    static std::size_t messages_;
};

ProgramState* BuiltLibrary::state_ = nullptr;
std::size_t BuiltLibrary::messages_ = 0;

// Equal to the shown value: within half a unit of its last place, or the 32-bit precision.
void ExpectShown(double actual, double shown, int decimals, const std::string& what) {
    // The larger bound wins. For 0.4005 at 4 decimals it is the rounding, 0.00005. For a weight of
    // 568562.62 it is the relative part, about 0.068, since neighbouring singles of that size are
    // 0.0625 apart and the rounding bound alone would be too tight.
    const double tolerance = std::max(0.5 * std::pow(10.0, -decimals), std::abs(shown) * 1.2e-7);
    EXPECT_NEAR(actual, shown, tolerance) << what;
}

TEST_F(BuiltLibrary, HasEightGroupsAndTheExternalGroupIsEmpty) {
    EXPECT_EQ(Lib().LibraryCount, 206);
    EXPECT_EQ(Lib().GroupCount, 8);
    EXPECT_EQ(Lib().ExternalGroup, 8);
    // Each group ends one slot before the next one starts. The external group starts at 207, one
    // past the 206 aircraft, and so has no slots yet.
    const int starts[] = {1, 17, 57, 92, 103, 131, 200, 207};
    const char* names[] = {"Generic",          "Airbus",           "Boeing",   "McDonnell Douglas",
                           "Other Commercial", "General Aviation", "Military", "External Library"};
    for (int g = 1; g <= 8; ++g) {
        EXPECT_EQ(Lib().GroupStart[g], starts[g - 1]) << g;
        EXPECT_EQ(Lib().GroupName[g], names[g - 1]) << g;
    }
    // An empty group is one whose end lies before its start.
    EXPECT_GT(Lib().GroupStart[8], Lib().GroupEnd(8));
    EXPECT_EQ(messages_, 1u);  // the missing external file
}

TEST_F(BuiltLibrary, SlotsHoldTheListedNames) {
    // The first and the last slot of each of the seven filled groups. An aircraft added, dropped
    // or moved across a border shifts at least one of these names.
    const std::map<int, std::string> names = {{1, "SWL-50"},
                                              {16, "2D-400"},
                                              {17, "A300-B2 SB"},
                                              {56, "A380-800F WV002 Wing"},
                                              {57, "B707-320C"},
                                              {91, "B787-8 (Preliminary)"},
                                              {92, "DC3"},
                                              {102, "MD90-30 ER"},
                                              {103, "An-124"},
                                              {130, "VC10-1150"},
                                              {131, "Single Wheel 2"},
                                              {199, "SuperKingAir-B200"},
                                              {200, "C-5"},
                                              {206, "P-3"}};
    for (const auto& [slot, name] : names) EXPECT_EQ(Lib().LibACName[slot], name) << slot;
}

TEST_F(BuiltLibrary, GearLettersAndTheLargestGear) {
    std::map<std::string, int> letters;
    int largest = 0;
    std::string largestName;
    for (int i = 1; i <= 206; ++i) {
        ++letters[Lib().LibGearLetter[i]];
        // The strict comparison keeps the first of several equal gears, so the name found is that
        // of the lowest slot with 14 tires.
        if (Lib().LibNTires[i] > largest) {
            largest = Lib().LibNTires[i];
            largestName = Lib().LibACName[i];
        }
    }
    // The counts add up to 206, so every slot has one of these thirteen letters and none is blank.
    const std::map<std::string, int> expected = {
        {"D", 78}, {"B", 43}, {"F", 38}, {"Z", 19}, {"H", 7}, {"J", 6}, {"N", 5},
        {"A", 4},  {"E", 2},  {"K", 1},  {"M", 1},  {"X", 1}, {"Y", 1}};
    EXPECT_EQ(letters, expected);
    EXPECT_EQ(largest, 14);
    EXPECT_EQ(largestName, "An-225");
}

// One aircraft as it should stand after the build. fracAcn and pcnt1 belong to column 1 of the
// library's arrays, fracDesign and pcnt2 to column 2. The numbers are rounded as printed, so they
// are compared through ExpectShown and not for equality.
struct TellingRow {
    const char* name;
    int slot;
    double grossWeight, fracAcn, fracDesign, pressure;
    const char* letter;
    int id;
    double tt, ts, tg, b;
    std::vector<std::pair<double, double>> tires;  // (TX, TY)
    double mainGears, pcnt1, pcnt2, area;
};

// The telling rows, base data and the evaluation data after the build, as tabulated.
const std::vector<TellingRow>& TellingRows() {
    // Built on the first call and kept, so the returned reference stays valid. The areas follow
    // from the other columns: 2D-100 has 0.475 x 100000 / 120 / 4 = 98.96, and B747-400 has 0.2375
    // x 877000 / 200 / 4 = 260.36. Whoever changes a weight, pressure, design fraction or tire
    // count here has to work out the area again.
    static const std::vector<TellingRow> rows = {
        {"SWL-50", 1, 50000, 1, 1, 180, "A", 1, 0, 0, 0, 0, {{0, 0}}, 1, 100, 100, 277.78},
        {"S-30", 2, 30000, 0.475, 0.475, 75, "B", 2, 150, 0, 0, 0, {{0, 0}}, 2, 95, 95, 190},
        {"D-50",
         7,
         50000,
         0.475,
         0.475,
         80,
         "D",
         3,
         20,
         205,
         0,
         0,
         {{-10, 0}, {10, 0}},
         2,
         95,
         95,
         148.44},
        {"2D-100",
         12,
         100000,
         0.475,
         0.475,
         120,
         "F",
         3,
         20,
         230,
         0,
         45,
         {{-10, 0}, {10, 0}, {-10, 45}, {10, 45}},
         2,
         95,
         95,
         98.96},
        {"A340-200 std",
         41,
         568562.62,
         0.4005,
         0.39,
         191.4,
         "H",
         3,
         55,
         365.5,
         0,
         78,
         {{-27.5, 0}, {27.5, 0}, {-27.5, 78}, {27.5, 78}},
         2,
         80.1,
         78,
         289.63},
        {"B747-400",
         77,
         877000,
         0.2333,
         0.2375,
         200,
         "J",
         4,
         44,
         98,
         106,
         58,
         {{-22, 0}, {22, 0}, {-22, 58}, {22, 58}},
         4,
         93.32,
         95,
         260.36},
        {"B777-200LR",
         88,
         768800,
         0.4584,
         0.475,
         218,
         "N",
         3,
         55,
         404.5,
         0,
         0,
         {{-27.5, -58}, {27.5, -58}, {-27.5, 0}, {27.5, 0}, {-27.5, 57.2}, {27.5, 57.2}},
         2,
         91.68,
         95,
         279.19},
        {"A380-800 Basic1 Body",
         45,
         1234589,
         0.2854,
         0.285,
         218,
         "Z",
         3,
         55,
         365.5,
         0,
         78,
         {{-30.1, -66.9}, {30.1, -66.9}, {-30.5, 0}, {30.5, 0}, {-30.1, 66.9}, {30.1, 66.9}},
         2,
         57.078,
         57,
         269.00},
        {"DC3",
         92,
         25198.84,
         0.468,
         0.475,
         44.9617,
         "B",
         2,
         0,
         0,
         0,
         0,
         {{0, 0}},
         2,
         93.6,
         95,
         266.21},
        {"IL76T",
         123,
         376990.44,
         0.47,
         0.475,
         76.87,
         "X",
         6,
         0,
         0,
         0,
         0,
         {{-40.5512, 0},
          {-16.1417, 0},
          {16.1417, 0},
          {40.5512, 0},
          {-40.5512, 101.5748},
          {-16.1417, 101.5748},
          {16.1417, 101.5748},
          {40.5512, 101.5748}},
         2,
         94,
         95,
         291.19},
        {"IL86",
         124,
         466277.66,
         0.312,
         0.3167,
         127.6332,
         "Z",
         6,
         0,
         0,
         0,
         0,
         {{-24.6063, 0}, {-24.6063, 58.6614}, {24.6063, 58.6614}, {24.6063, 0}},
         3,
         93.6,
         95,
         289.22},
        {"L-100-20",
         125,
         155800.67,
         0.482,
         0.475,
         104.4272,
         "E",
         2,
         0,
         0,
         0,
         60.6,
         {{0, 0}, {0, 60.6299}},
         2,
         96.4,
         95,
         354.34},
        {"Trident 1E",
         127,
         134834.72,
         0.46,
         0.475,
         149.3889,
         "Y",
         6,
         0,
         0,
         0,
         0,
         {{-24.8032, 0}, {-12.2047, 0}, {12.2047, 0}, {24.8032, 0}},
         2,
         92,
         95,
         107.18},
        {"C-5",
         200,
         769000,
         0.475,
         0.475,
         106,
         "K",
         4,
         34,
         48,
         189.5,
         65,
         {{-60.5, 0},
          {-26.5, 0},
          {26.5, 0},
          {60.5, 0},
          {-24, 65},
          {24, 65},
          {-60.5, 220},
          {-26.5, 220},
          {26.5, 220},
          {60.5, 220},
          {-24, 285},
          {24, 285}},
         2,
         95,
         95,
         287.17},
        {"C-17A",
         201,
         585000,
         0.475,
         0.475,
         138,
         "M",
         3,
         41.5,
         214.06,
         0,
         97,
         {{-40.5512, 0},
          {0, 0},
          {42.5197, 9.8425},
          {-40.5512, 96.8504},
          {0, 96.8504},
          {42.5197, 106.6929}},
         2,
         95,
         95,
         335.60},
        {"Single Wheel 2", 131, 2000, 1, 1, 30, "A", 1, 0, 0, 0, 0, {{0, 0}}, 1, 100, 100, 66.67},
        {"Aztec-D", 147, 5200, 0.475, 0.475, 46, "B", 2, 136, 0, 0, 0, {{0, 0}}, 2, 95, 95, 53.70},
        {"SuperKingAir-B200",
         199,
         12590,
         0.475,
         0.475,
         98,
         "D",
         3,
         11.58,
         194.42,
         0,
         0,
         {{-5.79, 0}, {5.79, 0}},
         2,
         95,
         95,
         30.51},
    };
    return rows;
}

TEST_F(BuiltLibrary, TellingRowsHoldTheirBaseAndGeneratedData) {
    // Guards against a row lost from the table, which the loop below would not notice.
    ASSERT_EQ(TellingRows().size(), 18u);
    for (const TellingRow& r : TellingRows()) {
        SCOPED_TRACE(r.name);
        const int i = r.slot;
        EXPECT_EQ(Lib().LibACName[i], r.name);
        ExpectShown(Lib().LibGrossWeight[i], r.grossWeight, 4, "gross weight");
        ExpectShown(Lib().LibFracOnGear(i, 1), r.fracAcn, 4, "ACN fraction");
        ExpectShown(Lib().LibFracOnGear(i, 2), r.fracDesign, 4, "design fraction");
        ExpectShown(Lib().LibTirePressure[i], r.pressure, 4, "tire pressure");
        EXPECT_EQ(Lib().LibGearLetter[i], r.letter);
        EXPECT_EQ(Lib().LibGearIDNumber[i], r.id);
        ExpectShown(Lib().LibTT[i], r.tt, 4, "TT");
        ExpectShown(Lib().LibTS[i], r.ts, 4, "TS");
        ExpectShown(Lib().LibTG[i], r.tg, 4, "TG");
        ExpectShown(Lib().LibB[i], r.b, 4, "B");
        // Has to stop the test, not just report: the loop runs to the library's count, and a count
        // above the row's would read past the end of r.tires.
        ASSERT_EQ(Lib().LibNTires[i], static_cast<int>(r.tires.size()));
        for (int n = 1; n <= Lib().LibNTires[i]; ++n) {
            // The library counts tires from 1, the vector from 0.
            const auto& [tx, ty] = r.tires[static_cast<std::size_t>(n - 1)];
            ExpectShown(Lib().LibTX(i, n), tx, 4, "TX of tire " + std::to_string(n));
            ExpectShown(Lib().LibTY(i, n), ty, 4, "TY of tire " + std::to_string(n));
        }
        ExpectShown(Lib().LibNMainGears[i], r.mainGears, 4, "main gears");
        ExpectShown(Lib().LibPcntOnMainGears(i, 1), r.pcnt1, 4, "percent 1");
        ExpectShown(Lib().LibPcntOnMainGears(i, 2), r.pcnt2, 4, "percent 2");
        // The areas are tabulated to two decimals only, so the tolerance here is 0.005.
        ExpectShown(Lib().LibContactArea[i], r.area, 2, "contact area");
    }
}

// The axles lie at -58, 0 and 57.2, as in this aircraft's telling row, so the front and rear
// distances differ. That row has 0 for B, and the two distances are kept in fields of their own.
TEST_F(BuiltLibrary, SixWheelGearsOfTheB777HaveUnevenAxles) {
    const int i = SlotOf("B777-200LR");
    EXPECT_FLOAT_EQ(Lib().LibTandemFront[i], 58.0f);
    EXPECT_FLOAT_EQ(Lib().LibTandemRear[i], 57.2f);
}

TEST_F(BuiltLibrary, OnlyTheFirstA380RowKeepsSpacings) {
    for (int i = 45; i <= 56; ++i) {
        SCOPED_TRACE(Lib().LibACName[i]);
        const bool first = i == 45;
        // True for a row whose three spacings are all 0. Slot 45 has to fail this, but one spacing
        // other than 0 is enough for that; its exact values, 55, 365.5 and 78, are checked with
        // the telling rows.
        EXPECT_EQ(Lib().LibTT[i] == 0 && Lib().LibTS[i] == 0 && Lib().LibB[i] == 0, !first);
    }
}

// By the percent rule, 95 = 100 x 2 x 0.475 in the design column and 78 = 100 x 2 x 0.39 in the
// ACN column. The lower fraction therefore applies to the ACN column alone.
TEST_F(BuiltLibrary, KC10CarriesLessOnItsMainGearsForACN) {
    const int i = SlotOf("KC-10");
    EXPECT_EQ(Lib().LibGearLetter[i], "H");
    ExpectShown(Lib().LibPcntOnMainGears(i, 1), 78, 4, "percent 1");
    ExpectShown(Lib().LibPcntOnMainGears(i, 2), 95, 4, "percent 2");
}

// 0.95 divided among the main gears, less for aircraft with centre or body gears.
TEST_F(BuiltLibrary, DesignFractionsFollowTheMainGears) {
    // Listed by name because the gear letter does not settle it: KC-10 has the letter H like
    // A340-200 std, yet its design fraction is the usual 0.475.
    const std::set<std::string> centreGear = {"A340-200 std", "A340-200 opt", "A340-300 std",
                                              "A340-300 opt", "DC10-30/40",   "MD11ER"};
    int twoGears = 0;
    for (int i = 1; i <= 206; ++i) {
        const std::string& name = Lib().LibACName[i];
        const std::string& letter = Lib().LibGearLetter[i];
        double expected = 0.475;
        if (centreGear.count(name)) {
            expected = 0.39;
        } else if (name.rfind("A380-800", 0) == 0) {
            // Body and wing gears are separate rows that share one aircraft's load: 2 x 0.285 + 2
            // x 0.19 = 0.95.
            expected = name.find("Body") != std::string::npos ? 0.285 : 0.19;
        } else if (letter == "J") {
            // Four main gears share the load: 0.95 / 4.
            expected = 0.2375;
        } else if (name == "IL86") {
            // Three main gears, 0.95 / 3 = 0.3167. The test goes by name because the letter, Z, is
            // also that of an A380 row.
            expected = 0.95 / 3;
        } else if (letter == "A") {
            // The whole weight stands on a single gear, without the 0.95.
            expected = 1;
        } else {
            ++twoGears;
        }
        // The library keeps fractions in single precision, so the expected value is rounded the
        // same way before the comparison.
        EXPECT_FLOAT_EQ(Lib().LibFracOnGear(i, 2), static_cast<float>(expected)) << name;
    }
    // The other 29 are 6 with a centre gear, 12 A380 rows, 6 with the letter J, the IL86 and 4
    // with the letter A. An aircraft added to the library changes this number or one of those.
    EXPECT_EQ(twoGears, 177);
}

// The rule area = design fraction x weight / pressure / tires holds for every row but the
// eleven that give their own area. Five of those give the rule's area of their published
// weight and pressure, to one decimal:
//   B747-200B Combi Mixed  0.2375 x 836000 / 190 / 4 = 261.25
//   B747-SP                0.2375 x 703000 / 205 / 4 = 203.61
//   DC10-10                0.475 x 443000 / 195 / 4  = 269.78
//   DC10-30/40             0.39 x 555000 / 177 / 4   = 305.72
//   C-130                  0.475 x 175000 / 105 / 2  = 395.83
TEST_F(BuiltLibrary, ContactAreasAreGivenOrFromLoadAndPressure) {
    // These override the rule, so a new aircraft with an area of its own needs an entry here,
    // spelled exactly like its library name.
    const std::map<std::string, double> given = {
        {"A300-B2 SB", 207.47}, {"A300-B2 STD", 207.47},
        {"B747-100 SF", 245},   {"B747-200B Combi Mixed", 261.2},
        {"B747-SP", 203.6},     {"B757-200", 168.35},
        {"B767-200", 202.46},   {"DC10-10", 269.8},
        {"DC10-30/40", 305.7},  {"L-1011-1", 285},
        {"C-130", 395.8}};
    for (int i = 1; i <= 206; ++i) {
        const std::string& name = Lib().LibACName[i];
        // The cast makes the whole expression run in double precision. EXPECT_DOUBLE_EQ allows a
        // difference of only four units in the last place, which a product rounded to single
        // precision would exceed.
        const double rule = static_cast<double>(Lib().LibFracOnGear(i, 2)) *
                            Lib().LibGrossWeight[i] / Lib().LibTirePressure[i] / Lib().LibNTires[i];
        const auto it = given.find(name);
        EXPECT_DOUBLE_EQ(Lib().LibContactArea[i], it == given.end() ? rule : it->second) << name;
    }
}

// Given or generated, each percent is 100 x main gears x the fraction of its column.
TEST_F(BuiltLibrary, PercentsFollowTheFractionsOnEveryGear) {
    // The IL86 with its three gears shows both columns: 100 x 3 x 0.312 = 93.6 for ACN and 100 x 3
    // x 0.316667 = 95 for design. The margin of 0.005 absorbs the rounding of the stored singles.
    for (int i = 1; i <= 206; ++i) {
        for (int c = 1; c <= 2; ++c) {
            EXPECT_NEAR(Lib().LibPcntOnMainGears(i, c),
                        100.0 * Lib().LibNMainGears[i] * Lib().LibFracOnGear(i, c), 0.005)
                << Lib().LibACName[i] << " column " << c;
        }
    }
}

TEST_F(BuiltLibrary, GeneralAviationDesignFractionsEqualTheACNFractions) {
    // Slots 131 to 199 are the General Aviation group. The limits are fixed numbers and must move
    // with the group when aircraft are added before or in it.
    for (int i = 131; i <= 199; ++i) {
        EXPECT_EQ(Lib().LibFracOnGear(i, 2), Lib().LibFracOnGear(i, 1)) << Lib().LibACName[i];
        EXPECT_EQ(Lib().LibTG[i], 0.0f);
        EXPECT_EQ(Lib().LibB[i], 0.0f);
        // Of the four spacings, gears with this letter may have only TT set, as Aztec-D does with
        // 136.
        if (Lib().LibGearLetter[i] == "B") {
            EXPECT_EQ(Lib().LibTS[i], 0.0f);
        }
    }
}

// A point count of 0 on the axes stands for the default grid, so origin and maximum stay 0 too.
// Departures start at 1200 for every aircraft.
TEST_F(BuiltLibrary, EveryBuiltInAircraftStartsOnTheDefaultGrid) {
    for (int i = 1; i <= 206; ++i) {
        SCOPED_TRACE(Lib().LibACName[i]);
        EXPECT_EQ(Lib().LibAnnualDepartures[i], 1200);
        EXPECT_EQ(Lib().LibAlpha[i], 0);
        EXPECT_EQ(Lib().LibXGridOrigin[i], 0);
        EXPECT_EQ(Lib().LibXGridMax[i], 0);
        EXPECT_EQ(Lib().LibXGridPoints[i], 0);
        EXPECT_EQ(Lib().LibYGridPoints[i], 0);
    }
}

// Starting at 300, far from the group's usual 131, shows that the function takes its first slot
// from index and not from a fixed number.
TEST(AddGeneralAviationAircraft, FillsSixtyNineSlotsFromIndex) {
    auto state = std::make_unique<ProgramState>();
    Integer index = 300;
    AddGeneralAviationAircraft(state->AircraftLibrary, index);
    // index comes back as the next free slot: 300 + 69 = 369, with the last aircraft in 368. In
    // the full build the same step leads from 131 to 200, where the Military group starts.
    EXPECT_EQ(index, 369);
    EXPECT_EQ(state->AircraftLibrary.LibACName[300], "Single Wheel 2");
    EXPECT_EQ(state->AircraftLibrary.LibACName[368], "SuperKingAir-B200");
    // 0.475 x 12590 / 98 / 2, one tire of the dual gear.
    EXPECT_NEAR(state->AircraftLibrary.LibContactArea[368], 30.51, 0.005);
    // The slot that index now names has not been written.
    EXPECT_TRUE(state->AircraftLibrary.LibACName[369].empty());
}

}  // namespace
}  // namespace torvel
