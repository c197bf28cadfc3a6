#include "ui/alpha_curves.h"
#include "ui/controls/window.h"

#include <gtest/gtest.h>

#include "gui/image_probe.h"

namespace torvel {
namespace {

using testing::CountColour;
using testing::CountOther;

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;

struct YieldCounter : NullEngineHost {
    void YieldNow() override { ++yields; }
    int yields = 0;
};

// A borderless 500 x 400 pixel picture in twips: the plot box spans columns 55 to 450 and rows
// 40 (alpha 1.4) to 356 (alpha 0); one decade of coverages is 65.83 px, alpha a lies at row
// 356 - 225.71 a.
class AlphaCurvesTest : public ::testing::Test {
protected:
    void SetUp() override {
        pic.SetBorder(false);
        pic.Cls();
        pic.SetForeColor(0x0000FF);  // red
        GraphAlphaCurves(pic, host);
    }
    int Ink(int col, int row, int width, int height) const {
        return CountOther(pic.Image(), QRect(col, row, width, height), kWhite);
    }
    static double Column(double decades) { return 55 + decades * 395.0 / 6; }
    static double Row(double alpha) { return 356 - alpha * 316 / 1.4; }

    WindowSystem system;
    Window form{system};
    PictureBox pic{form, 0, 0, 7500, 6000};
    YieldCounter host;
};

TEST_F(AlphaCurvesTest, OneWheelCurveEndsHighestAtAMillionCoverages) {
    // Alpha 1.268264 at 10^6 coverages (row 69.7), just left of the last grid line.
    EXPECT_GT(CountColour(pic.Image(), QRect(446, 66, 3, 8), kBlack), 0);
    EXPECT_EQ(Ink(446, 52, 3, 12), 0);  // no curve above the one-wheel curve
}

TEST_F(AlphaCurvesTest, TwentyFourWheelCurveIsLowestAtAHundredThousand) {
    const int col = static_cast<int>(Column(5)) + 2;
    const int row = static_cast<int>(Row(0.648421));  // 209.6
    EXPECT_GT(CountColour(pic.Image(), QRect(col, row - 3, 2, 7), kBlack), 0);
    EXPECT_EQ(Ink(col, row + 5, 2, 5), 0);  // nothing between it and the 0.6 grid line
}

TEST_F(AlphaCurvesTest, AxesGridAndTitlesAreDrawnInBlackAndTheColourComesBack) {
    EXPECT_EQ(pic.ForeColor(), 0x0000FFu);
    EXPECT_EQ(CountColour(pic.Image(), pic.Image().rect(), 0xFF0000), 0);
    EXPECT_EQ(CountColour(pic.Image(), QRect(55, 45, 1, 300), kBlack), 300);   // alpha axis
    EXPECT_EQ(CountColour(pic.Image(), QRect(60, 356, 380, 1), kBlack), 380);  // coverage axis
    EXPECT_EQ(CountColour(pic.Image(), QRect(100, 130, 1, 1), kBlack), 1);     // the 1.0 line
    // The grid lines reach 0.01 of the height (4 px) below the axis; their labels under them.
    EXPECT_EQ(CountColour(pic.Image(), QRect(120, 357, 1, 3), kBlack), 3);
    EXPECT_GT(Ink(115, 361, 12, 13), 5);    // "1"
    EXPECT_GT(Ink(200, 373, 100, 14), 30);  // "log10 (Coverages)"
    // Alpha labels right-aligned before the tick ends at column 51, the axis name left of them.
    EXPECT_GT(Ink(30, 34, 21, 13), 5);   // "1.4"
    EXPECT_GT(Ink(0, 160, 22, 70), 30);  // "A", "L", "P", "H", "A"
    // Two title lines centred over the box (middle at column 252.5), above its top edge.
    EXPECT_GT(Ink(150, 8, 205, 13), 50);
    EXPECT_GT(Ink(170, 21, 165, 13), 30);
    EXPECT_EQ(Ink(0, 8, 100, 26), 0);
    EXPECT_EQ(Ink(410, 8, 90, 26), 0);
}

TEST_F(AlphaCurvesTest, TheAlphaSearchLetsEventsRun) {
    EXPECT_GT(host.yields, 24 * 20);
}

}  // namespace
}  // namespace torvel
