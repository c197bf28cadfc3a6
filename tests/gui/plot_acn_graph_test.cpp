#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "gui/image_probe.h"
#include "model/program_state.h"
#include "support/runtime_error.h"
#include "ui/controls/window.h"
#include "ui/gear_plot.h"

namespace torvel {
namespace {

using testing::CountColour;
using testing::CountOther;
using testing::FindColour;
using testing::RgbAt;

constexpr QRgb kBackground = 0xFFFFC0;
constexpr QRgb kGrey = 0xC0C0C0;
constexpr QRgb kFlexible = 0xC44451;  // &H5144C4 as red, green, blue
constexpr QRgb kRigid = 0x3697C0;     // &HC09736

// A 500 x 400 pixel picture scaled 0 to 125 across and 100 (top) to 0 (bottom): 4 px a unit.
// The graph box then runs from x 13.75 to 112.5 (pixel columns 55 to 450) and from y 11 to 90
// (pixel rows 356 to 40); the categories D, C, B, A stand at 3, 6, 10 and 15 seventeenths of
// the box width: columns 124.7, 194.4, 287.4 and 403.5.
class ACNGraphTest : public ::testing::Test {
protected:
    static constexpr double kCategoryColumn[5] = {0, 124.71, 194.41, 287.35, 403.53};
    static constexpr double kBottomRow = 356;
    static constexpr double kTopRow = 40;

