// The main window's layout, keys, help, closing, and a picture of the window for people to
// look at (build/screenshots/main_window.png).
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "common/program_fixture.h"
#include "common/test_gear.h"
#include "gui/gui_helpers.h"
#include "ui/main_window.h"

namespace torvel {
namespace {

using testing::TypeKey;

class RecordingDesktop : public HelpDesktop {
public:
    // Held by shared pointer because the desktop itself goes into the window as a unique_ptr; the
    // fixture's copy is how a test reaches these records afterwards.
    struct Log {
        std::vector<std::string> browsed;
        int closes = 0;
    };
    explicit RecordingDesktop(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    // The length is checked first: for a shorter path size() - 5 would wrap round and substr would
    // throw. "/opt/torvel/TORVEL.html" exists by this answer, "/opt/torvel/TORVEL.chm" does not,
    // and neither does a bare ".html".
    bool FileExists(const std::string& path) const override {
        return path.size() > 5 && path.substr(path.size() - 5) == ".html";
    }
    // No program is found and no viewer starts, so a help request can succeed only through
    // OpenInBrowser, which logs the file.
    std::string FindProgram(const std::string&) const override { return ""; }
    bool StartViewer(const std::string&, const std::string&) override { return false; }
    bool ViewerRunning() const override { return false; }
    void CloseViewers() override { ++log_->closes; }
    bool OpenInBrowser(const std::string& file) override {
        log_->browsed.push_back(file);
        return true;
    }

private:
    std::shared_ptr<Log> log_;
};

class MainLayoutTest : public testing::ProgramTest {
protected:
    // The log must exist before CreateWindows, since the desktop shares it. The units handler is
    // called directly after the mode is set, because changing the flag alone leaves the grids laid
    // out for the mode before.
    MainLayoutTest() : log(std::make_shared<RecordingDesktop::Log>()) {
        CreateWindows(std::make_unique<RecordingDesktop>(log));
        state->ComputationModes.ACNMode = true;
        gear->chkUnitsConversion_Click();
    }

    // The window measures in units of 15 to the pixel: Px(629) is 9435 and Px(500) is 7500.
    static double Px(double pixels) { return pixels * 15; }

