#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "library/builtin_aircraft.h"
#include "model/program_state.h"

namespace torvel {
namespace {

// Every spacing nonzero, so that what each letter clears and keeps shows. The fractions and
// spacings are exact in 32 bits: TT 21 puts the dual tires at -10.5 and 10.5, and the
// fractions 0.375 and 0.25 give the percents 37.5, 75 or 150 and 25, 50 or 100.
void BaseRow(AircraftLibraryRecord& lib, int i, const char* letter) {
    lib.LibGearLetter[i] = letter;
    lib.LibFracOnGear(i, 1) = 0.375f;
    lib.LibFracOnGear(i, 2) = 0.25f;
    lib.LibTT[i] = 21;
    lib.LibTS[i] = 100;
    lib.LibTG[i] = 50;
    lib.LibB[i] = 40;
    lib.LibTandemFront[i] = 30;
    lib.LibTandemRear[i] = 35;
    // What a row of a letter without a rule gives; it must stand for those letters.
    lib.LibNTires[i] = 3;
    lib.LibTX(i, 1) = 1;
    lib.LibTY(i, 1) = 2;
    lib.LibTX(i, 2) = 3;
    lib.LibTY(i, 2) = 4;
    lib.LibTX(i, 3) = 5;
    lib.LibTY(i, 3) = 6;
    lib.LibNMainGears[i] = 3;
    lib.LibPcntOnMainGears(i, 1) = 91;
    lib.LibPcntOnMainGears(i, 2) = 92;
    // Grid, alpha and departures the generator resets; the Y grid it leaves alone.
    lib.LibXGridOrigin[i] = -7;
    lib.LibXGridMax[i] = 7;
    lib.LibXGridPoints[i] = 9;
    lib.LibYGridPoints[i] = 5;
    lib.LibAlpha[i] = 1.5;
    lib.LibAnnualDepartures[i] = 3000;
}

struct LetterCase {
    const char* letter;
    std::vector<std::pair<float, float>> tires;  // (TX, TY)
    float mainGears, pcnt1, pcnt2;
    float ts, tg, b;  // after the generator; TT always stays
};

const std::vector<std::pair<float, float>> kGiven = {{1, 2}, {3, 4}, {5, 6}};
const std::vector<std::pair<float, float>> kTwoAxles = {
    {-10.5f, 0}, {10.5f, 0}, {-10.5f, 40}, {10.5f, 40}};

const LetterCase kLetters[] = {
    {"A", {{0, 0}}, 1, 37.5f, 25, 0, 0, 0},
    {"B", {{0, 0}}, 2, 75, 50, 0, 0, 0},
    {"D", {{-10.5f, 0}, {10.5f, 0}}, 2, 75, 50, 100, 0, 0},
    {"F", kTwoAxles, 2, 75, 50, 100, 50, 40},
    {"H", kTwoAxles, 2, 75, 50, 100, 0, 40},
    {"J", kTwoAxles, 4, 150, 100, 100, 50, 40},
    {"N",
     {{-10.5f, -30}, {10.5f, -30}, {-10.5f, 0}, {10.5f, 0}, {-10.5f, 35}, {10.5f, 35}},
     2,
     75,
     50,
     100,
     50,
     40},
    {"Z", kGiven, 3, 91, 92, 100, 50, 40},
    {"E", kGiven, 3, 91, 92, 100, 50, 40},
    // Letters are compared exactly.
    {"d", kGiven, 3, 91, 92, 100, 50, 40},
    {"", kGiven, 3, 91, 92, 100, 50, 40},
};

TEST(GenerateGears, EachLetterGetsItsTiresGearsPercentsAndSpacings) {
    auto state = std::make_unique<ProgramState>();
    AircraftLibraryRecord& lib = state->AircraftLibrary;
    int slot = 0;
    for (const LetterCase& c : kLetters) BaseRow(lib, ++slot, c.letter);
    lib.LibraryCount = static_cast<Integer>(slot);
    BaseRow(lib, slot + 1, "D");  // past LibraryCount: untouched

    GenerateGears(lib);

    slot = 0;
    for (const LetterCase& c : kLetters) {
        const int i = ++slot;
        SCOPED_TRACE(std::string("letter \"") + c.letter + "\"");
        ASSERT_EQ(lib.LibNTires[i], static_cast<int>(c.tires.size()));
        for (int n = 1; n <= lib.LibNTires[i]; ++n) {
            EXPECT_EQ(lib.LibTX(i, n), c.tires[static_cast<std::size_t>(n - 1)].first) << n;
            EXPECT_EQ(lib.LibTY(i, n), c.tires[static_cast<std::size_t>(n - 1)].second) << n;
        }
        EXPECT_EQ(lib.LibNMainGears[i], c.mainGears);
        EXPECT_EQ(lib.LibPcntOnMainGears(i, 1), c.pcnt1);
        EXPECT_EQ(lib.LibPcntOnMainGears(i, 2), c.pcnt2);
        EXPECT_EQ(lib.LibTT[i], 21.0f);
        EXPECT_EQ(lib.LibTS[i], c.ts);
        EXPECT_EQ(lib.LibTG[i], c.tg);
        EXPECT_EQ(lib.LibB[i], c.b);
        EXPECT_EQ(lib.LibTandemFront[i], 30.0f);
        EXPECT_EQ(lib.LibTandemRear[i], 35.0f);
        EXPECT_EQ(lib.LibXGridOrigin[i], 0);
        EXPECT_EQ(lib.LibXGridMax[i], 0);
        EXPECT_EQ(lib.LibXGridPoints[i], 0);
        EXPECT_EQ(lib.LibYGridPoints[i], 5);
        EXPECT_EQ(lib.LibAlpha[i], 0);
        EXPECT_EQ(lib.LibAnnualDepartures[i], 1200);
    }
    EXPECT_EQ(lib.LibNTires[slot + 1], 3);
    EXPECT_EQ(lib.LibAnnualDepartures[slot + 1], 3000);
}

}  // namespace
}  // namespace torvel
