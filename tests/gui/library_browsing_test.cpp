// Browsing the library in the main window: the group and aircraft lists, what loading an
// aircraft sets, the save prompt with its three answers, the critical aircraft by right
// click, and the close question.
#include <gtest/gtest.h>

#include <functional>

#include "common/program_fixture.h"
#include "gui/gui_helpers.h"
#include "support/runtime_error.h"
#include "ui/library_browsing.h"

namespace torvel {
namespace {

using testing::ProgramTest;
using testing::ScriptedDialogs;

// Drives the main window's group and aircraft lists with scripted dialog answers, then checks the
// lists, the program state and the library file on disk. The fixture tests start with three
// external aircraft, change the current gear directly in the state, queue an answer, and then
// select, click or close. The answer is queued first because the prompt opens and returns inside
// that call. Library slots count from 1 across the groups and list rows from 0, so Generic row 0
// is slot 1 and the external rows 0 to 2 are slots 207 to 209.
const char* kSavePrompt =
    "Data for the current gear has changed.\r\n\r\nDo you want to save the new data?";

// The number on the line after an aircraft's name in a library file.
std::string WeightInFile(const std::string& path, const std::string& name) {
    // Takes the line after the first exact match, so a repeated name gives the weight of its first
    // entry. A missing name gives an empty string.
    const std::vector<std::string> lines = ReadTextLines(path);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] != name) continue;
        const std::string& w = lines[i + 1];
        const std::size_t first = w.find_first_not_of(' ');
        // A blank weight line gives npos, and substr(npos) would throw std::out_of_range, so that
        // case returns an empty string. Otherwise the leading padding goes.
        return first == std::string::npos ? "" : w.substr(first);
    }
    return "";
}

class BrowsingTest : public ProgramTest {
protected:
    void SetUp() override { StartWithThreeAircraft(); }
    std::string LibraryFile() const { return folder + "TORVELaircraft.Ext"; }
};

TEST_F(BrowsingTest, GroupSelectionFillsTheListAndLoadsItsFirstAircraft) {
    SelectGroup("Generic");
    ASSERT_EQ(gear->lstLibFile.ListCount(), 16);
    EXPECT_EQ(gear->lstLibFile.List(0), "SWL-50");
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 0);
    EXPECT_EQ(state->Ui.CurrentGroup, 1);
    EXPECT_EQ(state->Ui.ACGroupListIndex, 0);
    EXPECT_EQ(state->CurrentGear.AircraftName, "SWL-50");
    EXPECT_EQ(state->CurrentGear.CurrentLibIndex, 1);

    // Airbus follows the 16 Generic aircraft.
    SelectGroup("Airbus");
    EXPECT_EQ(gear->lstLibFile.ListCount(), 40);
    EXPECT_EQ(state->CurrentGear.CurrentLibIndex, 17);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BrowsingTest, LoaderCopiesTheEntryAndClearsTheResults) {
    PavementResultsRecord& res = state->PavementResults;
    // Old texts and non-zero numbers go in first, since a loader that left the results alone could
    // pass the checks below if they were empty already.
    res.FlexibleACNText = "old flexible report";
    res.RigidACNText = "old rigid report";
    res.FlexibleACNResult[2] = 40;
    res.RigidACNResult[4] = 50;
    state->EvaluationParameters.AlphaUsed = 0.7;
    gear->lstLibFile.SetListIndex(1);

    const CurrentGearRecord& g = state->CurrentGear;
    EXPECT_EQ(g.AircraftName, "Test Dual");
    EXPECT_EQ(g.CurrentLibIndex, 208);
    EXPECT_EQ(g.GrossWeight, 120000);
    EXPECT_EQ(g.NTires, 2);
    // Library TX is the lateral WheelY, TY the longitudinal WheelX.
    EXPECT_EQ(g.WheelY[1], -13);
    EXPECT_EQ(g.WheelY[2], 13);
    EXPECT_EQ(g.WheelX[1], 0);
    EXPECT_EQ(g.TirePressure, 160);
    EXPECT_FLOAT_EQ(g.PcntOnMainGears, 94);
    // No area in the file: load over pressure, 120000 x 0.94 / 2 gears / 2 tires / 160 psi.
    EXPECT_DOUBLE_EQ(g.ContactArea, 176.25);
    EXPECT_EQ(state->EvaluationParameters.AlphaUsed, 0);
    EXPECT_EQ(state->EvaluationParameters.AnnualDepartures, 2500);
    EXPECT_EQ(res.FlexibleACNResult[2], 0);
    EXPECT_EQ(res.RigidACNResult[4], 0);
    EXPECT_EQ(res.FlexibleACNText, "");
    EXPECT_EQ(res.RigidACNText, "");
    // The 20-year coverages follow the loaded departures and the ratios just computed.
    const EvaluationParametersRecord& ev = state->EvaluationParameters;
    ASSERT_GT(ev.FlexiblePassToCoverage, 0);
    EXPECT_NEAR(ev.FlexibleCoverages, 2500 * 20 * ev.PassToTrafficCycle / ev.FlexiblePassToCoverage,
                1e-6);
    EXPECT_EQ(gear->grdParms.TextMatrix(7, 1), "2,500");
}