    std::shared_ptr<RecordingDesktop::Log> log;
};

TEST_F(MainLayoutTest, FirstLayoutAtTheStartingSizeLeavesTheAnchoredControlsInPlace) {
    // Recording comes first, as it takes the places the arrangement starts from. With the size
    // unchanged both differences are 0, so the anchored controls must come out at their design
    // places.
    gear->RecordMainWindowLayout();
    gear->ArrangeMainWindow();
    EXPECT_DOUBLE_EQ(gear->window.Width(), 12450);
    EXPECT_DOUBLE_EQ(gear->grdParms.Left(), 2700);
    EXPECT_DOUBLE_EQ(gear->grdParms.Top(), 5925);
    EXPECT_DOUBLE_EQ(gear->fraOptions.Left(), 9840);
    EXPECT_DOUBLE_EQ(gear->picGear.Height(), 5655);
    EXPECT_DOUBLE_EQ(gear->lstLibFile.Height(), 5520);  // the grid lies right of the list
    // The boxes under the result grid follow it.
    EXPECT_DOUBLE_EQ(gear->lblEvaluationThickness.Left(), 6360 + 280);
    EXPECT_DOUBLE_EQ(gear->lblEvaluationThickness.Top(), 7320 + gear->grdOutput.Height() + 40);
    // The row is a chain in which each left edge builds on the one before: 6640 + 2175 + 40 = 8855
    // for the thickness box, 8855 + 975 + 500 = 10330 for the stress label, 10330 + 855 + 40 =
    // 11225 for the stress box.
    EXPECT_DOUBLE_EQ(gear->txtEvaluationThickness.Left(), 6640 + 2175 + 40);
    EXPECT_DOUBLE_EQ(gear->lblStress.Left(), 8855 + 975 + 500);
    EXPECT_DOUBLE_EQ(gear->txtStress.Left(), 10330 + 855 + 40);
    EXPECT_DOUBLE_EQ(gear->txtStress.Top(), gear->lblEvaluationThickness.Top());
    EXPECT_DOUBLE_EQ(gear->lblYSelected.Top(), 20);
}

TEST_F(MainLayoutTest, WindowIsKeptAtLeast629By500Pixels) {
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    };
    // Both sides below the limit, exactly on it, one pixel above it, and a wide but low window.
    // The last shows that the sides are limited separately: 700 stays while 400 becomes 500.
    for (const Case& c : {Case{600, 450, 629, 500}, Case{629, 500, 629, 500},
                          Case{630, 501, 630, 501}, Case{700, 400, 700, 500}}) {
        // MainWindowReady is not set here, so the move alone corrects nothing; the limit comes
        // from the direct call that follows.
        gear->window.Move(0, 0, Px(c.width), Px(c.height));
        gear->ArrangeMainWindow();
        EXPECT_DOUBLE_EQ(gear->window.Width(), Px(c.expectedWidth)) << c.width;
        EXPECT_DOUBLE_EQ(gear->window.Height(), Px(c.expectedHeight)) << c.height;
    }
}

TEST_F(MainLayoutTest, ResizeLaysTheShownWindowOutAgainThroughTheNestedResize) {
    gear->RecordMainWindowLayout();
    // Without this flag the resize event would be ignored and the window would stay at 600 by 450.
    state->Ui.MainWindowReady = true;
    gear->window.Show();
    QApplication::processEvents();
    // 600 by 450 is below the minimum, so the layout enlarges the window while it is still
    // handling the first resize, and that raises a second one. The controls must still end up
    // moved by the difference once, not twice.
    gear->window.Move(0, 0, Px(600), Px(450));  // raises the resize event itself
    EXPECT_DOUBLE_EQ(gear->window.Width(), Px(629));
    EXPECT_DOUBLE_EQ(gear->window.Height(), Px(500));
    // Taken from the corrected size, not the requested one: dW = 9435 - 12450 = -3015 and dH =
    // 7500 - 9555 = -2055.
    const double dW = Px(629) - 12450, dH = Px(500) - 9555;
    EXPECT_DOUBLE_EQ(gear->fraEditWheels.Left(), 9840 + dW);
    EXPECT_DOUBLE_EQ(gear->grdOutput.Left(), 6360 + dW);  // narrower: the full difference
    EXPECT_DOUBLE_EQ(gear->grdOutput.Top(), 7320 + dH);
    EXPECT_DOUBLE_EQ(gear->picGear.Width(), 6975 + dW);
}

TEST_F(MainLayoutTest, ResizeBeforeTheWindowIsReadyDoesNothing) {
    gear->RecordMainWindowLayout();
    // The layout is already recorded and the size really changes, so the unset ready flag is what
    // keeps the controls where they are.
    gear->window.Move(0, 0, Px(700), Px(550));
    EXPECT_DOUBLE_EQ(gear->grdParms.Left(), 2700);
    EXPECT_DOUBLE_EQ(gear->fraOptions.Left(), 9840);
}

TEST_F(MainLayoutTest, WiderWindowMovesTheLowerRowByAQuarterOfTheDifference) {
    gear->RecordMainWindowLayout();
    // The window grows by 1200 across and 300 down. A quarter of 1200 is also 300, so the lower
    // row moves by 300 both ways, but for different reasons.
    gear->window.Move(0, 0, 12450 + 1200, 9555 + 300);
    gear->ArrangeMainWindow();
    // The right-hand column keeps its distance from the right edge and so takes the full 1200.
    EXPECT_DOUBLE_EQ(gear->fraOptions.Left(), 9840 + 1200);
    EXPECT_DOUBLE_EQ(gear->grdParms.Left(), 2700 + 300);
    EXPECT_DOUBLE_EQ(gear->grdParms.Top(), 5925 + 300);
    EXPECT_DOUBLE_EQ(gear->fraCompMode.Left(), 6360 + 300);
    EXPECT_DOUBLE_EQ(gear->lstLibFile.Height(), 5520 + 300);
    EXPECT_DOUBLE_EQ(gear->lblCriticalAircraftText.Top(), 8280 + 300);
}

TEST_F(MainLayoutTest, SmallScreenLayoutFollowsThe800By600Reference) {
    state->Ui.SmallScreen = true;
    state->Ui.ScreenScale = 1.0;
    // The height of 480 pixels is below the minimum and is raised to 500, while the width of 640
    // is kept. The vertical difference below therefore counts from 500.
    gear->window.Move(0, 0, Px(640), Px(480));
    gear->RecordMainWindowLayout();
    gear->ArrangeMainWindow();
    EXPECT_DOUBLE_EQ(gear->window.Width(), Px(640));
    EXPECT_DOUBLE_EQ(gear->window.Height(), Px(500));
    // On a small screen the differences count from 800 by 600, not from the recorded window size:
    // dW = 9600 - 12000 = -2400 and dH = 7500 - 9000 = -1500.
    const double dW = -Px(160), dH = -Px(100);  // to 800 x 600
    EXPECT_DOUBLE_EQ(gear->grdParms.Left(), 2700 + dW);
    EXPECT_DOUBLE_EQ(gear->grdParms.Top(), 5925 + dH);
    EXPECT_DOUBLE_EQ(gear->grdOutput.Left(), 6360 + dW);
    EXPECT_DOUBLE_EQ(gear->grdOutput.Top(), 7320 + dH);
    EXPECT_DOUBLE_EQ(gear->fraCompMode.Left(), 6360 + dW);
    EXPECT_DOUBLE_EQ(gear->fraCompMode.Top(), 6000 + dH);
    for (const Frame* frame : {&gear->fraEditWheels, &gear->fraLibraryFunctions,
                               &gear->fraMiscellaneousFunctions, &gear->fraOptions}) {
        EXPECT_DOUBLE_EQ(frame->Left(), 9840 + dW);
    }
    EXPECT_DOUBLE_EQ(gear->picGear.Width(), 6975 + dW);
    EXPECT_DOUBLE_EQ(gear->picGear.Height(), 5655 + dH);
    EXPECT_DOUBLE_EQ(gear->lblCriticalAircraft.Top(), 8040 + dH);
    EXPECT_DOUBLE_EQ(gear->lblMessage.Top(), 8640 + dH);
    // The grid now lies below the list: the list ends above it, less a message height.
    EXPECT_DOUBLE_EQ(gear->lstLibFile.Height(), (5925 + dH) - 2400 - 495);
    // The PCN batch panel keeps the place the load gave it.
    EXPECT_DOUBLE_EQ(gear->fraPCNBatchMode.Left(), 6360);
}

TEST_F(MainLayoutTest, EscDuringAYieldAsksTheComputationToStop) {
    gear->window.Show();
    QApplication::processEvents();
    // The event must come from new, because the queue takes ownership and deletes it after
    // delivery. Posting leaves the key waiting until a Yield handles events; sending it would
    // deliver it at once and prove nothing about yielding.
    QApplication::postEvent(
        gear->txtStress.Widget(),
        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")));
    // The computation yields again and again; within a few milliseconds one yield lets the
    // key through.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The deadline turns a key that never arrives into a failed expectation after five seconds
    // instead of a test that hangs.
    while (!state->RunControl.StopRequested && std::chrono::steady_clock::now() < giveUp) {
        gear->Yield();
    }
    EXPECT_TRUE(state->RunControl.StopRequested);
    // The key carries the character \x1b as text, and the box it was aimed at must not take that
    // in.
    EXPECT_EQ(gear->txtStress.Text(), "");
}

TEST_F(MainLayoutTest, TypedKeysChangeNoControl) {
    for (const char* name : {"A300-B4", "727-200", "737-800"}) gear->lstLibFile.AddItem(name);
    int clicks = 0;
    // Connected before the first selection, which itself counts as a click. The count is thus 1
    // before any key is typed and must still be 1 at the end.
    gear->lstLibFile.OnClick([&] { ++clicks; });
    gear->lstLibFile.SetListIndex(0);
    gear->txtEvaluationThickness.SetText("12.5");
    gear->window.Show();
    QApplication::processEvents();
    auto* list = static_cast<QListWidget*>(gear->lstLibFile.Widget());
    // The cast gives the braced list a single element type; without it QListWidget* and QWidget*
    // would not deduce. A list normally jumps to an entry starting with the typed "7", a text box
    // takes the digits and a check box toggles on space, so each target has something to lose.
    for (QWidget* target : {static_cast<QWidget*>(list), gear->txtEvaluationThickness.Widget(),
                            gear->chkBatch.Widget(), gear->grdParms.Widget()}) {
        TypeKey(target, Qt::Key_7, "7");
        TypeKey(target, Qt::Key_3, "3");
        TypeKey(target, Qt::Key_Space, " ");
    }
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gear->txtEvaluationThickness.Text(), "12.5");
    EXPECT_EQ(gear->chkBatch.Value(), 0);
    EXPECT_FALSE(state->RunControl.StopRequested);
}

TEST_F(MainLayoutTest, HelpOpensTheGuideBesideTheHelpFile) {
    state->Ui.HelpFilePath = "/opt/torvel/TORVEL.chm";
    // The configured path ends in .chm, which this desktop says does not exist; the file opened
    // has the same folder and name with .html.
    gear->cmdHelp.Press();
    EXPECT_EQ(log->browsed, std::vector<std::string>{"/opt/torvel/TORVEL.html"});
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MainLayoutTest, DetailsAndAboutOpenTheirWindowsAndExitClosesEverything) {
    int ends = 0;
    // Replaces the step that ends the program with a counter, so that Exit can run to its end
    // inside the test.
    gear->SetEndProgram([&] { ++ends; });
    gear->window.Show();
    gear->cmdOutputDetails.Press();
    gear->cmdAbout.Press();
    QApplication::processEvents();
    EXPECT_TRUE(gear->frmACN.Visible());
    EXPECT_TRUE(gear->frmAboutBox.Visible());
    gear->cmdExit.Press();
    EXPECT_FALSE(gear->window.Visible());
    EXPECT_FALSE(gear->frmACN.Visible());
    EXPECT_FALSE(gear->frmAboutBox.Visible());
    // One close request and one end of program: closing the window and its two companions must not
    // repeat either step.
    EXPECT_EQ(log->closes, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(gear->Pump().Stopped());
}

TEST_F(MainLayoutTest, EnginesReachTheDetailTextTheStressBoxAndTheWheelLabels) {
    // The calls go through the interface the engines use, while the results are read from the
    // controls.
    EngineHost& host = *gear;
    host.SetOutputText("ACN report\r\n");
    EXPECT_EQ(gear->frmACN.txtOutput.Text(), "ACN report\r\n");
    EXPECT_EQ(host.OutputText(), "ACN report\r\n");
    host.SelectDetailOption(1);
    EXPECT_EQ(gear->frmACN.optPavementType.Chosen(), 1);
    host.SetStressText("412.3");
    EXPECT_EQ(gear->txtStress.Text(), "412.3");
    // Filled first, so that the empty captions below can only come from ReferenceWheelChosen.
    gear->lblXSelected.SetCaption("X Sel. = 1.00 in");
    gear->lblYSelected.SetCaption("Y Sel. = 2.00 in");
    host.ReferenceWheelChosen();
    EXPECT_EQ(gear->lblXSelected.Caption(), "");
    EXPECT_EQ(gear->lblYSelected.Caption(), "");
}

// What the engines follow is kept in the program state by the box's and the options' handlers.
TEST_F(MainLayoutTest, ThePCABoxAndTheEdgeStressOptionSetTheRunInputs) {
    // A reference, not a copy, so each check reads what the handler has just written.
    const ComputationModesRecord& modes = state->ComputationModes;
    EXPECT_FALSE(modes.PCAThicknessDesign);
    gear->chkPCAThicknessDesign.SetValue(1);
    EXPECT_TRUE(modes.PCAThicknessDesign);
    gear->chkPCAThicknessDesign.SetValue(0);
    EXPECT_FALSE(modes.PCAThicknessDesign);
    EXPECT_FALSE(modes.EdgeStressMode);
    gear->optCalcMode.Choose(5);
    EXPECT_TRUE(modes.EdgeStressMode);
    // Option 4 clears the edge stress flag and sets the PCA flag, although the PCA box was last
    // set to 0.
    gear->optCalcMode.Choose(4);
    EXPECT_FALSE(modes.EdgeStressMode);
    EXPECT_TRUE(modes.PCAThicknessDesign);
}

// A picture of the main window with a gear plotted and results in the grids.
TEST_F(MainLayoutTest, SavesAPictureOfTheMainWindow) {
    testing::SetGear(state->CurrentGear,
                     {"B747-400", 877000, 93.32, 4, 200, {{0, 0}, {0, 44}, {58, 0}, {58, 44}}});
    state->EvaluationParameters.RigidCutoff = 3;
    state->EvaluationParameters.AlphaUsed = 0.82;
    // The result arrays are used from index 1 to 4, so element 0 is a filler that the loop never
    // reads.
    const double acnFlex[] = {0, 71.4, 61.6, 55.7, 52.3};
    const double acnRigid[] = {0, 66.8, 56.9, 48.2, 41.2};
    for (int k = 1; k <= 4; ++k) {
        state->PavementResults.CBRResult[k] = kStandardCBR[k];
        state->PavementResults.KResult[k] = kStandardK[k];
        state->PavementResults.FlexibleACNResult[k] = acnFlex[k];
        state->PavementResults.RigidACNResult[k] = acnRigid[k];
        // Gives falling thicknesses of 34, 28, 22 and 16 for flexible and 16, 15, 14 and 13 for
        // rigid pavement.
        state->PavementResults.FlexibleThicknessResult[k] = 40 - 6 * k;
        state->PavementResults.RigidThicknessResult[k] = 17 - k;
    }
    for (int group = 0; group < 8; ++group)
        gear->lstACGroup.AddItem("Group " + std::to_string(group + 1));
    gear->lstACGroup.SetListIndex(7);
    gear->lstLibFile.AddItem("B747-400");
    gear->lstLibFile.SetListIndex(0);
    gear->window.SetCaption(state->Ui.TitlePrefix + "/opt/torvel/TORVELaircraft.Ext");
    gear->RecordMainWindowLayout();
    state->Ui.MainWindowReady = true;
    gear->window.Show();
    gear->FillOutputGrid();
    gear->PlotGear();
    // Lets the pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();

    const QImage image = gear->window.Widget()->grab().toImage();
    const QString folder = QStringLiteral(TORVEL_BUILD_DIR "/screenshots");
    // mkpath also succeeds when the folder is already there, so repeated runs pass. ASSERT stops
    // the test here, as saving without the folder could not work.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + "/main_window.png";
    ASSERT_TRUE(image.save(file));
    // Reading the file back shows that it holds a whole picture. The sizes agree at a device pixel
    // ratio of 1, since grab() works in device pixels and size() does not.
    EXPECT_EQ(QImage(file).size(), gear->window.Widget()->size());
}

}  // namespace
}  // namespace torvel
