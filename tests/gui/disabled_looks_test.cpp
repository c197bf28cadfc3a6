// What the window looks like while a table runs: the captions of the options, frames and
// check boxes that the run makes unusable stay legible, grey on the form's grey.
#include <QFontMetrics>
#include <QImage>
#include <QStyle>

#include <gtest/gtest.h>

#include <algorithm>

#include "gui/evaluation_fixture.h"
#include "gui/image_probe.h"
#include "gui/screenshots.h"

namespace torvel::testing {
namespace {

// The caption of a control, where it lies in the window's picture [pixels].
struct Caption {
    const char* what;
    const Control* control;
    QRect area;
};

QRect InWindow(const frmGear& gear, const Control& control, QRect local) {
    return local.translated(control.Widget()->mapTo(gear.window.Widget(), QPoint(0, 0)));
}

// The text beside an option's or a check box's indicator.
QRect BesideIndicator(const frmGear& gear, const Control& control, QStyle::PixelMetric indicator,
                      QStyle::PixelMetric spacing) {
    const QWidget* w = control.Widget();
    const int x = w->style()->pixelMetric(indicator, nullptr, w) +
                  w->style()->pixelMetric(spacing, nullptr, w);
    return InWindow(gear, control, QRect(x, 0, w->width() - x, w->height()));
}

// A frame's title, above its border.
QRect FrameTitle(const frmGear& gear, const Control& frame) {
    const QWidget* w = frame.Widget();
    return InWindow(gear, frame, QRect(0, 0, w->width(), QFontMetrics(w->font()).ascent()));
}

// Ink that reads on the form's grey (192): a channel of 152 or less, about twice the grey's
// brightness over the ink's, where Qt's own disabled text (190) differs from the grey by 1%.
// Grey ink, no channel below 96: still plainly disabled, unlike the black of a usable caption.
struct Ink {
    int legible = 0;
    int darkest = 255;
};

Ink InkIn(const QImage& image, const QRect& area) {
    Ink ink;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c(image.pixel(x, y));
            const int channel = std::max({c.red(), c.green(), c.blue()});
            ink.darkest = std::min(ink.darkest, std::min({c.red(), c.green(), c.blue()}));
            if (channel <= 152) ++ink.legible;
        }
    }
    return ink;
}

class DisabledLooksTest : public EvaluationWindowTest {};

TEST_F(DisabledLooksTest, CaptionsStayLegibleWhileATableRuns) {
    gear->btnMORE.Press();  // the mode panel in front
    ChooseMode(0);
    SelectGroup("Generic");
    gear->chkBatch.SetValue(1);
    QImage during;
    bool locked = false;
    YieldProbe probe;
    probe.Arm([&] {
        if (gear->lstLibFile.ListIndex() != 1 || !state->RunControl.FlexibleComputing) return false;
        locked = !gear->optCalcMode[1].Usable() && !gear->chkUnitsConversion.Usable() &&
                 !gear->fraEditWheels.Usable();
        during = gear->window.Widget()->grab().toImage();
        EXPECT_TRUE(SaveScreenshot(gear->window.Widget(), "main_window_during_run"));
        return true;
    });
    gear->cmdFlexibleCompute.Press();
    ASSERT_TRUE(probe.Done());
    EXPECT_TRUE(locked);

    std::vector<Caption> captions = {
        {"Metric", &gear->chkUnitsConversion,
         BesideIndicator(*gear, gear->chkUnitsConversion, QStyle::PM_IndicatorWidth,
                         QStyle::PM_CheckBoxLabelSpacing)},
        {"Computational Modes", &gear->fraCompMode, FrameTitle(*gear, gear->fraCompMode)},
        {"Edit Wheels", &gear->fraEditWheels, FrameTitle(*gear, gear->fraEditWheels)},
    };
    for (int i = 0; i < gear->optCalcMode.Count(); ++i) {
        captions.push_back(
            {"mode option", &gear->optCalcMode[i],
             BesideIndicator(*gear, gear->optCalcMode[i], QStyle::PM_ExclusiveIndicatorWidth,
                             QStyle::PM_RadioButtonLabelSpacing)});
    }
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.what);
        const Ink ink = InkIn(during, c.area);
        EXPECT_GE(ink.legible, 10);
        EXPECT_GE(ink.darkest, 96);
    }
}

}  // namespace
}  // namespace torvel::testing
