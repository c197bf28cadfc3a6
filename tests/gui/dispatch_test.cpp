// The compute commands as a user meets them: the road of one flexible ACN request from the
// lists to the detail report, what each mode makes "&Flexible" and "&Rigid" run, and the PCN
// batch commands that leave the "Batch" box as it was.
#include <QWidget>

#include "gui/evaluation_fixture.h"
#include "support/format.h"

namespace torvel::testing {
namespace {

class DispatchTest : public EvaluationWindowTest {
protected:
    void Click(Control& control) {
        ASSERT_TRUE(control.Showing());
        ASSERT_TRUE(control.Usable());
        MouseClick(control.Widget());
    }
};

TEST_F(DispatchTest, RoadOfOneFlexibleACNRequest) {
    Click(gear->btnMORE);  // the full mode panel in place of the PCN batch panel
    SelectAircraft("Generic", "2D-200");
    Click(gear->optCalcMode[0]);
    ASSERT_TRUE(state->ComputationModes.ACNMode);

    Click(gear->cmdFlexibleCompute);

    const int row = gear->lstLibFile.ListIndex();
    for (int r = 1; r <= 4; ++r) {
        EXPECT_NE(Out(r, 3), "") << "row " << r;
        EXPECT_EQ(Out(r, 3), Format(state->Evaluation.ACNValues(row, r), "0.0")) << "row " << r;
    }
    // Category D, the weakest subgrade, needs the most pavement: the largest ACN.
    EXPECT_GT(state->Evaluation.ACNValues(row, 1), state->Evaluation.ACNValues(row, 4));
    EXPECT_EQ(gear->lblMessage.Caption(), "Flexible Computation Finished");
    EXPECT_EQ(gear->cmdFlexibleCompute.Caption(), "&Flexible");
    EXPECT_TRUE(AllUsable());
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_FALSE(scratch.Has("FlexBatchACNOutput.txt"));

    Click(gear->cmdOutputDetails);
    QCoreApplication::processEvents();  // the event loop activates the detail window
    EXPECT_TRUE(gear->frmACN.Widget()->isVisible());
    const std::string report = state->PavementResults.FlexibleACNText;
    EXPECT_NE(report.find("2D-200"), std::string::npos);
    EXPECT_EQ(gear->frmACN.txtOutput.Text(), report);
}

// Which procedure each mode runs: the table it leaves behind or the status line tells.
TEST_F(DispatchTest, EachModeRunsItsProcedure) {
    const struct {
        const char* name;
        int mode;
        bool rigid;
        const char* message;    // lblMessage afterwards (its start, for MGW and Life)
        const char* tableHead;  // start of ThicknessText afterwards, "" when untouched
        const char* box = "";   // title of the one box shown, "" for none
    } cases[] = {
        {"ACN flexible", 0, false, "Flexible Computation Finished", ""},
        {"ACN rigid", 0, true, "Rigid Computation Finished", ""},
        {"Thickness flexible", 1, false, "Flexible Computation Finished",
         "  Flexible Pavement Thickness Design by the CBR Method"},
        {"Thickness rigid", 1, true, "Rigid Computation Finished",
         "  Rigid Pavement Thickness Design by the"},
        {"Int. Stress flexible", 4, false, "Flexible Computation Finished",
         "  Flexible Pavement Thickness Design by the CBR Method"},
        {"Int. Stress rigid", 4, true, "Rigid Computation Finished",
         "  Rigid Pavement Thickness Design by the PCA Interior Stress Method"},
        {"Edge Stress flexible", 5, false, "Flexible Computation Finished",
         "  Flexible Pavement Thickness Design by the CBR Method"},
        // No aircraft picked as critical: the PCN run ends at its check.
        {"PCN flexible", 2, false, "", "", "Critical Airplane not Selected"},
        {"PCN rigid", 2, true, "", "", "Critical Airplane not Selected"},
        {"MGW flexible", 3, false, "MGW = ", ""},
        {"MGW rigid", 3, true, "MGW = ", ""},
        {"Life flexible", 6, false, "Covs to Failure = \r\n", ""},
        {"Life rigid", 6, true, "Covs to Failure = \r\n", ""},
    };
    SelectAircraft("Generic", "D-100");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseMode(c.mode);
        EvaluationParametersRecord& ev = state->EvaluationParameters;
        ev.SubgradeCBR = 8;
        ev.SubgradeK = 200;
        ev.EvaluationThickness = 12;
        state->PavementResults.ThicknessText = "";
        gear->lblMessage.SetCaption("from before");
        dialogs.shown.clear();
        if (*c.box) dialogs.ExpectMessages(1);

        (c.rigid ? gear->cmdRigidCompute : gear->cmdFlexibleCompute).Press();

        const bool startOnly = c.mode == 3 || c.mode == 6;
        if (startOnly) {
            EXPECT_EQ(gear->lblMessage.Caption().rfind(c.message, 0), 0u)
                << gear->lblMessage.Caption();
            EXPECT_GT(gear->lblMessage.Caption().size(), std::string(c.message).size());
        } else {
            EXPECT_EQ(gear->lblMessage.Caption(), c.message);
        }
        EXPECT_EQ(state->PavementResults.ThicknessText.rfind(c.tableHead, 0), 0u)
            << state->PavementResults.ThicknessText;
        if (*c.tableHead == 0) {
            EXPECT_EQ(state->PavementResults.ThicknessText, "");
        }
        if (*c.box == 0) {
            EXPECT_TRUE(dialogs.Messages().empty());
        } else {
            ASSERT_EQ(dialogs.Messages().size(), 1u);
            EXPECT_EQ(dialogs.Messages()[0].title, c.box);
        }
        if (c.mode == 3) {
            EXPECT_EQ(state->Evaluation.MGWFlexible, !c.rigid);
        }
        if (c.mode == 4 && c.rigid) {
            EXPECT_NE(gear->txtStress.Text(), "");
        }
    }
}

TEST_F(DispatchTest, PCNBatchCommandsLeaveTheBatchBoxAsItWas) {
    SelectAircraft("Generic", "D-100");
    // What a batch needs, so that it runs to its end.
    EvaluationParametersRecord& ev = state->EvaluationParameters;
    ev.SubgradeCBR = 8;
    ev.SubgradeK = 200;
    ev.EvaluationThickness = 12;
    for (CommandButton* command : {&gear->btnPCN_flexible, &gear->btnPCN_rigid}) {
        for (int batch : {0, 1}) {
            ChooseMode(1);
            gear->chkBatch.SetValue(batch);
            Click(*command);
            EXPECT_EQ(gear->chkBatch.Value(), batch) << command->Caption();
            EXPECT_TRUE(gear->optCalcMode.Value(2));
            EXPECT_TRUE(state->ComputationModes.PCNMode);
            EXPECT_TRUE(dialogs.Messages().empty());
        }
    }
}

}  // namespace
}  // namespace torvel::testing
