// The computational modes: the flags and further effects of each option, the reload of the
// current aircraft, and the switch between the mode panel and the PCN batch panel.
#include <gtest/gtest.h>

#include "common/program_fixture.h"
#include "gui/gui_helpers.h"
#include "model/computation_modes.h"

namespace torvel {
namespace {

using testing::ProgramTest;

class ModesTest : public ProgramTest {
protected:
    // The expected figures below rest on this start: the current aircraft weighs 60,000 and has
    // 1,200 annual departures in the library, and it is reloaded from there on a mode change.
    void SetUp() override { StartWithThreeAircraft(); }
};

TEST_F(ModesTest, EachOptionSetsItsFlags) {
    struct Row {
        int option;
        bool acn, pcn, stress, intStress, edgeStress, mgw;
        int parmRows;
    };
    const Row rows[] = {
        {0, true, false, false, false, false, false, 11},
        {1, false, false, false, false, false, false, 12},
        {2, false, true, false, false, false, false, 12},
        {3, false, false, false, false, false, true, 12},
        {4, false, false, true, true, false, false, 12},
        {5, false, false, true, false, true, false, 12},
        {6, false, false, false, false, false, false, 12},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.option);
        gear->optCalcMode.Choose(r.option == 1 ? 0 : 1);
        gear->optCalcMode.Choose(r.option);
        const ComputationModesRecord& m = state->ComputationModes;
        EXPECT_EQ(m.ACNMode, r.acn);
        EXPECT_EQ(m.PCNMode, r.pcn);
        EXPECT_EQ(m.StressMode, r.stress);
        EXPECT_EQ(m.IntStressMode, r.intStress);
        EXPECT_EQ(m.EdgeStressMode, r.edgeStress);
        EXPECT_EQ(m.MGWMode, r.mgw);
        EXPECT_EQ(gear->grdParms.Rows(), r.parmRows);
        EXPECT_TRUE(m.TirePressureInput);
    }
}

// The box and the state the engines read agree whichever way the box was ticked.
TEST_F(ModesTest, OnlyTheStressModesSetThePCABox) {
    struct Step {
        int option;
        int boxBefore;
        int boxAfter;
    };
    const Step steps[] = {{4, 0, 1}, {5, 1, 0}, {3, 1, 1}, {0, 0, 0}, {6, 1, 1}, {2, 0, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.option);
        gear->chkPCAThicknessDesign.SetValue(s.boxBefore);
        EXPECT_EQ(state->ComputationModes.PCAThicknessDesign, s.boxBefore == 1);
        gear->optCalcMode.Choose(s.option);
        EXPECT_EQ(gear->chkPCAThicknessDesign.Value(), s.boxAfter);
        EXPECT_EQ(state->ComputationModes.PCAThicknessDesign, s.boxAfter == 1);
    }
    // A click of the user's own on the box.
    testing::MouseClick(gear->chkPCAThicknessDesign.Widget());
    EXPECT_TRUE(gear->chkPCAThicknessDesign.Checked());
    EXPECT_TRUE(state->ComputationModes.PCAThicknessDesign);
    EXPECT_TRUE(gear->lblStress.Visible());
    EXPECT_TRUE(gear->txtStress.Visible());
}

TEST_F(ModesTest, ThicknessAfterIntStressIsADesignAgain) {
    gear->optCalcMode.Choose(4);
    gear->optCalcMode.Choose(1);
    // Option 4 checked the box and option 1 leaves it as it was, so the check outlives the stress
    // flags that came with it.
    EXPECT_TRUE(gear->chkPCAThicknessDesign.Checked());
    EXPECT_FALSE(state->ComputationModes.IntStressMode);
    EXPECT_FALSE(state->ComputationModes.StressMode);
}

TEST_F(ModesTest, TheAircraftIsReloadedForTheNewMode) {
    gear->optCalcMode.Choose(0);
    EXPECT_EQ(state->EvaluationParameters.Coverages, 10000);
    EXPECT_EQ(gear->grdParms.TextMatrix(6, 1), "Not Appl.");
    // Departures are not compared in ACN mode: no prompt, and Thickness loads them again.
    state->EvaluationParameters.AnnualDepartures = 5;
    gear->optCalcMode.Choose(1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(state->EvaluationParameters.AnnualDepartures, 1200);
    EXPECT_EQ(gear->grdParms.TextMatrix(7, 1), "1,200");
}

struct EditCase {
    const char* label;
    int answer;
    // 64,000 is the unsaved edit and 60,000 the library value, so the two weights tell a saved
    // edit from a discarded one.
    double weightAfter;   // the current gear's
    float libraryWeight;  // its library entry's
};

class ModeEditTest : public ModesTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(ModeEditTest, UnsavedEditsAreOfferedThenTheGearIsReloaded) {
    const EditCase& c = GetParam();
    state->CurrentGear.GrossWeight = 64000;
    // The answer is queued before Choose, because the save prompt opens while the mode change is
    // running.
    dialogs.AnswerMessage(c.answer);
    gear->optCalcMode.Choose(3);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Save Current Data?");
    // The mode changes whatever the answer is. Cancel does not stop the switch; it ends like No,
    // with the edit dropped and 60,000 read back from the library.
    EXPECT_TRUE(state->ComputationModes.MGWMode);
    // With Yes the edit goes to the library first, so the reload that follows brings back the same
    // 64,000. Were the reload to come first, the edit would be lost.
    EXPECT_EQ(state->CurrentGear.GrossWeight, c.weightAfter);
    EXPECT_EQ(state->AircraftLibrary.LibGrossWeight[207], c.libraryWeight);
    // The answer is held in shared UI state and must be back at 0, so that it cannot carry over to
    // a later prompt.
    EXPECT_EQ(state->Ui.SavePromptAnswer, 0);
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, ModeEditTest,
                         ::testing::Values(EditCase{"Yes", kMsgYes, 64000, 64000},
                                           EditCase{"No", kMsgNo, 60000, 60000},
                                           EditCase{"Cancel", kMsgCancel, 60000, 60000}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ModesTest, MoreAndLessSwitchThePanels) {
    gear->btnMORE.Press();
    EXPECT_TRUE(gear->fraCompMode.Visible());
    EXPECT_FALSE(gear->fraPCNBatchMode.Visible());

    gear->btnLESS.Press();
    // LESS does more than swap panels: it also chooses option 2, so the batch panel appears with
    // PCN as the mode.
    EXPECT_EQ(gear->optCalcMode.Chosen(), 2);
    EXPECT_TRUE(state->ComputationModes.PCNMode);
    EXPECT_TRUE(gear->fraPCNBatchMode.Visible());
    EXPECT_FALSE(gear->fraCompMode.Visible());
}

TEST_F(ModesTest, TheChosenOptionChosenAgainRunsNothing) {
    // A click on the option already chosen, and LESS while PCN is the mode: the edit stays and
    // nothing asks.
    gear->optCalcMode.Choose(2);
    state->CurrentGear.GrossWeight = 64000;
    gear->btnMORE.Press();
    testing::MouseClick(gear->optCalcMode[2].Widget());
    gear->btnLESS.Press();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(state->CurrentGear.GrossWeight, 64000);
    EXPECT_TRUE(gear->fraPCNBatchMode.Visible());

    // A click on another option runs the handler, which asks.
    gear->btnMORE.Press();
    dialogs.AnswerMessage(kMsgNo);
    // LESS has hidden the option panel, which is why MORE comes before this click. The edit to
    // 64,000 is still unsaved, so this first real mode change raises the single prompt.
    testing::MouseClick(gear->optCalcMode[3].Widget());
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(state->ComputationModes.MGWMode);
}

TEST(ModeTableTest, FlagsOfEveryOption) {
    ComputationModesRecord modes;
    modes.TirePressureInput = true;
    SetModeFlags(modes, kModeIntStress);
    EXPECT_TRUE(modes.StressMode && modes.IntStressMode);
    EXPECT_FALSE(modes.ACNMode || modes.PCNMode || modes.MGWMode || modes.EdgeStressMode);
    SetModeFlags(modes, kModeEdgeStress);
    EXPECT_TRUE(modes.StressMode && modes.EdgeStressMode);
    EXPECT_FALSE(modes.IntStressMode);
    SetModeFlags(modes, kModeLife);
    EXPECT_FALSE(modes.ACNMode || modes.PCNMode || modes.MGWMode || modes.StressMode ||
                 modes.IntStressMode || modes.EdgeStressMode);
    EXPECT_TRUE(modes.TirePressureInput);
}

}  // namespace
}  // namespace torvel
