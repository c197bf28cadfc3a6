#include "engine/gear_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "common/test_gear.h"
#include "support/runtime_error.h"

namespace torvel {
namespace {

// A current gear of 95 % of 400,000 lb on two main gears at 200 psi, entry without a grid.
class GearGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        state_ = std::make_unique<ProgramState>();
        CurrentGearRecord& gear = state_->CurrentGear;
        gear.GrossWeight = 400000;
        gear.PcntOnMainGears = 95;
        gear.NMainGears = 2;
        gear.TirePressure = 200;
        gear.CurrentLibIndex = 1;
    }
    void SetWheels(const testing::TestWheels& wheels) {
        testing::SetWheels(state_->CurrentGear, wheels);
    }
    void Compute() {
        CurrentGearRecord& gear = state_->CurrentGear;
        ComputeGearGrid(*state_, gear.WheelX, gear.WheelY, gear.NTires, cx_, cy_);
    }
    std::unique_ptr<ProgramState> state_;
    double cx_ = 0, cy_ = 0;
};

TEST_F(GearGridTest, SingleWheelCollapsesToNinePoints) {
    SetWheels({{10, 5}});
    Compute();
    const CurrentGearRecord& gear = state_->CurrentGear;
    // 95 % of 400,000 lb on 2 gears of 1 tire: 190,000 lb a tire at 200 psi.
    EXPECT_DOUBLE_EQ(gear.TireRadius, std::sqrt(190000.0 / 200 / 3.14159265359));
    EXPECT_EQ(cx_, 10);
    EXPECT_EQ(cy_, 5);
    EXPECT_EQ(gear.GearSymmetry, 1);
    EXPECT_EQ(gear.XGridOrigin, 10);
    EXPECT_EQ(gear.XGridMax, 10);
    EXPECT_EQ(gear.YGridOrigin, 5);
    EXPECT_EQ(gear.YGridMax, 5);
    EXPECT_EQ(gear.XGridPoints, 9);
    EXPECT_EQ(gear.YGridPoints, 9);
}

TEST_F(GearGridTest, DualTandemCoversTheQuarterBelowTheCentroid) {
    SetWheels({{71, 83}, {71, 117}, {129, 83}, {129, 117}});  // centroid (100, 100)
    Compute();
    const CurrentGearRecord& gear = state_->CurrentGear;
    // r = sqrt(47,500 / 200 / pi) = 8.6947 in; step r / 3 = 2.8982 in.
    EXPECT_NEAR(gear.TireRadius, 8.69475, 1e-4);
    EXPECT_EQ(cx_, 100);
    EXPECT_EQ(cy_, 100);
    EXPECT_EQ(gear.GearSymmetry, 1);
    EXPECT_EQ(gear.XGridOrigin, 71);
    EXPECT_EQ(gear.XGridMax, 100);
    EXPECT_EQ(gear.YGridOrigin, 83);
    EXPECT_EQ(gear.YGridMax, 100);
    EXPECT_EQ(gear.XGridPoints, 10);  // 29 / 2.8982 = 10.006
    EXPECT_EQ(gear.YGridPoints, 9);   // 17 / 2.8982 = 5.87 -> 6, raised to 9
}

TEST_F(GearGridTest, MirrorImagesAgreeInWholeInches) {
    // Lateral offsets 10.9 and -10.2 truncate to +-10: a left-right mirror pair.
    SetWheels({{0, 10.9f}, {0, -10.2f}, {0, -0.7f}});
    Compute();
    EXPECT_EQ(state_->CurrentGear.GearSymmetry, 1);
    // 10.9 and -11.2 do not: symmetric fore and aft only.
    SetWheels({{0, 10.9f}, {0, -11.2f}, {0, 0.3f}});
    Compute();
    EXPECT_EQ(state_->CurrentGear.GearSymmetry, 3);
    EXPECT_NEAR(state_->CurrentGear.YGridMax, 10.9, 1e-5);
}

TEST_F(GearGridTest, AScoreAboveTheWheelCountCoversTheWholeExtent) {
    // Two wheels half an inch either side of the centre line both truncate to 0: the mirror
    // scores reach 4 for 2 wheels, and the grid then spans the whole gear.
    SetWheels({{50, 0.5f}, {50, -0.5f}});
    Compute();
    const CurrentGearRecord& gear = state_->CurrentGear;
    EXPECT_EQ(gear.GearSymmetry, 4);
    EXPECT_EQ(gear.YGridOrigin, -0.5);
    EXPECT_EQ(gear.YGridMax, 0.5);
    EXPECT_EQ(gear.XGridPoints, 9);
}

TEST_F(GearGridTest, AStoredGridIsKept) {
    state_->AircraftLibrary.LibXGridPoints[1] = 12;
    state_->AircraftLibrary.LibYGridPoints[1] = 14;
    CurrentGearRecord& gear = state_->CurrentGear;
    gear.GearSymmetry = 3;
    gear.XGridPoints = 12;
    SetWheels({{0, 0}, {0, 40}});
    Compute();
    EXPECT_EQ(gear.GearSymmetry, 3);
    EXPECT_EQ(gear.XGridPoints, 12);
    EXPECT_EQ(cy_, 20);
}

TEST_F(GearGridTest, ZeroPressureOrNoWheelsRaise) {
    SetWheels({{0, 0}});
    state_->CurrentGear.TirePressure = 0;
    EXPECT_THROW(Compute(), RuntimeError);
    state_->CurrentGear.TirePressure = 200;
    CurrentGearRecord& gear = state_->CurrentGear;
    try {
        ComputeGearGrid(*state_, gear.WheelX, gear.WheelY, 0, cx_, cy_);
        ADD_FAILURE();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kErrOverflow);  // 0 / 0
    }
}

}  // namespace
}  // namespace torvel
