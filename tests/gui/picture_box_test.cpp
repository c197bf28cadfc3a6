#include "ui/controls/picture_box.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "gui/image_probe.h"
#include "support/runtime_error.h"
#include "ui/controls/window.h"

namespace torvel {
namespace {

struct MappingCase {
    PictureScale scale;
    double x, y;    // user point
    double px, py;  // its continuous pixel position
};

// A 200 x 100 pixel area under several scales: twips, y-up inches, and a shifted origin.
const MappingCase kMappingCases[] = {
    {{0, 0, 3000, 1500, 200, 100}, 0, 0, 0, 0},
    {{0, 0, 3000, 1500, 200, 100}, 1500, 750, 100, 50},
    {{0, 0, 3000, 1500, 200, 100}, 3000, 1500, 200, 100},
    {{-50, 25, 100, -50, 200, 100}, -50, 25, 0, 0},
    {{-50, 25, 100, -50, 200, 100}, 0, 0, 100, 50},
    {{-50, 25, 100, -50, 200, 100}, 25, -12.5, 150, 75},
    {{-50, 25, 100, -50, 200, 100}, 50, -25, 200, 100},
    {{10, 20, 40, 20, 200, 100}, 20, 25, 50, 25},
};

TEST(PictureScaleTest, MapsUserPointsToPixelsAndBack) {
    for (const MappingCase& c : kMappingCases) {
        EXPECT_DOUBLE_EQ(c.scale.PixelX(c.x), c.px);
        EXPECT_DOUBLE_EQ(c.scale.PixelY(c.y), c.py);
        EXPECT_DOUBLE_EQ(c.scale.UserX(c.px), c.x);
        EXPECT_DOUBLE_EQ(c.scale.UserY(c.py), c.y);
    }
}

TEST(PictureScaleTest, LengthsArePositiveWhateverTheAxisDirection) {
    const PictureScale yUp{-50, 25, 100, -50, 200, 100};  // 2 px per unit on both axes
    EXPECT_DOUBLE_EQ(yUp.UserWidthOf(20), 10);
    EXPECT_DOUBLE_EQ(yUp.UserHeightOf(20), 10);
    EXPECT_DOUBLE_EQ(yUp.PixelsOfWidth(-5), 10);
    EXPECT_DOUBLE_EQ(yUp.PixelsOfHeight(5), 10);
}

TEST(PictureScaleTest, PixelOfAPointIsTheFloorOfItsPosition) {
    const PictureScale s{-50, 25, 100, -50, 200, 100};
    EXPECT_EQ(s.PixelColumn(s.UserX(37)), 37);  // exactly on an edge stays in that pixel
    EXPECT_EQ(s.PixelColumn(-50.2), -1);
    EXPECT_EQ(s.PixelRow(24.9), 0);
    EXPECT_EQ(s.PixelRow(24.4), 1);
}

// A borderless 200 x 100 pixel picture (3000 x 1500 twips) with a y-up scale of 2 pixels per
// unit.
class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        pic.SetBorder(false);
        pic.SetBackColor(0xC0FFFF);
        pic.Scale(-50, 25, 50, -25);
    }
    QRgb At(double x, double y) const {
        const PictureScale& s = pic.Mapping();
        return pic.Image().pixel(s.PixelColumn(x), s.PixelRow(y)) & 0xFFFFFF;
    }
    WindowSystem system;
    Window form{system};
    PictureBox pic{form, 0, 0, 3000, 1500};
};

TEST_F(PictureBoxTest, NewBackgroundColourClearsButNewForegroundDoesNot) {
    EXPECT_EQ(At(0, 0), 0xFFFFC0u);  // &HC0FFFF: red 255, green 255, blue 192
    pic.Line(-40, 10, 40, 10);
    pic.SetForeColor(0xFF0000);
    EXPECT_EQ(At(0, 10), 0x000000u);
    pic.SetBackColor(0x5144C4);
    EXPECT_EQ(At(0, 10), 0xC44451u);
}

