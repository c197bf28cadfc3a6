/*
 * Runs the detail window as a live Qt window over a main window and reads back its text box,
 * picture and clipboard. What it shows comes from the program state, which the fixture fills with
 * a distinct marker per report. Two routes to a text are kept apart: activating the window picks
 * one from the mode, the Batch flag and the options, with a fall-back when there is no PCN text,
 * while a mouse click on an option shows that option's own text at once. Activation arrives
 * through the event loop, so pending events must run before a test reads the result.
 */
#include "ui/detail_window.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

#include "gui/image_probe.h"
#include "gui/screenshots.h"
#include "gui_helpers.h"

namespace torvel {
namespace {

using testing::CountColour;
using testing::MouseClick;

// Activation and paint events wait in Qt's queue; without this call a check could read the window
// as it was before them.
void Settle() {
    QApplication::processEvents();
}

// A main window at a known place, the detail window it owns, and one distinct text per
// result so a test can tell which one is shown.
class DetailWindowTest : public ::testing::Test {
protected:
    DetailWindowTest() {
        main.Move(1500, 1200, 12096, 9540);
        main.Show();
        PavementResultsRecord& r = state->PavementResults;
        r.FlexibleACNText = "flexible report";
        r.RigidACNText = "rigid report";
        r.ACNBatchText = "ACN table";
        r.ThicknessText = "thickness table";
        r.LifeText = "Life report";
        // PCNText is not filled here, so PCN mode has to fall back on this text until a test
        // supplies a report.
        state->LibraryFiles.ExternalFileText = "File Name = /data/TORVELaircraft.Ext";
        Settle();
    }
    void Details() {
        detail.ShowDetails();
        Settle();
    }
    // Another window comes to the front, then the detail window again.
    void Reactivate() {
        // Events run between the two requests so that the detail window really loses activation
        // first; asking for a window that is still active would bring no new activation.
        main.Widget()->activateWindow();
        Settle();
        detail.Widget()->activateWindow();
        Settle();
    }
    std::string Shown() const { return detail.txtOutput.Text(); }
    // On the option's round button.
    static void ClickOption(const OptionButton& option) {
        // Eight pixels in from the left edge and half way down, so the hit does not depend on how
        // far the caption reaches.
        MouseClick(option.Widget(), QPoint(8, option.Widget()->height() / 2));
    }
    void ClickText() {
        // A QPlainTextEdit is a scroll area and takes its mouse input on the viewport, so the
        // click goes there and not to the outer widget. The cast is unchecked and relies on the
        // text box being a QPlainTextEdit.
        MouseClick(static_cast<QPlainTextEdit*>(detail.txtOutput.Widget())->viewport());
    }

    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    WindowSystem system;
    Window main{system, Window::Border::FixedSingle};
    NullEngineHost host;
    bool batch = false;
    // Declared last because it is built from the state, main window and host above, and is
    // destroyed before them. The lambda reads the flag at the time of the call, so a test may
    // change it after construction.
    DetailWindow detail{*state, main, host, [this] { return batch; }};
};

TEST_F(DetailWindowTest, LoadsWithItsCaptionAndActivatesBesideTheMainWindow) {
    EXPECT_FALSE(detail.Loaded());
    Details();
    EXPECT_TRUE(detail.Loaded());
    EXPECT_TRUE(detail.Active());
    EXPECT_EQ(detail.Caption(), "ICAO ACN Computation, Detailed Output ");
    // The offset is also taken off the size, so the right and bottom edges meet the main window's:
    // 1950 + 11646 = 13596 = 1500 + 12096.
    EXPECT_DOUBLE_EQ(detail.Left(), 1500 + 450);
    EXPECT_DOUBLE_EQ(detail.Top(), 1200 + 450);
    EXPECT_DOUBLE_EQ(detail.Width(), 12096 - 450);
    EXPECT_DOUBLE_EQ(detail.Height(), 9540 - 450);
    EXPECT_DOUBLE_EQ(detail.txtOutput.Height(), 9540 - 450 - 1400);
    EXPECT_DOUBLE_EQ(detail.txtOutput.Width(), 12096 - 450 - 360);
    EXPECT_DOUBLE_EQ(detail.picAlphaCurves.Width(), 8175);
    EXPECT_DOUBLE_EQ(detail.picAlphaCurves.Height(), 6495);
    EXPECT_FALSE(detail.picAlphaCurves.Showing());
    EXPECT_FALSE(detail.Widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(DetailWindowTest, ActivationChoosesTheTextByModeAndOptions) {
    // Both option groups are set in each case but only one counts: pavementType in ACN mode,
    // calcMode otherwise. In ACN mode the batch flag overrides pavementType.
    struct Case {
        bool acnMode, batch;
        int calcMode, pavementType;
        bool pcnRun;
        std::string shown;
    };
    const Case cases[] = {
        {false, false, 0, 0, false, "File Name = /data/TORVELaircraft.Ext"},  // no PCN yet
        {false, false, 0, 0, true, "PCN report, Table 4"},
        {false, false, 1, 0, false, "ACN table"},
        {false, false, 2, 0, false, "thickness table"},
        {false, false, 3, 0, false, "Life report"},
        {false, true, 3, 1, false, "Life report"},  // Batch counts in ACN mode only
        {true, false, 0, 0, false, "flexible report"},
        {true, false, 3, 1, false, "rigid report"},
        {true, true, 0, 0, false, "ACN table"},
        {true, true, 0, 1, false, "ACN table"},
    };
    Details();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        state->ComputationModes.ACNMode = c.acnMode;
        batch = c.batch;
        // Rewritten on each round because the cases share one state; the second row's report would
        // otherwise survive into later rows.
        state->PavementResults.PCNText = c.pcnRun ? "PCN report, Table 4" : "";
        detail.SelectCalcMode(c.calcMode);
        detail.SelectPavementType(c.pavementType);
        // Selecting by code leaves the shown text alone, so the new choice needs a fresh
        // activation.
        Reactivate();
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(DetailWindowTest, OptionsChosenByCodeWaitForTheNextActivation) {
    state->ComputationModes.ACNMode = false;
    // Chosen before the window is loaded; loading must keep it for the first activation to use.
    detail.SelectCalcMode(3);
    Details();
    EXPECT_EQ(Shown(), "Life report");
    detail.SelectCalcMode(2);
    EXPECT_EQ(Shown(), "Life report");
    Reactivate();
    EXPECT_EQ(Shown(), "thickness table");
}

TEST_F(DetailWindowTest, OptionClicksShowTheirTextWithoutTheFallBack) {
    state->ComputationModes.ACNMode = true;
    batch = true;
    Details();
    EXPECT_EQ(Shown(), "ACN table");
    ClickOption(detail.optPavementType[1]);
    // The batch flag is still set, yet the click shows the single report; only activation prefers
    // the ACN table.
    EXPECT_EQ(Shown(), "rigid report");
    ClickOption(detail.optPavementType[0]);
    EXPECT_EQ(Shown(), "flexible report");
    // ACN mode is still on as well, and does not stop a calculation option from showing its text.
    ClickOption(detail.optCalcMode[2]);
    EXPECT_EQ(Shown(), "thickness table");
    ClickOption(detail.optCalcMode[0]);
    EXPECT_EQ(Shown(), "");  // PCN has no text yet; the click does not fall back
}

TEST_F(DetailWindowTest, UnitConversionsShowTheFixedTable) {
    // Compared character for character, so column spacing, CR LF line ends and the lack of a final
    // line end all count.
    const std::string expected =
        "  To Convert From       To       Multiply By\r\n"
        "\r\n"
        "              cm        in         0.3937008\r\n"
        "              MPa       psi      145.0377438\r\n"
        "              kPa       psi        0.1450377438\r\n"
        "              kg        lb         2.2046225\r\n"
        "              kg/cm^3   lb/in^3    36.1273\r\n"
        "              MN/m^3    lb/in^3    3.68396\r\n"
        "\r\n"
        "\r\n"
        "NOTE: The value for the gravitational constant listed in\r\n"
        "      the original ICAO source code is 9.815 m/s.s. This is\r\n"
        "      not consistent with the kg to lb conversion factor used\r\n"
        "      in the program, as given above (9.80665 is consistent).\r\n"
        "      The result is that the ACN values are slightly high.\r\n"
        "      Computing rigid ACN for the SWL ACN 100 gear illustrates\r\n"
        "      the effect. Flexible ACN values for the SWL ACN 100 gear\r\n"
        "      are off by more than the rigid ACN values because of\r\n"
        "      inconsistencies between the definition of ACN and the\r\n"
        "      program implementation.\r\n"
        "\r\n"
        "      Also, aircraft weights and tire pressures displayed in\r\n"
        "      English units may look odd, i.e. B727-200 = 172,999 lbs.\r\n"
        "      This occurs because the values taken from original sources\r\n"
        "      are converted to English/metric units by multiplying by the\r\n"
        "      conversion factors above and rounded to a practical\r\n"
        "      level of precision.";
    Details();
    MouseClick(detail.cmdUnitConversions.Widget());
    EXPECT_EQ(Shown(), expected);
}

TEST_F(DetailWindowTest, ShowAlphaDrawsTheCurvesAndKeepsThemAcrossActivations) {
    Details();
    MouseClick(detail.cmdGraphAlpha.Widget());
    EXPECT_TRUE(detail.AlphaShown());
    EXPECT_TRUE(detail.picAlphaCurves.Showing());
    EXPECT_FALSE(detail.txtOutput.Showing());
    const QImage& image = detail.picAlphaCurves.Image();
    // A loose lower bound on black pixels: a blank picture fails, while small changes in drawing
    // pass.
    EXPECT_GT(CountColour(image, image.rect(), 0x000000), 2000);  // axes, grid and 24 curves
    // Activation normally chooses a text; here it must leave the picture in front.
    Reactivate();
    EXPECT_TRUE(detail.picAlphaCurves.Showing());
    EXPECT_FALSE(detail.txtOutput.Showing());
    // Each command or option click brings the text box back.
    MouseClick(detail.Command1.Widget());
    EXPECT_TRUE(detail.txtOutput.Showing());
    EXPECT_FALSE(detail.picAlphaCurves.Showing());
    EXPECT_EQ(Shown(), "File Name = /data/TORVELaircraft.Ext");
}

TEST_F(DetailWindowTest, ScreenshotWithTheAlphaCurves) {
    Details();
    MouseClick(detail.cmdGraphAlpha.Widget());
    Settle();
    // Nothing is compared with a reference picture; the test fails only if the save reports
    // failure.
    EXPECT_TRUE(testing::SaveScreenshot(detail.Widget(), "detail_window_alpha"));
}

TEST_F(DetailWindowTest, ClicksCopyTheWholeTextOrThePicture) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    Details();
    detail.SetOutputText("line one\r\nline two");
    auto* edit = static_cast<QPlainTextEdit*>(detail.txtOutput.Widget());
    QTextCursor cursor = edit->textCursor();
    // Positions 2 to 5 select "ne " of the first line. textCursor() returns a copy, so the
    // selection takes effect only through setTextCursor.
    cursor.setPosition(2);
    cursor.setPosition(5, QTextCursor::KeepAnchor);  // a selection does not narrow the copy
    edit->setTextCursor(cursor);
    ClickText();
    EXPECT_EQ(clipboard->text().toStdString(), "line one\r\nline two");

    MouseClick(detail.cmdGraphAlpha.Widget());
    MouseClick(detail.picAlphaCurves.Widget());
    EXPECT_EQ(clipboard->image(), detail.picAlphaCurves.Image());
    // The picture's 8175 by 6495 units are 545 by 433 pixels at 15 units per pixel; less 4 for the
    // border, 541 by 429 are copied.
    EXPECT_EQ(clipboard->image().size(), QSize(545 - 4, 433 - 4));  // inside the border
}

TEST_F(DetailWindowTest, TooSmallAWindowLeavesTheTextBoxAlone) {
    Details();
    detail.Move(detail.Left(), detail.Top(), 6000, 5000);
    EXPECT_DOUBLE_EQ(detail.txtOutput.Height(), 5000 - 1400);
    EXPECT_DOUBLE_EQ(detail.txtOutput.Width(), 6000 - 360);
    // 1200 - 1400 would give a height of -200, so the text box keeps its earlier 3600.
    detail.Move(detail.Left(), detail.Top(), 6000, 1200);
    EXPECT_DOUBLE_EQ(detail.txtOutput.Height(), 5000 - 1400);
    // The same for the width: 300 - 360 is -60, so 5640 stays.
    detail.Move(detail.Left(), detail.Top(), 300, 5000);
    EXPECT_DOUBLE_EQ(detail.txtOutput.Width(), 6000 - 360);
}

TEST_F(DetailWindowTest, BackDropsTheWindowSoTheNextDetailsStartsAfresh) {
    // Outside ACN mode the calculation option decides the text, so an option 3 left over from
    // before would show up as "Life report" in the last check.
    state->ComputationModes.ACNMode = false;
    Details();
    MouseClick(detail.cmdGraphAlpha.Widget());
    detail.SelectCalcMode(3);
    MouseClick(detail.cmdBack.Widget());
    Settle();
    EXPECT_FALSE(detail.Loaded());
    EXPECT_FALSE(detail.Visible());
    // The same C++ object loads again, so the picture view and the chosen option must have gone
    // back to their starting values.
    Details();
    EXPECT_FALSE(detail.AlphaShown());
    EXPECT_FALSE(detail.picAlphaCurves.Showing());
    EXPECT_EQ(detail.optCalcMode.Chosen(), 0);
    EXPECT_EQ(Shown(), "File Name = /data/TORVELaircraft.Ext");
}

}  // namespace
}  // namespace torvel
