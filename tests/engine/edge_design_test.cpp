/*
 * Checks how a gear is sorted for the edge-stress method and how that method's input record is
 * then filled. Loaded builds a program state whose current gear and library entry hold the same
 * wheels, and the tests then disturb one side or the other. GearDiffersFromLibrary compares the
 * two, ClassifyEdgeGear sets UseH51 and may rewrite the entry's letter, spacings and tires, and
 * FillH51Input reads that flag, the letter and the entry to lay out the wheels. Because
 * classification writes to the entry it compares with, the order of calls matters, and two tests
 * chain the calls to cover it. The last test covers the coverage factor on its own.
 */
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_gear.h"
#include "engine/edge_stress.h"

namespace torvel {
namespace {

// The group passed to ClassifyEdgeGear matters: an unedited "D" entry of the built-in group keeps
// its letter, while a symmetric gear of the external group is classified from its wheel positions.
constexpr int kSlot = 7;
constexpr int kBuiltInGroup = 2;
constexpr int kExternalGroup = 8;

using Wheels = testing::TestWheels;

// The current gear loaded from slot kSlot, whose entry holds the same wheels.
std::unique_ptr<ProgramState> Loaded(const Wheels& wheels, const std::string& letter,
                                     Integer symmetry) {
    auto state = std::make_unique<ProgramState>();
    AircraftLibraryRecord& lib = state->AircraftLibrary;
    lib.GroupName[kBuiltInGroup] = "Generic";
    lib.GroupName[kExternalGroup] = "External Library";
    lib.LibGearLetter[kSlot] = letter;
    CurrentGearRecord& gear = state->CurrentGear;
    gear.CurrentLibIndex = kSlot;
    gear.GearSymmetry = symmetry;
    // Both sides come from one wheel list, so a fresh state counts as unmodified. The entry stores
    // the axes swapped: WheelY -17 becomes LibTX -17.
    testing::SetWheels(gear, wheels);
    testing::SetLibraryWheels(lib, kSlot, wheels);
    return state;
}

TEST(GearDiffersFromLibrary, ComparesCountAndEveryWheel) {
    auto state = Loaded({{0, -17}, {0, 17}}, "D", 1);
    EXPECT_FALSE(GearDiffersFromLibrary(*state));
    state->CurrentGear.WheelY[2] = 17.25f;
    EXPECT_TRUE(GearDiffersFromLibrary(*state));
    state->CurrentGear.WheelY[2] = 17;
    // The comparison has no tolerance: a millionth of an inch is already a difference. Each edit
    // is undone before the next, so every expectation tests one cause.
    state->CurrentGear.WheelX[1] = 1e-6f;
    EXPECT_TRUE(GearDiffersFromLibrary(*state));
    state->CurrentGear.WheelX[1] = 0;
    state->AircraftLibrary.LibNTires[kSlot] = 3;
    EXPECT_TRUE(GearDiffersFromLibrary(*state));
}

TEST(GearDiffersFromLibrary, AGearOfMoreWheelsThanAnEntryHoldsDiffers) {
    Wheels wheels;
    for (int i = 0; i < 24; ++i) wheels.push_back({static_cast<float>(i), 0});
    auto state = Loaded(wheels, "", 2);
    // Only the count is raised, after loading 24 wheels, so that the set-up writes no 25th wheel
    // into the entry.
    state->CurrentGear.NTires = 25;
    EXPECT_TRUE(GearDiffersFromLibrary(*state));
}

// One gear and what classification must leave behind. An empty optional means that the entry's
// value must stay untouched.
struct ClassCase {
    const char* name;
    Wheels wheels;
    std::string letter;  // of the entry before
    // The cases classify a gear as standard only with 1 here; those with 2 or 3 come out
    // nonstandard and keep their entry.
    Integer symmetry;
    int group;
    bool edited;  // a wheel moved after the load (changed in the gear, not the entry)
    bool useH51;
    std::string letterAfter;
    std::optional<float> tt = std::nullopt;  // the entry's values after, when rewritten
    std::optional<float> b = std::nullopt;
    std::optional<std::vector<float>> tx234 = std::nullopt;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClassCase; without it a failure would print the raw bytes.
void PrintTo(const ClassCase& c, std::ostream* os) {
    *os << c.name;
}

class ClassifyTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ClassifyTest, SetsUseH51AndTheEntry) {
    const ClassCase& c = GetParam();
    auto state = Loaded(c.wheels, c.letter, c.symmetry);
    AircraftLibraryRecord& lib = state->AircraftLibrary;
    // Marker values that no case expects as a result, so an entry left alone can be told from a
    // rewritten one.
    lib.LibTT[kSlot] = 99;
    lib.LibB[kSlot] = 98;
    if (c.edited) state->CurrentGear.WheelY[1] += 0.5f;
    // Starts from the opposite of the expected flag, so a classification that never sets it fails.
    state->EdgeStress.UseH51 = !c.useH51;