    void SetUp() override {
        pic.SetBorder(false);
        SetUpGearPicture(pic);
        pic.Scale(0, 100, 125, 0);
    }
    void Draw(std::array<double, 4> flexible, std::array<double, 4> rigid) {
        for (int row = 1; row <= 4; ++row) {
            state->PavementResults.FlexibleACNResult[row] = flexible[row - 1];
            state->PavementResults.RigidACNResult[row] = rigid[row - 1];
        }
        pic.Cls();
        GraphACN(*state, pic);
    }
    // Pixel row of an ACN when the axis runs to `top`.
    static double Row(double acn, double top) {
        return kBottomRow - acn * (kBottomRow - kTopRow) / top;
    }
    QRgb At(int col, int row) const { return RgbAt(pic.Image(), col, row); }
    const QImage& Image() const { return pic.Image(); }

    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    WindowSystem system;
    Window form{system};
    PictureBox pic{form, 0, 0, 7500, 6000};
};

TEST_F(ACNGraphTest, WithoutResultsShowsAxesLettersAndTenToAHundred) {
    Draw({0, 0, 0, 0}, {0, 0, 0, 0});
    EXPECT_EQ(At(55, 200), kGrey);   // vertical axis
    EXPECT_EQ(At(300, 356), kGrey);  // horizontal axis
    for (int k = 1; k <= 10; ++k) {
        const double row = Row(10 * k, 100);
        EXPECT_EQ(At(52, static_cast<int>(row)), kGrey) << "tick " << 10 * k;
        EXPECT_GT(CountOther(Image(), QRect(30, int(row) - 6, 20, 13), kBackground), 5) << 10 * k;
        if (k < 10) {
            EXPECT_EQ(At(52, static_cast<int>(row - 15)), kBackground);
        }
    }
    EXPECT_EQ(CountOther(Image(), QRect(0, 0, 56, 32), kBackground), 0);  // nothing beyond 100
    for (int row = 1; row <= 4; ++row) {
        const int col = static_cast<int>(kCategoryColumn[row]);
        EXPECT_EQ(At(col, 358), kGrey);  // tick below the axis
        EXPECT_GT(CountOther(Image(), QRect(col - 6, 361, 13, 13), kBackground), 5) << row;
    }
    EXPECT_GT(CountOther(Image(), QRect(150, 373, 200, 20), kBackground),
              50);  // "Subgrade Category"
    EXPECT_EQ(CountColour(Image(), Image().rect(), kFlexible), 0);
    EXPECT_EQ(CountColour(Image(), Image().rect(), kRigid), 0);
}

TEST_F(ACNGraphTest, AxisTitleStandsLetterOverLetterAroundTheMiddle) {
    Draw({0, 0, 0, 0}, {0, 0, 0, 0});
    // Middle of the axis at row 198; the letters left of the numbers (which end at column 50).
    const auto letters = FindColour(Image(), QRect(0, 150, 36, 100), kGrey);
    EXPECT_GT(letters.count, 30);
    EXPECT_LT(letters.minRow, 188);
    EXPECT_GT(letters.maxRow, 208);
    EXPECT_NEAR((letters.minRow + letters.maxRow) / 2.0, 198, 4);
}

TEST_F(ACNGraphTest, CurveStopsAtTheFirstZero) {
    Draw({45, 52, 60, 0}, {0, 0, 0, 0});
    // Scale to 70: the curve runs D (row 152.9), C (121.3), B (85.1).
    EXPECT_EQ(At(52, static_cast<int>(Row(70, 70))), kGrey);
    const int dc = static_cast<int>((kCategoryColumn[1] + kCategoryColumn[2]) / 2);
    const int cb = static_cast<int>((kCategoryColumn[2] + kCategoryColumn[3]) / 2);
    const double dcRow = (Row(45, 70) + Row(52, 70)) / 2;
    const double cbRow = (Row(52, 70) + Row(60, 70)) / 2;
    EXPECT_GT(CountColour(Image(), QRect(dc, int(dcRow) - 2, 1, 5), kFlexible), 0);
    EXPECT_GT(CountColour(Image(), QRect(cb, int(cbRow) - 2, 1, 5), kFlexible), 0);
    EXPECT_EQ(CountColour(Image(), QRect(290, 0, 210, 400), kFlexible), 0);  // nothing past B
    EXPECT_EQ(CountColour(Image(), Image().rect(), kRigid), 0);
}

TEST_F(ACNGraphTest, RigidCurveInItsOwnColour) {
    Draw({0, 0, 0, 0}, {20, 30, 40, 50});
    const int ba = static_cast<int>((kCategoryColumn[3] + kCategoryColumn[4]) / 2);
    const double baRow = (Row(40, 60) + Row(50, 60)) / 2;
    EXPECT_GT(CountColour(Image(), QRect(ba, int(baRow) - 2, 1, 5), kRigid), 0);
    EXPECT_EQ(CountColour(Image(), Image().rect(), kFlexible), 0);
}

TEST_F(ACNGraphTest, CurveLabelsBesideCategoryA) {
    struct Case {
        double flexibleA, rigidA;
        bool flexibleLabel, rigidLabel;
    };
    const Case cases[] = {
        {60, 30, true, true}, {30, 60, true, true}, {50, 49, true, true},   {49, 50, true, true},
        {50, 0, true, false}, {0, 50, false, true}, {40, 40, false, false},
    };
    const QRect labels(406, 0, 94, 400);
    for (const Case& c : cases) {
        Draw({40, 42, 44, c.flexibleA}, {35, 37, 39, c.rigidA});
        const auto f = FindColour(Image(), labels, kFlexible);
        const auto r = FindColour(Image(), labels, kRigid);
        SCOPED_TRACE(::testing::Message() << c.flexibleA << " / " << c.rigidA);
        EXPECT_EQ(f.count > 20, c.flexibleLabel);
        EXPECT_EQ(r.count > 20, c.rigidLabel);
        if (!(c.flexibleLabel && c.rigidLabel)) continue;
        // The higher value's label lies wholly above the other one.
        if (c.flexibleA > c.rigidA) {
            EXPECT_LT(f.maxRow, r.minRow);
        } else {
            EXPECT_LT(r.maxRow, f.minRow);
        }
        // Far apart, each label is centred on its value's height.
        if (std::abs(c.flexibleA - c.rigidA) > 10) {
            EXPECT_NEAR(f.meanRow, Row(c.flexibleA, 70), 4);
            EXPECT_NEAR(r.meanRow, Row(c.rigidA, 70), 4);
        }
    }
}

TEST_F(ACNGraphTest, HiddenGraphDrawsNothing) {
    state->Ui.HideACNGraph = true;
    Draw({45, 52, 60, 66}, {40, 48, 55, 64});
    EXPECT_EQ(CountColour(Image(), Image().rect(), kBackground), 500 * 400);
}

// An axis longer than the tick count can hold cannot be drawn; the picture's colour comes
// back as it was, so the next title is not drawn in the graph's grey.
TEST_F(ACNGraphTest, GraphThatCannotBeDrawnLeavesTheForegroundColour) {
    pic.SetForeColor(0x000080);
    EXPECT_THROW(Draw({400000, 0, 0, 0}, {0, 0, 0, 0}), RuntimeError);
    EXPECT_EQ(pic.ForeColor(), 0x000080u);
}

}  // namespace
}  // namespace torvel
