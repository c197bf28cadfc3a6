// Editing the wheels with the mouse: the nearest wheel and the tenths of a drag, moving,
// adding and removing wheels by pressing, moving and releasing the mouse in the picture, the
// exclusive-or outline, the right-button copy and the gear that takes no further wheel.
#include "ui/wheel_editing.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "gui/image_probe.h"
#include "gui/screenshots.h"
#include "gui/wheel_fixture.h"

namespace torvel {
namespace {

using testing::kNarrowRow;
using testing::kSingleRow;
using testing::kTandemRow;
using testing::kWideRow;
using testing::RgbAt;
using testing::SaveScreenshot;
using testing::WheelEditingTest;

constexpr QRgb kBackground = 0xFFFFC0;  // &HC0FFFF as red, green, blue

TEST(NearestWheelTest, NearestFirstOfEqualsAndNoWheels) {
    // Wheels (X, Y): 1 (0, 0), 2 (10, 0), 3 (0, 10), 4 (10, 10).
    Array1<Single, 0, kMaxGearTires> x, y;
    x[2] = 10;
    y[3] = 10;
    x[4] = 10;
    y[4] = 10;
    struct Case {
        Integer n;
        double a, b;  // a along X, b along Y
        Integer wheel;
        double distance;
    };
    const Case cases[] = {
        {4, 1, 2, 1, std::sqrt(5.0)},   // plainly nearest to wheel 1
        {4, 13, 14, 4, 5},              // 3-4-5 from wheel 4
        {4, 5, 0, 1, 5},                // wheels 1 and 2 equally near: the first
        {4, 10, 5, 2, 5},               // wheels 2 and 4
        {4, 5, 5, 1, std::sqrt(50.0)},  // all four
        {0, 5, 5, 7, 1e20},             // no wheels: the index stays
    };
    for (const Case& c : cases) {
        Integer index = 7;
        Double distance = 0;
        FindNearestWheel(x, y, c.n, c.a, c.b, distance, index);
        EXPECT_EQ(index, c.wheel) << c.a << ", " << c.b;
        EXPECT_DOUBLE_EQ(distance, c.distance) << c.a << ", " << c.b;
    }
}

TEST(NearestWheelTest, TenthsAtOrBelowAndNearest) {
    const double below[][2] = {{-12.34, -12.4}, {12.34, 12.3}, {2.3, 2.3},
                               {-2.3, -2.3},    {0.05, 0},     {-0.05, -0.1}};
    for (const auto& [v, tenth] : below) EXPECT_DOUBLE_EQ(TenthAtOrBelow(v), tenth) << v;
    // Halves go to the even tenth, on the decimal value.
    const double nearest[][2] = {
        {-12.34, -12.3}, {12.36, 12.4}, {0.25, 0.2}, {0.35, 0.4}, {-0.15, -0.2}};
    for (const auto& [v, tenth] : nearest) EXPECT_DOUBLE_EQ(NearestTenth(v), tenth) << v;
}

// Pressing, moving and releasing need the pointer within a tenth's reach: at the pixel
// nearest a place the handlers see that place within half a pixel.
class MouseEditingTest : public WheelEditingTest {
protected:
    void SetUp() override {
        WheelEditingTest::SetUp();
        Load(kNarrowRow);
        ASSERT_LT(PixelSize(), 0.08);
        SetResults();
    }
    // Results and a ratio that the edits must clear or recompute.
    void SetResults() {
        state->PavementResults.FlexibleACNResult[1] = 30;
        state->PavementResults.RigidACNResult[4] = 40;
        gear->FillOutputGrid();
        state->EvaluationParameters.FlexiblePassToCoverage = 0;
    }
    // The narrow dual as the library has it, after the question whether to keep the edited one.
    void Reload() {
        dialogs.AnswerMessage(kMsgNo);
        Load(kTandemRow);
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().title, "Save Current Data?");
        dialogs.shown.clear();
        Load(kNarrowRow);
        SetResults();
    }
    void ExpectCleared() {
        EXPECT_EQ(state->PavementResults.FlexibleACNResult[1], 0);
        EXPECT_EQ(state->PavementResults.RigidACNResult[4], 0);
        EXPECT_EQ(gear->grdOutput.TextMatrix(1, 3), "");
        EXPECT_EQ(gear->grdOutput.TextMatrix(4, 6), "");
        EXPECT_GT(state->EvaluationParameters.FlexiblePassToCoverage, 0);
        EXPECT_EQ(state->Ui.WheelEditCommand, 0);
        EXPECT_EQ(state->Ui.LastWheelAction, 0);
        EXPECT_TRUE(state->GearModified);
    }
    QRgb PixelAt(double x, double y) {
        const PictureScale& m = gear->picGear.Mapping();
        return RgbAt(gear->picGear.Image(), m.PixelColumn(x), m.PixelRow(y));
    }
};

TEST_F(MouseEditingTest, MovingAWheelStoresTheOutlinesLastPlace) {
    struct Case {
        const char* name;
        bool moved;
        float lateral, longitudinal;  // where wheel 2 lands [in]
    };
    // Pressed at (7.05, 2.05), nearest to wheel 2 at (10, 0): a still pointer drops the
    // outline at the tenths at or below the press, a moved one at the last place, (4, -3).
    const Case cases[] = {{"still", false, 7.0f, 2.0f}, {"moved", true, 4.0f, -3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.moved) Reload();
        Click(gear->cmdMoveWheel);
        EXPECT_EQ(state->Ui.WheelEditCommand, 1);
        EXPECT_EQ(PixelAt(10, 0), 0x000000u);
        Press(7.05, 2.05);
        EXPECT_TRUE(state->Ui.WheelDragging);
        EXPECT_EQ(state->Ui.PickedWheel, 2);
        EXPECT_EQ(state->Ui.SelectedWheel, 2);
        EXPECT_EQ(state->Ui.SelectedWheelY, 10);
        EXPECT_EQ(state->Ui.SelectedWheelX, 0);
        EXPECT_EQ(PixelAt(10, 0), kBackground);  // the picked disc is erased
        if (c.moved) {
            MoveTo(6, 1);
            MoveTo(4, -3);
        }
        Release(c.moved ? 4 : 7.05, c.moved ? -3 : 2.05);
        EXPECT_FALSE(state->Ui.WheelDragging);
        EXPECT_EQ(Gear().NTires, 2);
        EXPECT_EQ(Gear().WheelY[2], c.lateral);
        EXPECT_EQ(Gear().WheelX[2], c.longitudinal);
        EXPECT_EQ(Gear().WheelY[1], -10);
        EXPECT_EQ(Gear().WheelX[1], 0);
        ExpectCleared();
        EXPECT_EQ(PixelAt(c.lateral, c.longitudinal), 0x000000u);  // drawn anew there
    }
}

TEST_F(MouseEditingTest, AddingAppendsTheNewWheel) {
    Click(gear->cmdAddWheel);
    EXPECT_EQ(state->Ui.WheelEditCommand, 2);
    EXPECT_TRUE(state->GearModified);
    Press(0.05, 8.05);
    Release(0.05, 8.05);
    ASSERT_EQ(Gear().NTires, 3);
    EXPECT_EQ(state->Ui.PickedWheel, 3);
    EXPECT_EQ(Gear().WheelY[3], 0.0f);
    EXPECT_EQ(Gear().WheelX[3], 8.0f);
    EXPECT_EQ(Gear().WheelY[1], -10);
    EXPECT_EQ(Gear().WheelY[2], 10);
    ExpectCleared();
}

// The outline starts at the tenth at or below the press and follows the pointer rounded to
// the nearest tenth; the read-outs show the pointer the same way.
TEST_F(MouseEditingTest, OutlineStartsAtTheTenthBelowAndFollowsTheNearestTenth) {
    Click(gear->cmdAddWheel);
    Press(-12.34, 5.05);
    EXPECT_EQ(state->Ui.DragWheelY, -12.4f);
    EXPECT_EQ(state->Ui.DragWheelX, 5.0f);
    MoveTo(-12.3, 6);
    EXPECT_EQ(state->Ui.DragWheelY, -12.3f);
    EXPECT_EQ(state->Ui.DragWheelX, 6.0f);
    EXPECT_EQ(gear->lblXcoord.Caption(), "  X = 6.0 in");
    EXPECT_EQ(gear->lblYcoord.Caption(), "  Y = -12.3 in");
    SaveScreenshot(gear->window.Widget(), "wheel_drag");
    Release(-12.3, 6);
    EXPECT_EQ(Gear().WheelY[3], -12.3f);
    EXPECT_EQ(Gear().WheelX[3], 6.0f);

    // The handlers themselves, at -12.34 in exactly.
    Click(gear->cmdAddWheel);
    gear->picGear_MouseDown(kLeftButton, 0, -12.34, -0.05);
    EXPECT_EQ(state->Ui.DragWheelY, -12.4f);
    EXPECT_EQ(state->Ui.DragWheelX, -0.1f);
    gear->picGear_MouseMove(kLeftButton, 0, -12.34, -0.05);
    EXPECT_EQ(state->Ui.DragWheelY, -12.3f);
    EXPECT_EQ(state->Ui.DragWheelX, -0.0f);
    gear->picGear_MouseUp(kLeftButton, 0, -12.34, -0.05);
    EXPECT_EQ(Gear().NTires, 4);

    // Metric read-outs: 0.25 in goes to 0.2 in, 5.08 mm; 0.35 in to 0.4 in, 10.16 mm.
    Click(gear->chkUnitsConversion);
    gear->picGear_MouseMove(0, 0, 0.35, 0.25);
    EXPECT_EQ(gear->lblXcoord.Caption(), "  X = 5.1 mm");
    EXPECT_EQ(gear->lblYcoord.Caption(), "  Y = 10.2 mm");
}

TEST_F(MouseEditingTest, TheFirstOfTwoEquallyNearWheelsIsPicked) {
    // A wheel added onto wheel 2 (10, 0) lies as near to any pointer as wheel 2 does.
    Click(gear->cmdAddWheel);
    Press(10.05, 0.05);
    Release(10.05, 0.05);
    ASSERT_EQ(Gear().NTires, 3);
    ASSERT_EQ(Gear().WheelY[3], Gear().WheelY[2]);
    ASSERT_EQ(Gear().WheelX[3], Gear().WheelX[2]);
    Click(gear->cmdSelectWheel);
    Press(9, 1);
    Release(9, 1);
    EXPECT_EQ(state->Ui.PickedWheel, 2);
    EXPECT_EQ(state->Ui.SelectedWheel, 2);
    EXPECT_EQ(state->RigidReferenceWheel, 2);
}

TEST_F(WheelEditingTest, RemovingAWheelClosesTheGap) {
    // The tandem's wheels (lateral, longitudinal): (-14, 0), (14, 0), (-14, 50), (14, 50).
    Load(kTandemRow);
    state->PavementResults.RigidACNResult[2] = 50;
    Click(gear->cmdRemoveWheel);
    EXPECT_EQ(state->Ui.WheelEditCommand, 3);
    EXPECT_TRUE(state->GearModified);
    Press(12, 2);
    Release(12, 2);
    ASSERT_EQ(Gear().NTires, 3);
    const float expected[][2] = {{-14, 0}, {-14, 50}, {14, 50}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Gear().WheelY[i], expected[i - 1][0]) << i;
        EXPECT_EQ(Gear().WheelX[i], expected[i - 1][1]) << i;
    }
    EXPECT_EQ(state->Ui.PickedWheel, 2);
    EXPECT_EQ(state->Ui.WheelEditCommand, 0);
    EXPECT_EQ(state->PavementResults.RigidACNResult[2], 0);
    EXPECT_EQ(gear->grdParms.TextMatrix(state->Ui.RowNTires, 1), "3");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(WheelEditingTest, TheOnlyWheelCannotBeRemoved) {
    Load(kSingleRow);
    dialogs.ExpectMessages(1);
    Click(gear->cmdRemoveWheel);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "The gear has only one wheel.\r\nThe wheel cannot be removed.");
    EXPECT_EQ(dialogs.shown[0].title, "Removing a Wheel");
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OK);
    EXPECT_EQ(state->Ui.WheelEditCommand, 0);
    EXPECT_TRUE(state->GearModified);  // marked before the count is looked at
    Press(0, 0);
    Release(0, 0);
    EXPECT_EQ(Gear().NTires, 1);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