TEST_F(PictureBoxTest, ScaleSetsCornersAndRejectsAnEmptyExtent) {
    EXPECT_EQ(pic.Image().size(), QSize(200, 100));
    EXPECT_DOUBLE_EQ(pic.ScaleLeft(), -50);
    EXPECT_DOUBLE_EQ(pic.ScaleTop(), 25);
    EXPECT_DOUBLE_EQ(pic.ScaleWidth(), 100);
    EXPECT_DOUBLE_EQ(pic.ScaleHeight(), -50);
    EXPECT_THROW(pic.Scale(1, 1, 1, 2), RuntimeError);
    pic.ScaleToTwips();  // 96 DPI: 15 twips a pixel
    EXPECT_DOUBLE_EQ(pic.Height(), 1500);
    EXPECT_DOUBLE_EQ(pic.ScaleWidth(), 3000);
    EXPECT_DOUBLE_EQ(pic.ScaleHeight(), 1500);
}

TEST_F(PictureBoxTest, FilledDiscHasFillInsideOutlineAtRimAndBackgroundOutside) {
    pic.SetFillStyle(PictureBox::FillStyle::Solid);
    pic.SetFillColor(kBlack);
    pic.Circle(0, 0, 10, 0x0000FF);  // 20 px radius
    EXPECT_EQ(At(0, 0), 0x000000u);
    EXPECT_EQ(At(5, 5), 0x000000u);
    EXPECT_EQ(At(0, 15), 0xFFFFC0u);
    EXPECT_EQ(At(15, 0), 0xFFFFC0u);
    EXPECT_EQ(pic.Image().pixel(100, 30) & 0xFFFFFF, 0xFF0000u);  // top of the rim
}

TEST_F(PictureBoxTest, TransparentCircleLeavesItsInsideAlone) {
    pic.SetFillStyle(PictureBox::FillStyle::Transparent);
    pic.Circle(0, 0, 10, kBlack);
    EXPECT_EQ(At(0, 0), 0xFFFFC0u);
    EXPECT_EQ(pic.Image().pixel(120, 50) & 0xFFFFFF, 0x000000u);  // right of the rim
}

TEST_F(PictureBoxTest, LinesUseTheForeColourOrTheGivenOne) {
    pic.SetForeColor(0xFF0000);  // blue
    pic.Line(-40, 10, 40, 10);
    pic.Line(20, -20, 20, 20, kWhite);
    EXPECT_EQ(At(-30, 10), 0x0000FFu);
    EXPECT_EQ(At(20, -15), 0xFFFFFFu);
    EXPECT_EQ(At(-30, 12), 0xFFFFC0u);
}

// Drawing left for later shows as if drawn when asked for: with the colours of then, before
// what is drawn after it, and not at all when the picture is cleared first.
TEST_F(PictureBoxTest, DrawingLeftForLaterShowsAsIfDrawnWhenAskedFor) {
    int runs = 0;
    pic.SetForeColor(0xFF0000);  // blue
    pic.DrawLater([&] {
        ++runs;
        pic.Line(-40, 10, 40, 10);
    });
    EXPECT_EQ(runs, 0);
    pic.SetForeColor(0x0000FF);  // red, after the line was asked for
    pic.Line(0, -20, 0, 20);     // crosses the waiting line at (0, 10)
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(At(-30, 10), 0x0000FFu);  // the waiting line in blue
    EXPECT_EQ(At(0, 10), 0xFF0000u);    // the later line over it
    EXPECT_EQ(At(0, 0), 0xFF0000u);

    pic.DrawLater([&] { ++runs; });
    pic.Cls();
    EXPECT_EQ(At(-30, 10), 0xFFFFC0u);
    EXPECT_EQ(runs, 1);  // dropped unrun

    pic.DrawLater([&] {
        ++runs;
        pic.Print("A");
    });
    EXPECT_LT(pic.CurrentY(), 25);  // the position moved by the printed line
    EXPECT_EQ(runs, 2);
}