TEST_F(BrowsingTest, LoaderKeepsTheUsersCutoffAndStrength) {
    struct Case {
        double cutoff, strength, expectedCutoff, expectedStrength;
    };
    // In the first case the user's own values survive the load. Zero in the second stands for no
    // value, and the load fills in 3.0 for the cutoff and 650 for the strength.
    for (const Case c : {Case{2.5, 700, 2.5, 700}, Case{0, 0, 3.0, 650}}) {
        state->EvaluationParameters.RigidCutoff = c.cutoff;
        state->EvaluationParameters.ConcreteFlexStrength = c.strength;
        // Row 0 is selected at the start, so the first case goes to row 1 and the second to row 2.
        // Both passes move to a new row and so load an aircraft.
        gear->lstLibFile.SetListIndex(gear->lstLibFile.ListIndex() == 1 ? 2 : 1);
        EXPECT_EQ(state->EvaluationParameters.RigidCutoff, c.expectedCutoff);
        EXPECT_EQ(state->EvaluationParameters.ConcreteFlexStrength, c.expectedStrength);
    }
}

TEST_F(BrowsingTest, InACNModeTheCoveragesAre10000AndTheDeparturesStay) {
    gear->optCalcMode.Choose(0);
    // Both values are set after the mode is chosen, so nothing the mode change does to them can
    // affect the result. 777 differs from the 2,500 departures that a load sets outside this mode.
    state->EvaluationParameters.Coverages = 5;
    state->EvaluationParameters.AnnualDepartures = 777;
    gear->lstLibFile.SetListIndex(2);
    EXPECT_EQ(state->CurrentGear.AircraftName, "Test Tandem");
    EXPECT_EQ(state->EvaluationParameters.Coverages, 10000);
    EXPECT_EQ(state->EvaluationParameters.AnnualDepartures, 777);
    EXPECT_EQ(gear->grdParms.Rows(), 11);
}

// One answer to the save prompt and the state it must leave. Yes has to reach both the slot and
// the file, while No and Cancel leave 60000 in both; the current gear and the list row tell those
// two apart.
struct PromptCase {
    const char* label;
    int answer;
    float slotWeight;         // the first aircraft's library weight afterwards
    const char* fileWeight;   // and in the file
    const char* currentName;  // the current gear afterwards
    double currentWeight;
    int listRow;
};