// Drawn twice, the outline takes itself off: the picture with the outline at its start is the
// same after the outline has been dragged away and back, and away from it nothing changed.
TEST_F(MouseEditingTest, TheOutlineLeavesThePictureAsItWas) {
    Click(gear->cmdAddWheel);
    const QImage before = Image();
    Press(0.05, 8.05);
    const QImage atStart = Image();
    // Every pixel of the outline is flipped: the picture XOR white.
    int flipped = 0;
    for (int row = 0; row < before.height(); ++row) {
        for (int col = 0; col < before.width(); ++col) {
            const QRgb was = RgbAt(before, col, row);
            const QRgb now = RgbAt(atStart, col, row);
            if (now == was) continue;
            ++flipped;
            ASSERT_EQ(now, was ^ 0xFFFFFFu) << col << ", " << row;
        }
    }
    // A circle of 2.75 in about (0.0, 8.0): a closed line at least twice its width long, and
    // as wide as the circle.
    const PictureScale& m = gear->picGear.Mapping();
    const double diameter = m.PixelsOfWidth(2 * 2.75);
    EXPECT_GT(flipped, 2 * diameter);
    const testing::ColourSpread ring =
        testing::FindColour(atStart, atStart.rect(), kBackground ^ 0xFFFFFFu);
    EXPECT_NEAR(ring.minCol, m.PixelX(-2.75), 2);
    EXPECT_NEAR(ring.maxCol, m.PixelX(2.75), 2);
    EXPECT_NEAR(ring.minRow, m.PixelY(8 + 2.75), 2);
    EXPECT_NEAR(ring.maxRow, m.PixelY(8 - 2.75), 2);

    MoveTo(-6, -8);
    const QImage away = Image();
    // Around the start nothing of the outline is left.
    const QRect start(QPoint(m.PixelColumn(-3.5), m.PixelRow(11.5)),
                      QPoint(m.PixelColumn(3.5), m.PixelRow(4.5)));
    EXPECT_EQ(away.copy(start), before.copy(start));
    EXPECT_NE(away, before);
    MoveTo(0, 8);
    EXPECT_EQ(Image(), atStart);
    Release(0, 8);
}