TEST_F(PictureBoxTest, PieSectorsFillTheirQuartersOnly) {
    constexpr double kPi = std::numbers::pi;
    pic.SetFillStyle(PictureBox::FillStyle::Solid);
    pic.SetFillColor(kBlack);
    pic.Pie(0, 0, 10, 0, kPi / 2, kBlack);  // upper right as seen
    pic.SetFillColor(0x00FF00);
    pic.Pie(0, 0, 10, kPi, 3 * kPi / 2, 0x00FF00);  // lower left
    EXPECT_EQ(At(4, 4), 0x000000u);
    EXPECT_EQ(At(-4, -4), 0x00FF00u);
    EXPECT_EQ(At(-4, 4), 0xFFFFC0u);
    EXPECT_EQ(At(4, -4), 0xFFFFC0u);
}

TEST_F(PictureBoxTest, ExclusiveOrFlipsOnceAndRestoresOnTheSecondDrawing) {
    pic.SetFillStyle(PictureBox::FillStyle::Solid);
    pic.SetFillColor(kBlack);
    pic.Circle(-20, 0, 5, kBlack);
    const QImage before = pic.Image().copy();
    pic.SetFillStyle(PictureBox::FillStyle::Transparent);
    pic.SetDrawMode(PictureBox::DrawMode::Xor);
    pic.Circle(-17, 0, 5, kWhite);
    // White over the light yellow background gives 0x00003F, over black gives white.
    EXPECT_EQ(pic.Image().pixel(76, 50) & 0xFFFFFF, 0x00003Fu);  // right rim on background
    EXPECT_EQ(pic.Image().pixel(56, 50) & 0xFFFFFF, 0xFFFFFFu);  // left rim inside the disc
    pic.Circle(-17, 0, 5, kWhite);
    EXPECT_EQ(pic.Image(), before);
}

// Straight drawings wait until the image is needed; what they show must not depend on when.
TEST_F(PictureBoxTest, DrawingsShowInTheOrderTheyWereMade) {
    pic.Line(-40, 10, 40, 10, kBlack);
    pic.Cls();  // takes back the line before it was ever shown
    pic.Line(-40, 0, 40, 0, kBlack);
    pic.SetDrawMode(PictureBox::DrawMode::Xor);
    pic.Line(-40, 0, 0, 0, kWhite);  // flips the black line it crosses to white
    pic.SetDrawMode(PictureBox::DrawMode::Copy);
    for (int i = 0; i < 5000; ++i) pic.Line(30, -20, 30, 20, i % 2 == 0 ? kBlack : 0x0000FF);
    EXPECT_EQ(At(-30, 10), 0xFFFFC0u);
    EXPECT_EQ(At(-20, 0), 0xFFFFFFu);
    EXPECT_EQ(At(20, 0), 0x000000u);
    EXPECT_EQ(At(30, -15), 0xFF0000u);  // the last of the many, red
}

// Texts in two fonts among more figures than wait at a time, and a text in exclusive-or
// mode: the picture that waited shows what one painted after every figure shows.
TEST_F(PictureBoxTest, WaitingTextsShowAsTextsPaintedAtOnce) {
    PictureBox eager{form, 0, 1500, 3000, 1500};
    eager.SetBorder(false);
    eager.SetBackColor(0xC0FFFF);
    eager.Scale(-50, 25, 50, -25);
    const auto draw = [](PictureBox& p, bool paintEach) {
        for (int i = 0; i < 4500; ++i) {
            if (i % 500 == 0) {
                p.SetFontSize(i % 1000 == 0 ? 12 : 8.25);
                p.SetCurrentX(-45 + i / 100.0);
                p.SetCurrentY(20 - i / 250.0);
                p.Print("T" + std::to_string(i));
            } else {
                p.Line(-50 + i % 100, -25, -50 + i % 100, -20, i % 3 == 0 ? kBlack : 0xFF0000);
            }
            if (paintEach) p.Image();
        }
        p.SetDrawMode(PictureBox::DrawMode::Xor);
        p.SetCurrentX(-10);
        p.SetCurrentY(0);
        p.Print("Xor");
        p.SetDrawMode(PictureBox::DrawMode::Copy);
        p.Print("After");
    };
    draw(pic, false);
    draw(eager, true);
    EXPECT_EQ(pic.Image(), eager.Image());
    EXPECT_GT(testing::CountOther(pic.Image(), pic.Image().rect(), 0xFFFFC0u), 500);
}

