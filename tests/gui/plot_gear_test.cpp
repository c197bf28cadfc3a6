#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "common/test_gear.h"
#include "gui/image_probe.h"
#include "model/program_state.h"
#include "ui/controls/window.h"
#include "ui/gear_plot.h"

namespace torvel {
namespace {

using testing::CountColour;
using testing::FindColour;
using testing::RgbAt;

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBackground = 0xFFFFC0;  // &HC0FFFF as red, green, blue
constexpr QRgb kGrey = 0xC0C0C0;
constexpr double kGeometryPi = 3.14159265359;  // the contact radius uses this value of pi

struct CountingHost : NullEngineHost {
    void FillParmsGrid() override { ++fills; }
    int fills = 0;
};

// Wheels given as (lateral, longitudinal) pairs; the load gives each a 5 in contact radius at
// 100 psi. The library entry has a stored grid, so the gear's own grid fields are drawn.
using Wheels = std::vector<std::pair<float, float>>;

void SetGear(ProgramState& s, const Wheels& wheels) {
    CurrentGearRecord& g = s.CurrentGear;
    testing::TestWheels xy;
    for (const auto& [lateral, longitudinal] : wheels) xy.push_back({longitudinal, lateral});
    testing::SetWheels(g, xy);
    g.GrossWeight = 2500 * kGeometryPi * g.NTires;
    g.PcntOnMainGears = 100;
    g.NMainGears = 1;
    g.TirePressure = 100;
    g.CurrentLibIndex = 1;
    s.AircraftLibrary.LibXGridPoints[1] = 1;
    s.AircraftLibrary.LibYGridPoints[1] = 1;
}

// A borderless 480 x 400 pixel picture: height / width = 5/6.
class GearPlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        pic.SetBorder(false);
        SetUpGearPicture(pic);
    }
    QRgb At(int col, int row) const { return RgbAt(pic.Image(), col, row); }

    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    Window form;
    PictureBox pic{form, 0, 0, 7200, 6000};
    CountingHost host;
};

// Two wheels 30 in apart laterally: the lateral range 40 in (with the radius) times 1.2 sets
// the width, 48 in; the height is 5/6 of it. So 10 px an inch, (0, 0) at pixel (240, 200).
class DualGearTest : public GearPlotTest {
protected:
    void SetUp() override {
        GearPlotTest::SetUp();
        SetGear(*state, {{-15, 0}, {15, 0}});
        CurrentGearRecord& g = state->CurrentGear;
        g.XGridOrigin = -4;
        g.XGridMax = 4;
        g.XGridPoints = 3;
        g.YGridOrigin = 0;
        g.YGridMax = 15;
        g.YGridPoints = 3;
    }
};

TEST_F(DualGearTest, DrawsDiscsGridCentroidAndReferenceCross) {
    state->RigidReferenceWheel = 1;
    PlotGear(*state, pic, host);
    EXPECT_DOUBLE_EQ(state->CurrentGear.TireRadius, 5);
    EXPECT_EQ(At(410, 180), kBlack);       // wheel 2 at (17, 2) in
    EXPECT_EQ(At(240, 100), kBackground);  // (0, 10): outside every figure
    EXPECT_EQ(At(300, 240), kBlack);       // grid line y = -4 at x = 6
    EXPECT_EQ(At(300, 238), kBackground);
    EXPECT_EQ(At(315, 180), kBlack);  // grid line x = 7.5
    EXPECT_EQ(At(318, 180), kBackground);
    // Centroid (0, 0), radius 5/3 in: upper right and lower left black, the others background.
    EXPECT_EQ(At(248, 192), kBlack);
    EXPECT_EQ(At(232, 208), kBlack);
    EXPECT_EQ(At(232, 192), kBackground);
    EXPECT_EQ(At(248, 208), kBackground);
    EXPECT_EQ(At(240, 195), kBlack);  // the marker's cross
    // White cross on wheel 1 at (-15, 0), arms of 3 in, on the black disc.
    EXPECT_EQ(At(90, 180), kWhite);
    EXPECT_EQ(At(75, 200), kWhite);
    EXPECT_EQ(At(80, 190), kBlack);
    EXPECT_EQ(host.fills, 1);
}

// The picture shows the gear as it was when it was plotted, even when it is painted later.
TEST_F(DualGearTest, ChangesAfterThePlotDoNotReachThePicture) {
    state->RigidReferenceWheel = 1;
    PlotGear(*state, pic, host);
    state->CurrentGear.WheelY[2] = -15;  // wheel 2 moved onto wheel 1
    state->RigidReferenceWheel = 0;
    EXPECT_EQ(At(410, 180), kBlack);  // wheel 2 still at (17, 2) in
    EXPECT_EQ(At(90, 180), kWhite);   // and the cross still on wheel 1
}