TEST_F(MouseEditingTest, TheRightButtonCopiesThePictureAndKeepsTheCommand) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    Click(gear->cmdMoveWheel);
    clipboard->clear();
    Press(-10, 5, Qt::RightButton);
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), Image());
    EXPECT_FALSE(state->Ui.WheelDragging);
    clipboard->clear();
    Release(-10, 5, Qt::RightButton);
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), Image());
    EXPECT_EQ(state->Ui.WheelEditCommand, 1);
    // Still armed: the next left press and release move wheel 1.
    Press(-10.05, 5.05);
    Release(-10.05, 5.05);
    EXPECT_EQ(Gear().WheelY[1], -10.1f);
    EXPECT_EQ(Gear().WheelX[1], 5.0f);
}

TEST_F(WheelEditingTest, AFullGearTakesNoFurtherWheel) {
    Load(kWideRow);
    ASSERT_EQ(Gear().NTires, 24);
    for (int k = 0; k < 32; ++k) {
        const double lateral = -45 + 30 * (k % 4);
        const double longitudinal = 10 + 25 * (k / 4);
        Click(gear->cmdAddWheel);
        Press(lateral, longitudinal);
        Release(lateral, longitudinal);
    }
    ASSERT_EQ(Gear().NTires, kMaxGearTires);
    const CurrentGearRecord full = Gear();
    const QImage picture = Image();
    dialogs.ExpectMessages(1);
    Click(gear->cmdAddWheel);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "The gear has 56 wheels, the most it can hold.\r\nNo wheel can be added.");
    EXPECT_EQ(dialogs.shown[0].title, "Adding a Wheel");
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OK);
    EXPECT_EQ(state->Ui.WheelEditCommand, 0);
    Press(0, 100);
    Release(0, 100);
    EXPECT_EQ(Gear().NTires, kMaxGearTires);
    EXPECT_TRUE(Gear().WheelX == full.WheelX && Gear().WheelY == full.WheelY);
    EXPECT_EQ(Image(), picture);
}

}  // namespace
}  // namespace torvel