class SavePromptTest : public BrowsingTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(SavePromptTest, AnEditedGearIsOfferedForSavingWhenAnotherIsSelected) {
    const PromptCase& c = GetParam();
    state->CurrentGear.GrossWeight = 65000;
    dialogs.AnswerMessage(c.answer);
    gear->lstLibFile.SetListIndex(1);

    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Save Current Data?");
    EXPECT_EQ(messages[0].text, kSavePrompt);
    EXPECT_EQ(messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(messages[0].defaultButton, 1);
    EXPECT_EQ(state->AircraftLibrary.LibGrossWeight[207], c.slotWeight);
    EXPECT_EQ(WeightInFile(LibraryFile(), "Test Single"), c.fileWeight);
    EXPECT_EQ(state->CurrentGear.AircraftName, c.currentName);
    EXPECT_EQ(state->CurrentGear.GrossWeight, c.currentWeight);
    EXPECT_EQ(gear->lstLibFile.ListIndex(), c.listRow);
    EXPECT_EQ(gear->lstACGroup.ListIndex(), 7);
    // The stored answer is back at 0 after Yes, No and Cancel alike, so it cannot carry over to
    // the next prompt.
    EXPECT_EQ(state->Ui.SavePromptAnswer, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SavePromptTest,
    ::testing::Values(PromptCase{"Yes", kMsgYes, 65000, "65000", "Test Dual", 120000, 1},
                      PromptCase{"No", kMsgNo, 60000, "60000", "Test Dual", 120000, 1},
                      // Cancel: the list moves back to the edited aircraft, which keeps its edit.
                      PromptCase{"Cancel", kMsgCancel, 60000, "60000", "Test Single", 65000, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(BrowsingTest, CancelKeepsTheCurrentSlotAndAGroupClickMovesBack) {
    state->CurrentGear.TirePressure = 130;
    dialogs.AnswerMessage(kMsgCancel);
    SelectGroup("Boeing");
    // Cancel has to undo the click in the group list as well. With Boeing still selected there,
    // the lists would no longer match the external gear that stays current.
    EXPECT_EQ(gear->lstACGroup.ListIndex(), 7);
    EXPECT_EQ(gear->lstACGroup.Text(), "External Library");
    EXPECT_EQ(LibRows().size(), 3u);
    EXPECT_EQ(state->CurrentGear.CurrentLibIndex, 207);
    EXPECT_EQ(state->CurrentGear.TirePressure, 130);
}

// The wheel-edit mark tells the edge-stress design not to trust the library's gear
// description. A cancelled prompt keeps the edited gear, so it keeps the mark too; a load that
// goes on clears it.
TEST_F(BrowsingTest, TheWheelEditMarkStaysWithAGearKeptByCancel) {
    state->GearModified = true;
    state->CurrentGear.TirePressure = 130;
    dialogs.AnswerMessage(kMsgCancel);
    SelectGroup("Boeing");
    EXPECT_TRUE(state->GearModified);
    dialogs.AnswerMessage(kMsgCancel);
    gear->lstLibFile.SetListIndex(1);
    EXPECT_TRUE(state->GearModified);
    EXPECT_EQ(state->CurrentGear.TirePressure, 130);
    dialogs.AnswerMessage(kMsgNo);
    gear->lstLibFile.SetListIndex(1);
    EXPECT_FALSE(state->GearModified);
    EXPECT_EQ(state->CurrentGear.CurrentLibIndex, ExternalSlot(1));
}

// Makes one change to the aircraft of row 0, selects row 1 and counts the prompts. Neighbouring
// 32-bit floats near 60,000 lie about 0.0039 apart, so adding 0.001 rounds back to 60,000 and
// raises nothing, while adding 1 does.
TEST_F(BrowsingTest, OnlyTheComparedValuesRaiseThePrompt) {
    struct Case {
        const char* what;
        std::function<void(ProgramState&)> change;
        bool prompt;
    };
    const Case cases[] = {
        {"contact area", [](ProgramState& s) { s.CurrentGear.ContactArea += 10; }, false},
        {"grid", [](ProgramState& s) { s.CurrentGear.XGridPoints = 7; }, false},
        {"cutoff", [](ProgramState& s) { s.EvaluationParameters.RigidCutoff = 2; }, false},
        {"strength", [](ProgramState& s) { s.EvaluationParameters.ConcreteFlexStrength = 600; },
         false},
        {"CBR", [](ProgramState& s) { s.EvaluationParameters.SubgradeCBR = 8; }, false},
        {"k", [](ProgramState& s) { s.EvaluationParameters.SubgradeK = 200; }, false},
        {"alpha", [](ProgramState& s) { s.CurrentGear.LibraryAlpha = 0.8; }, false},
        // Below single precision: 60,000.001 is 60,000 as a 32-bit float.
        {"tiny weight", [](ProgramState& s) { s.CurrentGear.GrossWeight += 0.001; }, false},
        {"weight", [](ProgramState& s) { s.CurrentGear.GrossWeight += 1; }, true},
        {"main gears", [](ProgramState& s) { s.CurrentGear.NMainGears = 4; }, true},
        {"percent", [](ProgramState& s) { s.CurrentGear.PcntOnMainGears = 90; }, true},
        {"pressure", [](ProgramState& s) { s.CurrentGear.TirePressure = 121; }, true},
        {"departures", [](ProgramState& s) { s.EvaluationParameters.AnnualDepartures = 10; }, true},
        {"wheel", [](ProgramState& s) { s.CurrentGear.WheelY[1] = 5; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loading row 0 again replaces the gear that the previous case changed. The messages are
        // cleared after it, so the count below covers just the move to row 1.
        gear->lstLibFile.SetListIndex(0);
        dialogs.shown.clear();
        c.change(*state);
        dialogs.AnswerMessage(kMsgNo);
        gear->lstLibFile.SetListIndex(1);
        EXPECT_EQ(Messages().size(), c.prompt ? 1u : 0u);
        // A case without a prompt leaves its No in the queue, where it could answer a later
        // prompt.
        dialogs.messageAnswers.clear();
        // Back to the library values for the next case.
        state->EvaluationParameters.RigidCutoff = 3;
        // A load keeps a non-zero cutoff and strength, so unlike the gear values these would carry
        // over into the next case.
        state->EvaluationParameters.ConcreteFlexStrength = 650;
        state->EvaluationParameters.SubgradeCBR = 0;
        state->EvaluationParameters.SubgradeK = 0;
    }
}

TEST_F(BrowsingTest, ARowPastTheRefilledListSelectsItsLastRow) {
    SelectGroup("Boeing");
    gear->lstLibFile.SetListIndex(30);
    // The edit makes the group click go through the prompt, which is where the old row is
    // remembered. Row 30 has no counterpart in Generic, whose last row is 15, slot 16.
    state->CurrentGear.GrossWeight += 1000;
    dialogs.AnswerMessage(kMsgNo);
    // The prompt notes aircraft row 30; Generic has 16 rows.
    SelectGroup("Generic");
    EXPECT_EQ(gear->lstACGroup.Text(), "Generic");
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 15);
    EXPECT_EQ(state->CurrentGear.CurrentLibIndex, 16);
    EXPECT_EQ(state->CurrentGear.AircraftName, gear->lstLibFile.List(15));
}

// Sends real mouse events, because SetListIndex cannot say which button was used. visualItemRect
// gives viewport coordinates, so the events go to the viewport; sent to the list widget itself,
// they could be off by its frame.
class CriticalAircraftTest : public BrowsingTest {
protected:
    QPoint RowCentre(int row) const {
        return LibList()->visualItemRect(LibList()->item(row)).center();
    }
    void Press(QPoint at, Qt::MouseButton button) {
        testing::MousePress(LibList()->viewport(), at, button);
        testing::MouseRelease(LibList()->viewport(), at, button);
    }
};

TEST_F(CriticalAircraftTest, ARightClickMakesTheRowCurrentAndCritical) {
    Press(RowCentre(1), Qt::RightButton);
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 1);
    EXPECT_EQ(state->CurrentGear.AircraftName, "Test Dual");
    EXPECT_EQ(state->EvaluationParameters.CriticalAircraftIndex, 1);
    EXPECT_EQ(gear->lblCriticalAircraftText.Caption(), "Test Dual");

    // Below the last row nothing changes; a left click changes the current aircraft only.
    Press(RowCentre(2) + QPoint(0, 40), Qt::RightButton);
    // The click landed 40 pixels under the middle of the last row, which is past the entries as
    // long as a row is less than 80 pixels high.
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 1);
    EXPECT_EQ(state->EvaluationParameters.CriticalAircraftIndex, 1);
    Press(RowCentre(2), Qt::LeftButton);
    EXPECT_EQ(state->CurrentGear.AircraftName, "Test Tandem");
    EXPECT_EQ(state->EvaluationParameters.CriticalAircraftIndex, 1);
    EXPECT_EQ(gear->lblCriticalAircraftText.Caption(), "Test Dual");

    // Another group clears the label, not the index.
    SelectGroup("Generic");
    EXPECT_EQ(gear->lblCriticalAircraftText.Caption(), "");
    EXPECT_EQ(state->EvaluationParameters.CriticalAircraftIndex, 1);
}

TEST_F(CriticalAircraftTest, ACancelledPromptPicksNoCriticalAircraft) {
    state->CurrentGear.GrossWeight = 61000;
    dialogs.AnswerMessage(kMsgCancel);
    Press(RowCentre(2), Qt::RightButton);
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 0);
    // The index alone cannot tell no choice from row 0, as both read 0. The empty caption shows
    // that nothing was picked.
    EXPECT_EQ(state->EvaluationParameters.CriticalAircraftIndex, 0);
    EXPECT_EQ(gear->lblCriticalAircraftText.Caption(), "");
}

TEST(ListRowTest, RowUnderThePointerFromTheFirstRowShown) {
    struct Case {
        double y, height;
        int top, row;
    };
    // The expected rows fit y rounded to a whole number, divided without remainder and added to
    // the first row shown. 192.6 becomes 193 and gives row 1, where cutting off 0.998 would give
    // 0. 385 / 193 is 1.99 and stays row 1, where rounding the quotient would give 2. With row 3
    // on top, 400 / 195 gives 2, hence row 5.
    for (const Case c : {Case{0, 193, 0, 0}, Case{192.6, 193, 0, 1}, Case{385, 193, 0, 1},
                         Case{386, 193, 0, 2}, Case{100, 193, 5, 5}, Case{400, 195, 3, 5}}) {
        EXPECT_EQ(ListRowAt(c.y, c.height, c.top), c.row) << c.y;
    }
}

// One way to close the window. The field closed is what Unload must return, and fileWeight shows
// whether the edit reached the file.
struct CloseCase {
    const char* label;
    bool edited;
    int answer;
    bool closed;
    const char* fileWeight;
};

class CloseQuestionTest : public BrowsingTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestionTest, ClosingAsksOnlyForAChangedGear) {
    const CloseCase& c = GetParam();
    if (c.edited) state->CurrentGear.GrossWeight = 66000;
    // The unchanged gear raises no question, so its queued Yes stays unused and the window closes
    // all the same.
    dialogs.AnswerMessage(c.answer);
    EXPECT_EQ(gear->window.Unload(), c.closed);
    const auto messages = Messages();
    if (c.edited) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "Save Current Data?");
        EXPECT_EQ(messages[0].text,
                  "Data for the current gear has changed.\r\n\r\nDo you want to save the new data"
                  "\r\nbefore returning to windows?");
        EXPECT_EQ(messages[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(messages[0].defaultButton, 1);
    } else {
        EXPECT_TRUE(messages.empty());
    }
    EXPECT_EQ(gear->window.Visible(), !c.closed);
    EXPECT_EQ(WeightInFile(LibraryFile(), "Test Single"), c.fileWeight);
    if (!c.closed) {
        EXPECT_EQ(state->CurrentGear.GrossWeight, 66000);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestionTest,
                         ::testing::Values(CloseCase{"Unchanged", false, kMsgYes, true, "60000"},
                                           CloseCase{"Yes", true, kMsgYes, true, "66000"},
                                           CloseCase{"No", true, kMsgNo, true, "60000"},
                                           CloseCase{"Cancel", true, kMsgCancel, false, "60000"}),
                         [](const auto& info) { return std::string(info.param.label); });

// A gear of 25 wheels does not fit a library entry: a Yes cannot store it.
class TooManyWheelsTest : public BrowsingTest {
protected:
    // The wheel arrays count from 1, so entries 1 to 25 are filled. Division and remainder by 5
    // give every wheel its own point: wheel 4 is at X 0, Y 120, wheel 5 at X 40, Y 0, and wheel 25
    // at X 200, Y 0.
    void AddWheels() {
        CurrentGearRecord& g = state->CurrentGear;
        g.NTires = 25;
        for (int n = 1; n <= 25; ++n) {
            g.WheelX[n] = static_cast<Single>(40 * (n / 5));
            g.WheelY[n] = static_cast<Single>(30 * (n % 5));
        }
    }
    bool ToldTooManyWheels() const {
        for (const auto& m : Messages()) {
            if (m.title == "Too Many Wheels") return true;
        }
        return false;
    }
};

TEST_F(TooManyWheelsTest, AYesToTheSavePromptKeepsTheEditsAsCancelDoes) {
    AddWheels();
    dialogs.AnswerMessage(kMsgYes);
    // Going on with the load after the failed save would lose the 25 wheels. The list returns to
    // row 0 instead, and slot 207 keeps its single tire.
    gear->lstLibFile.SetListIndex(1);
    EXPECT_TRUE(ToldTooManyWheels());
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 0);
    EXPECT_EQ(state->CurrentGear.NTires, 25);
    EXPECT_EQ(state->AircraftLibrary.LibNTires[207], 1);
    EXPECT_EQ(state->Ui.SavePromptAnswer, 0);
}

TEST_F(TooManyWheelsTest, AYesToTheCloseQuestionKeepsTheWindowOpen) {
    AddWheels();
    dialogs.AnswerMessage(kMsgYes);
    // Unload refuses because the Yes could not be carried out. The second Unload asks again, which
    // is why another answer is queued before it.
    EXPECT_FALSE(gear->window.Unload());
    EXPECT_TRUE(ToldTooManyWheels());
    EXPECT_TRUE(gear->window.Visible());
    EXPECT_EQ(state->CurrentGear.NTires, 25);
    // No lets it close.
    dialogs.AnswerMessage(kMsgNo);
    EXPECT_TRUE(gear->window.Unload());
}

TEST(FileFailureTest, AFailureIsShownWithItsDescriptionAndWhatWasDone) {
    const struct {
        const char* tail;
        const char* text;
    } cases[] = {{kReadingTail, "Overflow occurred reading the external airplane file."},
                 {kWritingTail, "Overflow occurred writing the external airplane file."}};
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        bool ran = false;
        // The wrapper runs the action and turns its error into a box whose text is the error's
        // description followed by the tail. The error must not leave this call, or the exception
        // would end the test before the checks. The ran flag shows that the action itself was
        // reached.
        RunReportingFileFailures(dialogs, c.tail, [&ran] {
            ran = true;
            RaiseError(kErrOverflow);
        });
        EXPECT_TRUE(ran);
        ASSERT_EQ(dialogs.Messages().size(), 1u);
        EXPECT_EQ(dialogs.Messages()[0].title, "File Error");
        EXPECT_EQ(dialogs.Messages()[0].text, c.text);
    }
}

}  // namespace
}  // namespace torvel