    ClassifyEdgeGear(*state, c.group);

    EXPECT_EQ(state->EdgeStress.UseH51, c.useH51);
    EXPECT_EQ(state->GearModified, c.edited);
    EXPECT_EQ(lib.LibGearLetter[kSlot], c.letterAfter);
    EXPECT_EQ(lib.LibTT[kSlot], c.tt.value_or(99));
    EXPECT_EQ(lib.LibB[kSlot], c.b.value_or(98));
    // tx234 starts at tire 2, hence the shift by 2.
    if (c.tx234) {
        for (int i = 2; i <= 4; ++i) EXPECT_EQ(lib.LibTX(kSlot, i), (*c.tx234)[i - 2]) << i;
    }
}

// Each pair is WheelX, along the gear, then WheelY, across it; the dual is 34 in wide.
const Wheels kDual = {{0, -17}, {0, 17}};
const Wheels kAbreast = {{0, -40}, {0, -10}, {0, 10}, {0, 40}};
const Wheels kSquare = {{-25, -15}, {-25, 15}, {25, -15}, {25, 15}};
const Wheels kInLine = {{0, 0}, {50, 0}, {100, 0}, {150, 0}};
// Three rows at -50, 0, 50; wheel 1 in an outer row or in the middle row.
const Wheels kSixOuterFirst = {{-50, -15}, {-50, 15}, {0, -15}, {0, 15}, {50, -15}, {50, 15}};
// The same six positions as above in another order. The cases expect a B of 25 here and 50 there,
// so the result depends on which wheel comes first.
const Wheels kSixMiddleFirst = {{0, -15}, {0, 15}, {-50, -15}, {-50, 15}, {50, -15}, {50, 15}};

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Gears, ClassifyTest,
    ::testing::Values(
        ClassCase{"UneditedDualTakenAsIs", kDual, "D", 1, kBuiltInGroup, false, true, "D"},
        ClassCase{"EditedAsymmetricIsNonstandard", kDual, "D", 3, kBuiltInGroup, true, false, "D"},
        // Wheel 1 moved by 0.5 in laterally: dY = 33.5 > dX.
        ClassCase{"EditedSymmetricDualIsClassified", kDual, "D", 1, kBuiltInGroup, true, true, "D",
                  33.5f},
        ClassCase{
            "ExternalTandemBecomesE", {{-30, 0}, {30, 0}}, "", 1, kExternalGroup, false, true, "E"},
        ClassCase{"ExternalAsymmetricPair", kDual, "D", 2, kExternalGroup, false, false, "D"},
        ClassCase{"FourAbreastBecomesY", kAbreast, "", 1, kExternalGroup, false, true, "Y", 80.0f,
                  0.0f, std::vector<float>{-10, 10, 40}},
        ClassCase{"SquareBecomesF", kSquare, "", 1, kExternalGroup, false, true, "F", 30.0f, 50.0f},
        ClassCase{"FourInLineIsNonstandard", kInLine, "F", 1, kExternalGroup, false, false, "",
                  0.0f, 150.0f},
        ClassCase{"FourAsymmetric", kSquare, "F", 2, kExternalGroup, false, false, "F"},
        ClassCase{"SixOuterFirst", kSixOuterFirst, "", 1, kExternalGroup, false, true, "N", 30.0f,
                  50.0f},
        ClassCase{"SixMiddleFirst", kSixMiddleFirst, "", 1, kExternalGroup, false, true, "N", 30.0f,
                  25.0f},
        // "N" is not among the letters taken as they stand.
        ClassCase{"BuiltInNIsClassified", kSixOuterFirst, "N", 1, kBuiltInGroup, false, true, "N",
                  30.0f, 50.0f},
        ClassCase{"SixInOneRowIsNonstandard",
                  {{0, -50}, {0, -30}, {0, -10}, {0, 10}, {0, 30}, {0, 50}},
                  "",
                  1,
                  kExternalGroup,
                  false,
                  false,
                  "",
                  60.0f,
                  0.0f},
        ClassCase{"UnknownLetterEightWheels",
                  {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {9, 0}, {9, 1}, {9, 2}, {9, 3}},
                  "K",
                  1,
                  kBuiltInGroup,
                  false,
                  false,
                  "K"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClassifyEdgeGear, TheRewrittenEntryIsWhatLaterRunsCompareWith) {
    // Outer pair 85 apart, inner pair 20: the entry's tires 2 to 4 become -10, 10, 42.5, so
    // tire 4 no longer matches the gear and the next run finds the gear modified.
    auto state = Loaded({{0, -45}, {0, -10}, {0, 10}, {0, 40}}, "", 1);
    // The gear is compared before the entry is rewritten, so this first run still reports it
    // unmodified.
    ClassifyEdgeGear(*state, kExternalGroup);
    EXPECT_EQ(state->AircraftLibrary.LibTX(kSlot, 4), 42.5f);
    EXPECT_FALSE(state->GearModified);
    // Now tire 4 is 40 in the gear and 42.5 in the entry. The gear counts as modified and is
    // classified again, even in the built-in group.
    ClassifyEdgeGear(*state, kBuiltInGroup);
    EXPECT_TRUE(state->GearModified);
    EXPECT_TRUE(state->EdgeStress.UseH51);
}

// Runs both steps in order, with the flag of the first passed to the second. SA is the gap between
// the inner wheels, -10 to 10, and SB the gap from an inner to an outer one, 10 to 40.
TEST(ClassifyEdgeGear, FourAbreastIsAYGearOfSpacings20And30) {
    auto state = Loaded(kAbreast, "", 1);
    state->CurrentGear.PcntOnMainGears = 100;
    state->CurrentGear.NMainGears = 1;
    ClassifyEdgeGear(*state, kExternalGroup);
    H51Input rec;
    FillH51Input(*state, 12, state->EdgeStress.UseH51, rec);
    EXPECT_EQ(rec.XNA, 2);
    EXPECT_EQ(rec.XNB, 2);
    EXPECT_EQ(rec.SA, 20);
    EXPECT_EQ(rec.SB, 30);
}

struct FillCase {
    const char* letter;
    double xna, xnb, xnc, xnd, sa, sb, sc, sd;
};

class FillH51InputTest : public ::testing::TestWithParam<FillCase> {};

// D, F, H, J and N take their spacings from the entry's LibTT and LibB, while Y, X and E take them
// from its tire positions. For X, SC is 80 - 20 = 60.
TEST_P(FillH51InputTest, LayoutByGearLetter) {
    const FillCase& c = GetParam();
    // Entry: dual 34, tandem 56; tires 1 to 5 of a double dual tandem (TX -40 -10 10 40 ...,
    // TY 20 ... 80).
    auto state = Loaded({{20, -40}, {20, -10}, {20, 10}, {20, 40}, {80, -40}}, c.letter, 1);
    AircraftLibraryRecord& lib = state->AircraftLibrary;
    lib.LibTT[kSlot] = 34;
    lib.LibB[kSlot] = 56;
    lib.LibTY(kSlot, 2) = -12;  // for "E": |TY2 - TY1| = 32
    CurrentGearRecord& gear = state->CurrentGear;
    gear.GrossWeight = 400000;
    gear.PcntOnMainGears = 95;
    gear.NMainGears = 2;
    gear.TirePressure = 200;
    state->EvaluationParameters.SubgradeK = 150;

    H51Input rec;
    // The 7s show which layout fields a letter leaves alone; the nonzero angles show that GAMMA
    // and DELTA are reset.
    rec.XNA = rec.XNB = rec.XNC = rec.XND = 7;
    rec.SA = rec.SB = rec.SC = rec.SD = 7;
    rec.GAMMA = 90;
    rec.DELTA = 5;
    FillH51Input(*state, 14.5, true, rec);

    EXPECT_EQ(rec.H, 14.5);
    EXPECT_EQ(rec.K, 150);
    EXPECT_EQ(rec.P, 200);
    EXPECT_EQ(rec.GAMMA, 0);
    EXPECT_EQ(rec.DELTA, 0);
    EXPECT_EQ(rec.NGAMMA, 2);
    // The load on one main gear: 400000 lb x 95 % / 2 gears.
    EXPECT_NEAR(rec.G, 190000, 1e-9);
    EXPECT_EQ(rec.XNA, c.xna);
    EXPECT_EQ(rec.XNB, c.xnb);
    EXPECT_EQ(rec.XNC, c.xnc);
    EXPECT_EQ(rec.XND, c.xnd);
    EXPECT_EQ(rec.SA, c.sa);
    EXPECT_EQ(rec.SB, c.sb);
    EXPECT_EQ(rec.SC, c.sc);
    EXPECT_EQ(rec.SD, c.sd);
}

// Letters are case-sensitive: "d" is not "D".
INSTANTIATE_TEST_SUITE_P(
    Letters, FillH51InputTest,
    ::testing::Values(
        FillCase{"A", 1, 1, 1, 1, 0, 0, 0, 0}, FillCase{"B", 1, 1, 1, 1, 0, 0, 0, 0},
        FillCase{"D", 2, 1, 1, 1, 34, 0, 0, 0}, FillCase{"Y", 2, 2, 1, 1, 20, 30, 0, 0},
        FillCase{"E", 1, 1, 2, 1, 0, 0, 32, 0}, FillCase{"F", 2, 1, 2, 1, 34, 0, 56, 0},
        FillCase{"H", 2, 1, 2, 1, 34, 0, 56, 0}, FillCase{"J", 2, 1, 2, 1, 34, 0, 56, 0},
        FillCase{"X", 2, 2, 2, 1, 20, 30, 60, 0}, FillCase{"N", 2, 1, 3, 1, 34, 0, 56, 0},
        // Any other letter leaves the layout alone.
        FillCase{"K", 7, 7, 7, 7, 7, 7, 7, 7}, FillCase{"d", 7, 7, 7, 7, 7, 7, 7, 7}));

// Thickness, subgrade and pressure are still filled in, but the load G keeps its earlier value
// like the layout.
TEST(FillH51Input, NonstandardGearSetsOneAngleAndLeavesTheLayout) {
    auto state = Loaded(kDual, "D", 1);
    state->EvaluationParameters.SubgradeK = 80;
    state->CurrentGear.TirePressure = 120;
    H51Input rec;
    rec.G = 5;
    rec.XNA = 3;
    rec.SA = 9;
    FillH51Input(*state, 10, false, rec);
    EXPECT_EQ(rec.NGAMMA, 1);
    EXPECT_EQ(rec.H, 10);
    EXPECT_EQ(rec.K, 80);
    EXPECT_EQ(rec.P, 120);
    EXPECT_EQ(rec.G, 5);
    EXPECT_EQ(rec.XNA, 3);
    EXPECT_EQ(rec.SA, 9);
}

// The factor is 1 at 5000 coverages and its slope differs on either side: ten times the coverages
// adds 0.15603, a tenth takes off 0.07058. Zero coverages must raise a RuntimeError, not return an
// infinite value.
TEST(EdgeCoverageFactor, ClosedForm) {
    EXPECT_EQ(EdgeCoverageFactor(5000), 1);
    EXPECT_NEAR(EdgeCoverageFactor(50000), 1.15603, 1e-12);
    EXPECT_NEAR(EdgeCoverageFactor(500), 0.92942, 1e-12);
    EXPECT_THROW(EdgeCoverageFactor(0), RuntimeError);
}

}  // namespace
}  // namespace torvel
