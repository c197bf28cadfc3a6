// The main window with test aircraft in its external library, and a user's mouse in the
// footprint picture at places given in inches of the gear.
#pragma once

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/program_fixture.h"
#include "gui/gui_helpers.h"

namespace torvel::testing {

// Rows of the External Library group: the three test aircraft, a gear of 24 wheels (four
// lines of six at lateral -60, -20, 20, 60 in, 40 in apart, 800,000 lb at 200 psi) and a
// narrow dual.
// The dual (row 1) has its wheels at lateral -13 and 13 in, longitudinal 0, and a contact
// radius of sqrt(176.25 / pi) = 7.49 in. The narrow dual (row 4) has them at -10 and 10 in,
// with a radius of sqrt(20000 x 0.95 / 4 / 200 / pi) = 2.75 in: its picture, about 1.2 x 25.5
// in wide, gives a pixel less than a tenth of an inch.
inline std::vector<TestAircraft> WheelTestAircraft() {
    std::vector<TestAircraft> aircraft = ThreeAircraft();
    TestAircraft wide{"Test 24 Wheels", 800000, 2, 95, {}, 200, 0, 1200};
    for (double lateral : {-60, -20, 20, 60}) {
        for (int line = 0; line < 6; ++line) wide.tires.push_back({lateral, 40.0 * line});
    }
    aircraft.push_back(wide);
    aircraft.push_back({"Test Narrow", 20000, 2, 95, {{-10, 0}, {10, 0}}, 200, 0, 1200});
    return aircraft;
}

inline constexpr int kSingleRow = 0;
inline constexpr int kDualRow = 1;
inline constexpr int kTandemRow = 2;
inline constexpr int kWideRow = 3;
inline constexpr int kNarrowRow = 4;

class WheelEditingTest : public ProgramTest {
protected:
    void SetUp() override {
        WriteFile("TORVELaircraft.Ext", LibraryFileText(WheelTestAircraft()));
        Start();
        dialogs.shown.clear();
    }
    void TearDown() override { EXPECT_TRUE(dialogs.AllAnswersUsed()); }

    void Load(int row) { gear->lstLibFile.SetListIndex(row); }
    void Click(Control& control) { MouseClick(control.Widget()); }

    QWidget* Picture() const { return gear->picGear.Widget(); }
    // The widget point whose pixel the picture reports nearest to (x, y): the handlers get
    // the upper left corner of the pixel under the pointer, within half a pixel of (x, y).
    QPoint At(double x, double y) const {
        const PictureScale& m = gear->picGear.Mapping();
        const QPoint inside = static_cast<QFrame*>(Picture())->contentsRect().topLeft();
        return inside + QPoint(static_cast<int>(std::lround(m.PixelX(x))),
                               static_cast<int>(std::lround(m.PixelY(y))));
    }
    // The length of a pixel [in]; the same on both axes within a hair.
    double PixelSize() const { return gear->picGear.Mapping().UserWidthOf(1); }

    void Press(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
        MousePress(Picture(), At(x, y), button);
    }
    void MoveTo(double x, double y, Qt::MouseButtons held = Qt::LeftButton) {
        const QPoint at = At(x, y);
        QMouseEvent move(QEvent::MouseMove, at, Picture()->mapToGlobal(at), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(Picture(), &move);
    }
    void Release(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
        MouseRelease(Picture(), At(x, y), button);
    }

    QImage Image() const { return gear->picGear.Image().copy(); }

    const CurrentGearRecord& Gear() const { return state->CurrentGear; }
};

}  // namespace torvel::testing