TEST_F(PictureBoxTest, PrintAdvancesOneTextLineAndClsResets) {
    pic.SetCurrentX(-40);
    pic.SetCurrentY(20);
    const double lineHeight = pic.TextHeight("ABC");
    pic.Print("Main");
    EXPECT_DOUBLE_EQ(pic.CurrentX(), -50);
    EXPECT_NEAR(pic.CurrentY(), 20 - lineHeight, 1e-9);
    pic.Cls();
    EXPECT_DOUBLE_EQ(pic.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(pic.CurrentY(), 0);
    EXPECT_EQ(At(-40, 20), 0xFFFFC0u);
}

TEST_F(PictureBoxTest, PrintedTextLiesBelowAndRightOfThePosition) {
    pic.SetFontSize(12);
    pic.SetCurrentX(-40);
    pic.SetCurrentY(20);
    const double w = pic.TextWidth("MMMM");
    const double h = pic.TextHeight("MMMM");
    pic.Print("MMMM");
    int inside = 0;
    int outside = 0;
    for (int col = 0; col < 200; ++col) {
        for (int row = 0; row < 100; ++row) {
            if ((pic.Image().pixel(col, row) & 0xFFFFFF) == 0xFFFFC0u) continue;
            const double x = pic.Mapping().UserX(col + 0.5);
            const double y = pic.Mapping().UserY(row + 0.5);
            (x >= -40 && x <= -40 + w && y <= 20 && y >= 20 - h) ? ++inside : ++outside;
        }
    }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

TEST_F(PictureBoxTest, TextSizeScalesWithTheUserUnits) {
    const double halfUnits = pic.TextWidth("Flexible");
    pic.Scale(-100, 50, 100, -50);  // 1 px per unit
    EXPECT_NEAR(pic.TextWidth("Flexible"), 2 * halfUnits, 1e-9);
    EXPECT_GT(halfUnits, 0);
    EXPECT_NEAR(pic.TextHeight("ABC"), QFontMetricsF(pic.Font(), &pic.Image()).height(), 1e-9);
}

TEST_F(PictureBoxTest, MouseEventsArriveInUserUnits) {
    std::vector<std::vector<double>> seen;
    int clicks = 0;
    int doubles = 0;
    auto record = [&](int kind) {
        return [&seen, kind](int button, int shift, double x, double y) {
            seen.push_back({double(kind), double(button), double(shift), x, y});
        };
    };
    pic.OnMouseDown(record(0));
    pic.OnMouseMove(record(1));
    pic.OnMouseUp(record(2));
    pic.OnClick([&] { ++clicks; });
    pic.OnDblClick([&] { ++doubles; });
    const QPointF at(150, 25);  // user (25, 12.5)
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton,
                      Qt::ShiftModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent leftPress(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
    QMouseEvent leftRelease(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, at, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    for (QMouseEvent* e : {&press, &release, &move, &leftPress, &leftRelease, &twice}) {
        QCoreApplication::sendEvent(pic.Widget(), e);
    }
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], (std::vector<double>{0, kRightButton, kShiftMask, 25, 12.5}));
    EXPECT_EQ(seen[1], (std::vector<double>{2, kRightButton, 0, 25, 12.5}));
    EXPECT_EQ(seen[2], (std::vector<double>{1, kLeftButton, 0, 25, 12.5}));
    EXPECT_EQ(seen[3][1], kLeftButton);
    EXPECT_EQ(clicks, 1);  // the right button gives no click
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(seen.size(), 5u);  // the double click is not also a press
}

}  // namespace
}  // namespace torvel