TEST_F(DualGearTest, TitleIsCentredAtTheTopAndTheFontSizeComesBack) {
    PlotGear(*state, pic, host);
    const auto title = FindColour(pic.Image(), QRect(0, 0, 480, 30), kBlack);
    EXPECT_GT(title.count, 50);
    EXPECT_GE(title.minRow, 3);  // 0.2 of a 12 point line below the edge
    EXPECT_NEAR((title.minCol + title.maxCol) / 2.0, 240, 3);
    EXPECT_DOUBLE_EQ(pic.FontSize(), 8.25);
}

TEST_F(DualGearTest, CutoffCircleAndCrossOnlyWithPCAThickAfterARigidRun) {
    struct Case {
        bool pcaThick;
        Integer lastReference;
        bool drawn;
    };
    for (const Case c : {Case{true, 2, true}, Case{false, 2, false}, Case{true, 0, false}}) {
        state->LastRigidReferenceWheel = c.lastReference;
        state->PavementResults.CutoffRadius = 8;
        state->ComputationModes.PCAThicknessDesign = c.pcaThick;
        PlotGear(*state, pic, host);
        // Wheel 2 at (15, 0): the cross at pixel (390, 200), the circle's top near row 120.
        EXPECT_EQ(At(390, 180) == kWhite, c.drawn);
        EXPECT_EQ(CountColour(pic.Image(), QRect(390, 118, 1, 5), kBlack) > 0, c.drawn);
        EXPECT_EQ(At(390, 130), kBackground);
    }
}

TEST_F(DualGearTest, DoubleClickHidesTheGraphAndShowsItAgain) {
    PlotGear(*state, pic, host);
    EXPECT_GT(CountColour(pic.Image(), pic.Image().rect(), kGrey), 100);
    PicGearDblClick(*state, pic, host);
    EXPECT_TRUE(state->Ui.HideACNGraph);
    EXPECT_EQ(CountColour(pic.Image(), pic.Image().rect(), kGrey), 0);
    EXPECT_EQ(At(410, 180), kBlack);  // the footprint is still drawn
    PicGearDblClick(*state, pic, host);
    EXPECT_FALSE(state->Ui.HideACNGraph);
    EXPECT_GT(CountColour(pic.Image(), pic.Image().rect(), kGrey), 100);
    EXPECT_EQ(host.fills, 3);
}

TEST_F(GearPlotTest, OneWheelGetsABackgroundRingOnItsDiscAndNoCross) {
    SetGear(*state, {{0, 0}});
    state->RigidReferenceWheel = 1;
    PlotGear(*state, pic, host);
    // Scale by the longitudinal extent: 15 in high, 18 in wide, 80/3 px an inch; the ring of
    // radius 5/3 in is 44.4 px around pixel (240, 200). Along 30 degrees, in the black quarter:
    const auto along = [](double rho) {
        return QPoint(static_cast<int>(240 + rho * std::cos(std::numbers::pi / 6)),
                      static_cast<int>(200 - rho * std::sin(std::numbers::pi / 6)));
    };
    EXPECT_EQ(At(along(35).x(), along(35).y()), kBlack);
    EXPECT_EQ(At(along(60).x(), along(60).y()), kBlack);
    int ring = 0;
    for (double rho = 42; rho <= 47; rho += 0.5) {
        ring += At(along(rho).x(), along(rho).y()) == kBackground;
    }
    EXPECT_GT(ring, 0);
    EXPECT_EQ(CountColour(pic.Image(), pic.Image().rect(), kWhite), 0);
}

TEST_F(GearPlotTest, ScaleFollowsTheLongerRelativeExtent) {
    struct Case {
        Wheels wheels;
        double left, top, width, height;
    };
    const Case cases[] = {
        // Wide: lateral range 40 in x 1.2 = 48 wide, 40 high.
        {{{-15, 0}, {15, 0}}, -24, 20, 48, -40},
        // Long: longitudinal range 70 in x 1.5 = 105 high, 126 wide.
        {{{0, -30}, {0, 30}}, -63, 52.5, 126, -105},
    };
    for (const Case& c : cases) {
        SetGear(*state, c.wheels);
        PlotGear(*state, pic, host);
        EXPECT_NEAR(pic.ScaleLeft(), c.left, 1e-9);
        EXPECT_NEAR(pic.ScaleTop(), c.top, 1e-9);
        EXPECT_NEAR(pic.ScaleWidth(), c.width, 1e-9);
        EXPECT_NEAR(pic.ScaleHeight(), c.height, 1e-9);
    }
}

TEST_F(GearPlotTest, GearWithoutWheelsLeavesAnEmptyPicture) {
    PlotGear(*state, pic, host);
    EXPECT_EQ(CountColour(pic.Image(), pic.Image().rect(), kBackground), 480 * 400);
    EXPECT_EQ(host.fills, 1);
}

}  // namespace
}  // namespace torvel
